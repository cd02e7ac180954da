/*
 * Loads a still picture and adds no targets or rules of its own, leaving all behaviour to
 * ObjectLayer.
 */
#include "Room/TaxiNumber.h"

const std::string TaxiNumber::LAYER_NAME = "TaxiNumber.csb";

namespace {
const ObjectLayer::Registration registration("TaxiNumber", TaxiNumber::LAYER_NAME, [] { return TaxiNumber::create(); });
}  // namespace

TaxiNumber* TaxiNumber::create() { return createView<TaxiNumber>(); }

bool TaxiNumber::init() {
    if (!initView(LAYER_NAME)) return false;
    return finishView("");
}
