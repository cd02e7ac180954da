#pragma once
// The trap on the left of the field.
// For now the view shows its scene file and nothing more.
#include <string>
#include "Screen/ObjectLayer.h"

class Trap : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static Trap* create();
    bool init() override;
    std::string getTypeName() const override { return "Trap"; }
    void loadLayer() override {}
};
