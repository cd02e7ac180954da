/*
 * Builds a node with a centred anchor that remembers a picture's file name and takes its size from
 * the cached texture when there is one.
 */
#include "engine/Sprite.h"

#include "engine/TextureCache.h"

namespace engine {

Sprite* Sprite::create() { return createAutoreleased<Sprite>(); }

Sprite* Sprite::create(const std::string& file) {
    return createAutoreleasedWith<Sprite>([&](Sprite& sprite) { return sprite.initWithFile(file); });
}

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    if (!init()) return false;
    // A missing picture keeps the sprite: the window draws a placeholder in its place.
    setTexture(file);
    return true;
}

void Sprite::setTexture(const std::string& file) {
    _file = file;
    Texture* texture = file.empty() ? nullptr : TextureCache::getInstance().addImage(file);
    _loaded = texture != nullptr;
    // A failed load, or a texture without a usable size, leaves the content size as it was;
    // _loaded still tells the two cases apart.
    if (texture && texture->getSize().width > 0 && texture->getSize().height > 0) setContentSize(texture->getSize());
}

}  // namespace engine
