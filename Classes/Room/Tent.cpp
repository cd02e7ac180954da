#include "Room/Tent.h"

const std::string Tent::LAYER_NAME = "Tent.csb";

namespace {
const ObjectLayer::Registration registration("Tent", Tent::LAYER_NAME, [] { return Tent::create(); });
}  // namespace

Tent* Tent::create() { return createView<Tent>(); }

bool Tent::init() {
    if (!initView(LAYER_NAME)) return false;
    return finishView("Tent");
}
