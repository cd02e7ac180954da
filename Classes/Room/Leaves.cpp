#include "Room/Leaves.h"

const std::string Leaves::LAYER_NAME = "Leaves.csb";

namespace {
const ObjectLayer::Registration registration("Leaves", Leaves::LAYER_NAME, [] { return Leaves::create(); });
}  // namespace

Leaves* Leaves::create() { return createView<Leaves>(); }

bool Leaves::init() {
    if (!initView(LAYER_NAME)) return false;
    return finishView("Leaves");
}
