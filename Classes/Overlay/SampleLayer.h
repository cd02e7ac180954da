#pragma once
// The bare form of a zoomed view: one picture under "front", nothing bound. Nothing in the game
// opens it; it shows what every view is made of.
#include <string>
#include "Screen/ObjectLayer.h"

class SampleLayer : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static SampleLayer* create();
    bool init() override;
    std::string getTypeName() const override { return "SampleLayer"; }
    void loadLayer() override {}
    /// Goes back one view after 1 s.
    void close();
    using ObjectLayer::close;
};
