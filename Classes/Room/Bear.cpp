#include "Room/Bear.h"

const std::string Bear::LAYER_NAME = "Bear.csb";

namespace {
const ObjectLayer::Registration registration("Bear", Bear::LAYER_NAME, [] { return Bear::create(); });
}  // namespace

Bear* Bear::create() { return createView<Bear>(); }

bool Bear::init() {
    if (!initView(LAYER_NAME)) return false;
    return finishView("Bear");
}
