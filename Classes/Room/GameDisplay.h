#pragma once
// The arcade machine's two game screens alone, without the coin slot; nothing in the game opens
// it. Its screens are joined to the games the other way round from the front panel: screen "1"
// (gold coin) opens the traffic-light path (game type 1), screen "2" (silver coin) the
// street-tile maze (game type 2). A tap on a locked screen leaves the game buttons shown.
#include <string>
#include "Room/ArcadeScreens.h"

class GameDisplay : public ArcadeScreens {
public:
    static const std::string LAYER_NAME;

    static GameDisplay* create();
    bool init() override;
    std::string getTypeName() const override { return "GameDisplay"; }
};
