#pragma once
// The screw of the tutorial, close up ("obj"). The assembled screwdriver (1097) used on it takes
// the screw out; the player is then taken back to the room, past the box when the screw view was
// opened from there. Opened at the tutorial's fifth step it shows the instruction to use the
// screwdriver.
#include <string>
#include "Screen/ObjectLayer.h"

class TutorialCorn : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static TutorialCorn* create();
    bool init() override;
    std::string getTypeName() const override { return "TutorialCorn"; }
    /// The fifth step: at step 5 the selection is cleared and sentence 44 is shown.
    void showLayer();
    /// The way back after the use: 1 s later the screw falls, and the game scene goes back to
    /// the room (two views from room, box and screw; otherwise one).
    void close();
    using ObjectLayer::close;

private:
    /// The use of the screwdriver, once it has left the inventory: the screw turns out and fades.
    void unscrew();
    engine::Widget* screw = nullptr;
};
