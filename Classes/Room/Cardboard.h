#pragma once
// The cardboard box beside the dustbin.
// For now the view shows its scene file and nothing more.
#include <string>
#include "Screen/ObjectLayer.h"

class Cardboard : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static Cardboard* create();
    bool init() override;
    std::string getTypeName() const override { return "Cardboard"; }
    void loadLayer() override {}
};
