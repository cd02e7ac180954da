#pragma once
// The wolf asleep in the bed: a picture that snores each time it is opened.
#include <string>
#include "Screen/ObjectLayer.h"

class BedWolf : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static BedWolf* create();
    bool init() override;
    std::string getTypeName() const override { return "BedWolf"; }
};
