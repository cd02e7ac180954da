#pragma once
// The arcade machine's prize outlet: a won game's prize lies here until it is taken. The first
// game (traffic lights) pays out the empty watering can, the second (street tiles) the whistle.
#include <string>
#include <vector>
#include "Manager/ProgressManager.h"
#include "Screen/ObjectLayer.h"

class GamePocket : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static GamePocket* create();
    bool init() override;
    std::string getTypeName() const override { return "GamePocket"; }
    /// The rules of the two prizes: each lies in the outlet once its game is won, until it is
    /// taken.
    static std::vector<Rule> prizeRules(engine::Node* prize1, engine::Node* prize2);
};
