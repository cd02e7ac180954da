#pragma once
// The bolt of the trap that holds the wolf.
// For now the view shows its scene file and nothing more.
#include <string>
#include "Screen/ObjectLayer.h"

class WolfTrapHand : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static WolfTrapHand* create();
    bool init() override;
    std::string getTypeName() const override { return "WolfTrapHand"; }
    void loadLayer() override {}
};
