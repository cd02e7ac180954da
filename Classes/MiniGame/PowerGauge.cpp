/*
 * Shows a level by covering the gauge picture with a black layer fixed at its top edge. setPower()
 * shortens that cover upwards, so the picture is revealed from the bottom.
 */
#include "MiniGame/PowerGauge.h"

#include <algorithm>
#include "Common/Constants.h"
#include "engine/Layer.h"
#include "engine/Log.h"

namespace {
const engine::Size GAUGE_SIZE(40, 450);
constexpr float MARGIN = 5;
}  // namespace

PowerGauge* PowerGauge::create() { return engine::createAutoreleased<PowerGauge>(); }

bool PowerGauge::init() {
    if (!Sprite::init()) return false;
    setTexture(Constants::ImageFileName::GAUGE);
    setPosition(30, 400);
    // Must come after setTexture() and before setContentSize(), because it measures the picture's
    // own size.
    createBlackLayer();
    setContentSize(GAUGE_SIZE);
    setScale(0.8f);
    return true;
}

void PowerGauge::createBlackLayer() {
    // The cover follows the picture; without the picture it follows the gauge's own size.
    engine::Size size = getContentSize();
    if (size.width <= 2 * MARGIN || size.height <= 2 * MARGIN) {
        engine::log("PowerGauge: %s has no usable size; the cover fits the gauge instead",
                    Constants::ImageFileName::GAUGE.c_str());
        size = GAUGE_SIZE;
    }
    blackLayer = engine::ColorLayer::create(engine::Color4B(0, 0, 0, 255));
    blackLayer->setIgnoreAnchorPointForPosition(false);
    blackLayer->setAnchorPoint(engine::Vec2(0.5f, 1));
    blackLayer->setPosition(size.width * 0.5f, size.height - MARGIN);
    // Leaves the margin free on every side: 40 x 450 gives a cover of 30 x 440.
    blackLayer->setContentSize(engine::Size(size.width - 2 * MARGIN, size.height - 2 * MARGIN));
    addChild(blackLayer);
}

void PowerGauge::setPower(int power) {
    // Power 30 leaves 0.7 of the cover; values outside 0 to 100 are clamped.
    blackLayer->setScaleY((100 - std::clamp(power, 0, 100)) * 0.01f);
}
