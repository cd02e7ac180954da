/*
 * Makes a button node from up to three image names and asks the texture cache for each image that
 * is named. The create and init overloads all end in the three-name init, which stops if the base
 * init fails, then turns touch on and hands each name to its own loader. Only the normal image can
 * set the node's size.
 */
#include "engine/Button.h"

#include "engine/Text.h"
#include "engine/TextureCache.h"

namespace engine {

Button* Button::create() { return createAutoreleased<Button>(); }

Button* Button::create(const std::string& normal, const std::string& pressed,
                       const std::string& disabled) {
    return createAutoreleased<Button>(normal, pressed, disabled);
}

bool Button::init() { return init("", "", ""); }

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    loadTextures(normal, pressed, disabled);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled) {
    loadTextureNormal(normal);
    loadTexturePressed(pressed);
    loadTextureDisabled(disabled);
}

// An empty name is stored and the size stays as it was. A missing or zero-sized texture, or a size
// set explicitly, also leaves the size alone.
void Button::loadTextureNormal(const std::string& file) {
    _normal = file;
    if (file.empty()) return;
    Texture* texture = TextureCache::getInstance().addImage(file);
    if (texture && texture->getSize() != Size::ZERO && !_explicitSize)
        Node::setContentSize(texture->getSize());
}

void Button::loadTexturePressed(const std::string& file) {
    _pressed = file;
    if (!file.empty()) TextureCache::getInstance().addImage(file);
}

void Button::loadTextureDisabled(const std::string& file) {
    _disabled = file;
    if (!file.empty()) TextureCache::getInstance().addImage(file);
}

Size Button::getTitleRenderSize() const {
    return TextMetrics::active().measure(_title, _titleFont, _titleSize);
}

}  // namespace engine
