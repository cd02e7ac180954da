#include "Room/House.h"

const std::string House::LAYER_NAME = "House.csb";

namespace {
const ObjectLayer::Registration registration("House", House::LAYER_NAME, [] { return House::create(); });
}  // namespace

House* House::create() { return createView<House>(); }

bool House::init() {
    if (!initView(LAYER_NAME)) return false;
    return finishView("House");
}
