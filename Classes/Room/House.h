#pragma once
// The room inside the house, entered through the front door.
// For now the view shows its scene file and nothing more.
#include <string>
#include "Screen/ObjectLayer.h"

class House : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static House* create();
    bool init() override;
    std::string getTypeName() const override { return "House"; }
    void loadLayer() override {}
};
