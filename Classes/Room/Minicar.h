#pragma once
// The toy car loaded with soil, with a mole beside it.
// For now the view shows its scene file and nothing more.
#include <string>
#include "Screen/ObjectLayer.h"

class Minicar : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static Minicar* create();
    bool init() override;
    std::string getTypeName() const override { return "Minicar"; }
    void loadLayer() override {}
};
