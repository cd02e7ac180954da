#include "Room/Trap.h"

const std::string Trap::LAYER_NAME = "Trap.csb";

namespace {
const ObjectLayer::Registration registration("Trap", Trap::LAYER_NAME, [] { return Trap::create(); });
}  // namespace

Trap* Trap::create() { return createView<Trap>(); }

bool Trap::init() {
    if (!initView(LAYER_NAME)) return false;
    return finishView("Trap");
}
