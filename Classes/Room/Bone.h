#pragma once
// The bone the cat leaves beside the dustbin: a still picture.
// For now the view shows its scene file and nothing more.
#include <string>
#include "Screen/ObjectLayer.h"

class Bone : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static Bone* create();
    bool init() override;
    std::string getTypeName() const override { return "Bone"; }
    void loadLayer() override {}
};
