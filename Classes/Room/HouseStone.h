#pragma once
// The stone beside the house door close up, with the cutter lying by it.
#include <string>
#include "Screen/ObjectLayer.h"

class HouseStone : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static HouseStone* create();
    bool init() override;
    std::string getTypeName() const override { return "HouseStone"; }
};
