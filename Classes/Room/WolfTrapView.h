#pragma once
// The wolf caught in the trap on the left of the field.
// For now the view shows its scene file and opens its closer views, nothing more.
#include <string>
#include "Screen/ObjectLayer.h"

class WolfTrapView : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static WolfTrapView* create();
    bool init() override;
    std::string getTypeName() const override { return "WolfTrapView"; }
    void loadLayer() override {}
};
