#pragma once
// The bear's paw close up: the full vase buys the fish it holds.
#include <string>
#include "Screen/ObjectLayer.h"

class BearHand : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static BearHand* create();
    bool init() override;
    std::string getTypeName() const override { return "BearHand"; }

private:
    engine::Widget* fish = nullptr;
};
