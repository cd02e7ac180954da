#pragma once
// The heap of leaves at the front of the field.
// For now the view shows its scene file and nothing more.
#include <string>
#include "Screen/ObjectLayer.h"

class Leaves : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static Leaves* create();
    bool init() override;
    std::string getTypeName() const override { return "Leaves"; }
    void loadLayer() override {}
};
