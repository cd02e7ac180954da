#pragma once
// The honeycomb close up, with its bees.
// For now the view shows its scene file and nothing more.
#include <string>
#include "Screen/ObjectLayer.h"

class Honeycomb : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static Honeycomb* create();
    bool init() override;
    std::string getTypeName() const override { return "Honeycomb"; }
    void loadLayer() override {}
};
