/*
 * Offers a single item, the broken bow, and leaves its pick-up to setItemEvent, so the view holds
 * no state of its own.
 */
#include "Room/WolfArt.h"

const std::string WolfArt::LAYER_NAME = "WolfArt.csb";

namespace {
const ObjectLayer::Registration registration("WolfArt", WolfArt::LAYER_NAME, [] { return WolfArt::create(); });
}  // namespace

WolfArt* WolfArt::create() { return createView<WolfArt>(); }

bool WolfArt::init() {
    if (!initView(LAYER_NAME)) return false;
    setItemEvent(ItemId::BROKEN_BOW, need<engine::Widget>("bow"));
    return finishView("WolfArt");
}
