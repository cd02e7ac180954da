#pragma once
// The wolf scaring the girl, which the room opens in place of the bed once the girl has run her
// errand: it leads to the drawers, the chair and the girl's hand, where the story ends; the oil
// lies here too.
#include <string>
#include "Screen/ObjectLayer.h"

class WolfScaring : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static WolfScaring* create();
    bool init() override;
    std::string getTypeName() const override { return "WolfScaring"; }
};
