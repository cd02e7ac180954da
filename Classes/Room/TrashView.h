#pragma once
// The dustbin with the cat in it, and the cardboard box beside it.
// For now the view shows its scene file and opens its closer views, nothing more.
#include <string>
#include "Screen/ObjectLayer.h"

class TrashView : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static TrashView* create();
    bool init() override;
    std::string getTypeName() const override { return "TrashView"; }
    void loadLayer() override {}
};
