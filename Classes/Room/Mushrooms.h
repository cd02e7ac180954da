#pragma once
// The mushroom that grows by the laundry line once the story has been cleared: a picture.
#include <string>
#include "Screen/ObjectLayer.h"

class Mushrooms : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static Mushrooms* create();
    bool init() override;
    std::string getTypeName() const override { return "Mushrooms"; }
};
