#pragma once
// The tree at the back of the field. The pot (1029) hangs in it out of reach and, after the story
// has been cleared once, the donuts (bonus place 1106). A ladder set against the trunk (the
// stepladder 1019 once the wolf has gone to the trap, or the second ladder 1042 at any time)
// plays the ladder scene behind a dip to black; then the pot, or after the clear the donuts, can
// be taken, and the trunk takes no ladder while one of them can.
#include <string>
#include "Screen/ObjectLayer.h"

class PotDonutsTree : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static PotDonutsTree* create();
    bool init() override;
    std::string getTypeName() const override { return "PotDonutsTree"; }

private:
    /// The ladder (just taken) goes up: 8 s under cover, the ladder scene opens in the dark.
    void setLadder();
    engine::Widget* donuts = nullptr;
    engine::Widget* pot = nullptr;
    engine::Widget* touch = nullptr;
};
