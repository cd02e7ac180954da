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
    static constexpr ProgressManager::ConditionType FIRST_GAME_WON = 2003;
    static constexpr ProgressManager::ConditionType SECOND_GAME_WON = 2004;
    static constexpr ItemManager::ItemType FIRST_PRIZE = 1016;
    static constexpr ItemManager::ItemType SECOND_PRIZE = 1030;

    static GamePocket* create();
    bool init() override;
    std::string getTypeName() const override { return "GamePocket"; }
    /// The rules of the two prizes: each lies in the outlet once its game is won, until it is
    /// taken.
    static std::vector<Rule> prizeRules(engine::Node* prize1, engine::Node* prize2);
};
