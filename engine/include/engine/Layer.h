#pragma once
// Layers: a Layer is a node sized to the design canvas and placed by its bottom-left corner;
// a ColorLayer fills its box with a colour whose alpha is its opacity.
#include "engine/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;  // content size 640 x 1385, anchor (0,0)
    std::string getTypeName() const override { return "Layer"; }
};

class ColorLayer : public Layer {
public:
    static ColorLayer* create(const Color4B& color);
    static ColorLayer* create(const Color4B& color, float width, float height);
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);
    std::string getTypeName() const override { return "ColorLayer"; }
};

}  // namespace engine
