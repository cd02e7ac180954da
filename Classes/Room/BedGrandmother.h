#pragma once
// The grandmother in the bed after the clear, holding a bonus piece.
#include <string>
#include "Screen/ObjectLayer.h"

class BedGrandmother : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static BedGrandmother* create();
    bool init() override;
    std::string getTypeName() const override { return "BedGrandmother"; }
};
