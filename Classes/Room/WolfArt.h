#pragma once
// The ground at the back of the field once the wolf has gone to the trap: the broken bow (1008)
// lies there until taken.
#include <string>
#include "Screen/ObjectLayer.h"

class WolfArt : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static WolfArt* create();
    bool init() override;
    std::string getTypeName() const override { return "WolfArt"; }
};
