#pragma once
// The mole hole and the traffic cone at the front of the field.
// For now the view shows its scene file and nothing more.
#include <string>
#include "Screen/ObjectLayer.h"

class MoleCone : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static MoleCone* create();
    bool init() override;
    std::string getTypeName() const override { return "MoleCone"; }
    void loadLayer() override {}
};
