#pragma once
// The chopping block on the right of the field, with the ax stuck in it.
// For now the view shows its scene file and nothing more.
#include <string>
#include "Screen/ObjectLayer.h"

class WoodView : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static WoodView* create();
    bool init() override;
    std::string getTypeName() const override { return "WoodView"; }
    void loadLayer() override {}
};
