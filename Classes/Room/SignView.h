#pragma once
// The road in front of the house: the road sign, the taxi waiting by it, the post box and the way
// to the house door. While the taxi stands there it blocks the way; it has gone once the sign
// carries a mark (Sign::isMarked).
#include <string>
#include <vector>
#include "Screen/ObjectLayer.h"

class SignView : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static SignView* create();
    bool init() override;
    std::string getTypeName() const override { return "SignView"; }
};
