#pragma once
// The bear corner at the front of the field.
// For now the view shows its scene file and nothing more.
#include <string>
#include "Screen/ObjectLayer.h"

class Bear : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static Bear* create();
    bool init() override;
    std::string getTypeName() const override { return "Bear"; }
    void loadLayer() override {}
};
