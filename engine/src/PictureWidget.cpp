/*
 * Loads a widget's picture through the texture cache and adopts the texture's size, unless that is
 * zero or a size was set explicitly.
 */
#include "engine/PictureWidget.h"

#include "engine/TextureCache.h"

namespace engine {

void PictureWidget::loadTexture(const std::string& file) {
    _file = file;
    _loaded = false;
    if (file.empty()) return;  // no picture, and no complaint
    Texture* texture = TextureCache::getInstance().addImage(file);
    if (!texture) return;
    _loaded = true;
    if (texture->getSize() != Size::ZERO && !_explicitSize) Node::setContentSize(texture->getSize());
}

}  // namespace engine
