#pragma once
// The picnic mat on the right of the field, with the toolbox and the hat.
// For now the view shows its scene file and nothing more.
#include <string>
#include "Screen/ObjectLayer.h"

class PicnicView : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static PicnicView* create();
    bool init() override;
    std::string getTypeName() const override { return "PicnicView"; }
    void loadLayer() override {}
};
