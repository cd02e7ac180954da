#pragma once
// The spot under the tree where the ladder and the vase stand, guarded by a snake.
// For now the view shows its scene file and nothing more.
#include <string>
#include "Screen/ObjectLayer.h"

class Stepladder : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static Stepladder* create();
    bool init() override;
    std::string getTypeName() const override { return "Stepladder"; }
    void loadLayer() override {}
};
