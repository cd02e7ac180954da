#include "Room/Minicar.h"

const std::string Minicar::LAYER_NAME = "Minicar.csb";

namespace {
const ObjectLayer::Registration registration("Minicar", Minicar::LAYER_NAME, [] { return Minicar::create(); });
}  // namespace

Minicar* Minicar::create() { return createView<Minicar>(); }

bool Minicar::init() {
    if (!initView(LAYER_NAME)) return false;
    return finishView("Minicar");
}
