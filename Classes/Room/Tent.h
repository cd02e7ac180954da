#pragma once
// The tent on the right of the field, with the bonfire in front of it.
// For now the view shows its scene file and nothing more.
#include <string>
#include "Screen/ObjectLayer.h"

class Tent : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static Tent* create();
    bool init() override;
    std::string getTypeName() const override { return "Tent"; }
    void loadLayer() override {}
};
