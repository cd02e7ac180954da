#pragma once
// The arcade machine's front panel: the coin slot and the two game screens. The gold coin opens
// screen "1" and the street-tile maze (game type 2), the silver coin screen "2" and the
// traffic-light path (game type 1). A tap on a locked screen also hides the game buttons while
// its label blinks. Each screen also carries the machine's high score along its top ("score1",
// "score2", sentence 17 like the labels): under the dark cover while the screen is locked, in
// plain sight once its coin is in, so it can be read in every round after the coins are spent.
#include <string>
#include "Room/ArcadeScreens.h"

class GameMachine : public ArcadeScreens {
public:
    static const std::string LAYER_NAME;

    static GameMachine* create();
    bool init() override;
    std::string getTypeName() const override { return "GameMachine"; }
};
