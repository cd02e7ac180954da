#include "engine/Layer.h"

namespace engine {

Layer* Layer::create() { return createAutoreleased<Layer>(); }

bool Layer::init() {
    if (!Node::init()) return false;
    setContentSize(Size(kDesignWidth, kDesignHeight));
    setAnchorPoint(Vec2(0, 0));
    setIgnoreAnchorPointForPosition(true);
    return true;
}

ColorLayer* ColorLayer::create(const Color4B& color) {
    return create(color, kDesignWidth, kDesignHeight);
}

ColorLayer* ColorLayer::create(const Color4B& color, float width, float height) {
    return createAutoreleasedWith<ColorLayer>([&](ColorLayer& layer) { return layer.initWithColor(color, width, height); });
}

bool ColorLayer::initWithColor(const Color4B& color) { return initWithColor(color, kDesignWidth, kDesignHeight); }

bool ColorLayer::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    setColor(Color3B(color.r, color.g, color.b));
    // The colour's alpha is the layer's opacity, faded and set like any node's.
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

}  // namespace engine
