#pragma once
// The bone the cat leaves beside the dustbin: a still picture.
// Nothing in it takes a tap; the player looks and goes back.
#include <string>
#include "Screen/ObjectLayer.h"

class Bone : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static Bone* create();
    bool init() override;
    std::string getTypeName() const override { return "Bone"; }
};
