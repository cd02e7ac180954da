#pragma once
// A vertical gauge picture for the arcade machine ("powerGauge.png"), with a black cover that
// hangs from its top edge and shrinks towards it as the power rises from 0 to 100. Nothing in the
// game opens it yet.
#include "engine/Sprite.h"

namespace engine { class ColorLayer; }

class PowerGauge : public engine::Sprite {
public:
    static PowerGauge* create();
    bool init() override;
    std::string getTypeName() const override { return "PowerGauge"; }

    /// Makes the cover: an opaque black layer 5 points inside the picture's edges, anchored at its
    /// top centre.
    void createBlackLayer();
    /// Shows the power, taken into 0 ... 100: 0 leaves the whole cover, 100 removes it.
    void setPower(int power);
    engine::ColorLayer* getBlackLayer() const { return blackLayer; }

private:
    engine::ColorLayer* blackLayer = nullptr;
};
