#pragma once
// The six bees that buzz around the honeycomb, drawn alike in the field, the honeycomb corner and
// the honeycomb itself; only how far they bob differs.
#include <vector>
#include "Screen/ObjectLayer.h"

class BeeSwarm {
public:
    static constexpr int BEES = 6;
    /// Looks up the bees "1" to "6" under the panel, each with its wing frames "1" and "2"
    /// (checked lookups of the view), and starts them for ever: every 0.05 s both wing frames
    /// flip their visibility (the scene file shows one of them at start); each bee bobs by
    /// `amplitude` points over its own period d drawn once from 0.5 to 2.4 s in steps of 0.1 s,
    /// bees "1", "3", "5" moving up first and "2", "4", "6" down first. Returns the bees in order.
    static std::vector<engine::Widget*> start(ObjectLayer* view, engine::Node* panel, float amplitude);
    /// The period of one bob drawn for a random number: (r mod 20) / 10 + 0.5 seconds.
    static float bobSeconds(unsigned r);
};
