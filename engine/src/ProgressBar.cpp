#include "engine/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include "engine/TextureCache.h"

namespace engine {

ProgressBar* ProgressBar::create() { return createAutoreleased<ProgressBar>(); }

ProgressBar* ProgressBar::create(const std::string& file, float percent) {
    return createAutoreleased<ProgressBar>(file, percent);
}

bool ProgressBar::init() { return Widget::init(); }

bool ProgressBar::init(const std::string& file, float percent) {
    if (!Widget::init()) return false;
    loadTexture(file);
    setPercent(percent);
    return true;
}

void ProgressBar::loadTexture(const std::string& file) {
    _file = file;
    _loaded = false;
    if (file.empty()) return;
    Texture* texture = TextureCache::getInstance().addImage(file);
    if (!texture) return;
    _loaded = true;
    if (texture->getSize() != Size::ZERO && !_explicitSize) Node::setContentSize(texture->getSize());
}

void ProgressBar::setPercent(float percent) {
    _percent = std::isnan(percent) ? 0 : std::clamp(percent, 0.0f, 100.0f);
}

}  // namespace engine
