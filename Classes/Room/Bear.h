#pragma once
// The bear's corner at the front of the field: the bear with a fish in its paw, the red paint and
// the empty paint can, with closer views of the paw (BearHand) and of the paint (BearPaint). Each
// new view sends five little figures running across it once, one after another.
#include <string>
#include <vector>
#include "Screen/ObjectLayer.h"

class Bear : public ObjectLayer {
public:
    static const std::string LAYER_NAME;
    static constexpr int RUNNERS = 5;

    static Bear* create();
    bool init() override;
    std::string getTypeName() const override { return "Bear"; }

private:
    /// Runner i (0 to 4) sets off i x 3.8 s after the view is made, flipping its two frames ten
    /// times a second and hopping 50 points 2.5 times a second, and crosses the view from x 670
    /// by -850 points in 5 s; then all of its actions stop.
    void startRunners();
    std::vector<engine::Widget*> runners;
};
