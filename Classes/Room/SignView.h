#pragma once
// The road sign in front of the house, with the taxi.
// For now the view shows its scene file and nothing more.
#include <string>
#include "Screen/ObjectLayer.h"

class SignView : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static SignView* create();
    bool init() override;
    std::string getTypeName() const override { return "SignView"; }
    void loadLayer() override {}
};
