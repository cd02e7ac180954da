#pragma once
// The arcade machine in the house, whole: its two game screens (dark until their coin is used)
// and its prize outlet, where a won game's prize lies until it is taken. A tap on the screens
// opens the outlet while a prize waits there, otherwise the machine's front panel.
#include <string>
#include <vector>
#include "Screen/ObjectLayer.h"

class GameMachineView : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static GameMachineView* create();
    bool init() override;
    std::string getTypeName() const override { return "GameMachineView"; }
};
