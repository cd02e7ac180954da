#pragma once
// The well at the back of the field. An empty can lowered into it comes up full: the watering
// can (1016) in the first run, the paint can (1043) after the clear; which full can comes out
// follows the run, not the can. After the clear a fish swims in it, the bonus piece of place 1104,
// caught with the fishing rod (1048); the well reports the catch to the bonus list itself.
#include <string>
#include "Screen/ObjectLayer.h"

class Well : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static Well* create();
    bool init() override;
    std::string getTypeName() const override { return "Well"; }

private:
    /// The can (just taken) comes up full, at once.
    void drawWater();
    /// The rod goes in: the fishing picture fades in, at 2 s the rod is used up and the fish
    /// goes, at 3 s the find is reported. Input waits 8 s, or 11 s when this is the last find.
    void fish();
    engine::Widget* fishPicture = nullptr;
    engine::Widget* action = nullptr;
};
