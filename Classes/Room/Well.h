#pragma once
// The well at the back of the field.
// For now the view shows its scene file and nothing more.
#include <string>
#include "Screen/ObjectLayer.h"

class Well : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static Well* create();
    bool init() override;
    std::string getTypeName() const override { return "Well"; }
    void loadLayer() override {}
};
