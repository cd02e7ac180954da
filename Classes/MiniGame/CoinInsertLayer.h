#pragma once
// A view of the arcade machine's coin slot that zooms out of a point of the screen when it opens.
// It has no taps; close() goes back one view a second later. Nothing in the game opens it yet.
#include <string>
#include <vector>
#include "Screen/ObjectLayer.h"

class CoinInsertLayer : public ObjectLayer {
public:
    static const std::string LAYER_NAME;
    static const std::vector<std::string> SCENE_NODES;

    static CoinInsertLayer* create();
    bool init(const engine::Rect& rect) override;
    std::string getTypeName() const override { return "CoinInsertLayer"; }

    void loadLayer() override {}
    void runAnimation(int itemType) { (void)itemType; }
    /// After 1 s, the game scene goes back one view, while this view is still the top one.
    void close();
    using ObjectLayer::close;
};
