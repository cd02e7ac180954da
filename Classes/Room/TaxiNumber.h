#pragma once
// The taxi's number plate close up: a picture only. It has no title, so it is never fitted to a
// tall screen.
#include <string>
#include "Screen/ObjectLayer.h"

class TaxiNumber : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static TaxiNumber* create();
    bool init() override;
    std::string getTypeName() const override { return "TaxiNumber"; }
};
