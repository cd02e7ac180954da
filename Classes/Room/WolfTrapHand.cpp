#include "Room/WolfTrapHand.h"

const std::string WolfTrapHand::LAYER_NAME = "WolfTrapHand.csb";

namespace {
const ObjectLayer::Registration registration("WolfTrapHand", WolfTrapHand::LAYER_NAME, [] { return WolfTrapHand::create(); });
}  // namespace

WolfTrapHand* WolfTrapHand::create() { return createView<WolfTrapHand>(); }

bool WolfTrapHand::init() {
    if (!initView(LAYER_NAME)) return false;
    return finishView("WolfTrapHand");
}
