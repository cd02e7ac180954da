/*
 * Builds the close view where the cutter is taken by binding one widget to its item; HouseDoor
 * hides its own cutter by asking Story about the same item.
 */
#include "Room/HouseStone.h"

const std::string HouseStone::LAYER_NAME = "HouseStone.csb";

namespace {
const ObjectLayer::Registration registration("HouseStone", HouseStone::LAYER_NAME, [] { return HouseStone::create(); });
}  // namespace

HouseStone* HouseStone::create() { return createView<HouseStone>(); }

bool HouseStone::init() {
    if (!initView(LAYER_NAME)) return false;
    setItemEvent(ItemId::CUTTER, need<engine::Widget>("item"));
    return finishView("HouseStone");
}
