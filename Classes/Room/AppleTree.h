#pragma once
// The apple tree at the front of the field.
// For now the view shows its scene file and nothing more.
#include <string>
#include "Screen/ObjectLayer.h"

class AppleTree : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static AppleTree* create();
    bool init() override;
    std::string getTypeName() const override { return "AppleTree"; }
    void loadLayer() override {}
};
