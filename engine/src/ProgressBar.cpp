/*
 * A picture widget that also holds a percentage, kept between 0 and 100.
 */
#include "engine/ProgressBar.h"

#include <algorithm>
#include <cmath>

namespace engine {

ProgressBar* ProgressBar::create() { return createAutoreleased<ProgressBar>(); }

ProgressBar* ProgressBar::create(const std::string& file, float percent) {
    return createAutoreleased<ProgressBar>(file, percent);
}

bool ProgressBar::init() { return PictureWidget::init(); }

bool ProgressBar::init(const std::string& file, float percent) {
    if (!PictureWidget::init()) return false;
    loadTexture(file);
    setPercent(percent);
    return true;
}

void ProgressBar::setPercent(float percent) {
    // NaN is caught first because clamp would let it through: 130 becomes 100, while -5 and NaN
    // become 0.
    _percent = std::isnan(percent) ? 0 : std::clamp(percent, 0.0f, 100.0f);
}

}  // namespace engine
