#pragma once
// The outdoor field, the bottom view of the game scene: four direction panels of one scene file
// ("HomeLayer.csb"), between which the player turns with the arrows.
#include <string>
#include <vector>
#include "Screen/ObjectLayer.h"

class HomeLayer : public ObjectLayer {
public:
    static const std::string LAYER_NAME;
    /// The nodes the field looks up in its file.
    static const std::vector<std::string> SCENE_NODES;

    static HomeLayer* create();
    bool init(const engine::Rect& rect) override;
    std::string getTypeName() const override { return "HomeLayer"; }
    /// Shows the props as the services say.
    void loadLayer() override;
};
