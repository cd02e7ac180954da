#include "Room/Well.h"

const std::string Well::LAYER_NAME = "Well.csb";

namespace {
const ObjectLayer::Registration registration("Well", Well::LAYER_NAME, [] { return Well::create(); });
}  // namespace

Well* Well::create() { return createView<Well>(); }

bool Well::init() {
    if (!initView(LAYER_NAME)) return false;
    return finishView("Well");
}
