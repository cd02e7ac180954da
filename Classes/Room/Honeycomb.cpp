#include "Room/Honeycomb.h"

const std::string Honeycomb::LAYER_NAME = "Honeycomb.csb";

namespace {
const ObjectLayer::Registration registration("Honeycomb", Honeycomb::LAYER_NAME, [] { return Honeycomb::create(); });
}  // namespace

Honeycomb* Honeycomb::create() { return createView<Honeycomb>(); }

bool Honeycomb::init() {
    if (!initView(LAYER_NAME)) return false;
    return finishView("Honeycomb");
}
