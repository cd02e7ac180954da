#pragma once
// The tree at the back of the field with the pot and the donuts.
// For now the view shows its scene file and nothing more.
#include <string>
#include "Screen/ObjectLayer.h"

class PotDonutsTree : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static PotDonutsTree* create();
    bool init() override;
    std::string getTypeName() const override { return "PotDonutsTree"; }
    void loadLayer() override {}
};
