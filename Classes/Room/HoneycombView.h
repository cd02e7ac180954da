#pragma once
// The corner of the field where the honeycomb hangs and three stones lie at the tree's foot.
// For now the view shows its scene file and opens its closer views, nothing more.
#include <string>
#include "Screen/ObjectLayer.h"

class HoneycombView : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static HoneycombView* create();
    bool init() override;
    std::string getTypeName() const override { return "HoneycombView"; }
    void loadLayer() override {}
};
