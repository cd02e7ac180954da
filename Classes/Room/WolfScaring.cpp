/*
 * Links three touch areas to other close ups and offers the oil as an item to take. It keeps no
 * widget pointers, since after init the bindings do all the work.
 */
#include "Room/WolfScaring.h"

#include "Room/BedDrawerView.h"
#include "Room/Chair.h"
#include "Room/GirlHand.h"

const std::string WolfScaring::LAYER_NAME = "WolfScaring.csb";

namespace {
const ObjectLayer::Registration registration("WolfScaring", WolfScaring::LAYER_NAME, [] { return WolfScaring::create(); });
}  // namespace

WolfScaring* WolfScaring::create() { return createView<WolfScaring>(); }

bool WolfScaring::init() {
    if (!initView(LAYER_NAME)) return false;
    bindOpen(need<engine::Widget>("drawer"), opens<BedDrawerView>());
    bindOpen(need<engine::Widget>("chair"), opens<Chair>());
    bindOpen(need<engine::Widget>("girl"), opens<GirlHand>());
    setItemEvent(ItemId::OIL, need<engine::Widget>("oil"));
    return finishView("WolfScaring");
}
