#include "Room/Stepladder.h"

const std::string Stepladder::LAYER_NAME = "Stepladder.csb";

namespace {
const ObjectLayer::Registration registration("Stepladder", Stepladder::LAYER_NAME, [] { return Stepladder::create(); });
}  // namespace

Stepladder* Stepladder::create() { return createView<Stepladder>(); }

bool Stepladder::init() {
    if (!initView(LAYER_NAME)) return false;
    return finishView("Stepladder");
}
