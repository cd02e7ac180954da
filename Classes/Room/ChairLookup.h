#pragma once
// Under the empty chair: the silver coin lies there until it is taken.
#include <string>
#include "Screen/ObjectLayer.h"

class ChairLookup : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static ChairLookup* create();
    bool init() override;
    std::string getTypeName() const override { return "ChairLookup"; }
};
