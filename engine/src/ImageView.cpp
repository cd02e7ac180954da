#include "engine/ImageView.h"

#include "engine/TextureCache.h"

namespace engine {

ImageView* ImageView::create() { return createAutoreleased<ImageView>(); }

ImageView* ImageView::create(const std::string& file) { return createAutoreleased<ImageView>(file); }

bool ImageView::init() { return Widget::init(); }

bool ImageView::init(const std::string& file) {
    if (!Widget::init()) return false;
    loadTexture(file);
    return true;
}

void ImageView::loadTexture(const std::string& file) {
    _file = file;
    _loaded = false;
    if (file.empty()) return;  // no picture, and no complaint
    Texture* texture = TextureCache::getInstance().addImage(file);
    if (!texture) return;
    _loaded = true;
    if (texture->getSize() != Size::ZERO && !_explicitSize) Node::setContentSize(texture->getSize());
}

}  // namespace engine
