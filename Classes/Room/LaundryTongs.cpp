/*
 * Builds the close view where the tongs are taken, by binding the scene's one item widget to
 * ItemId::TONGS before finishView.
 */
#include "Room/LaundryTongs.h"

const std::string LaundryTongs::LAYER_NAME = "LaundryTongs.csb";

namespace {
const ObjectLayer::Registration registration("LaundryTongs", LaundryTongs::LAYER_NAME, [] { return LaundryTongs::create(); });
}  // namespace

LaundryTongs* LaundryTongs::create() { return createView<LaundryTongs>(); }

bool LaundryTongs::init() {
    if (!initView(LAYER_NAME)) return false;
    setItemEvent(ItemId::TONGS, need<engine::Widget>("item"));
    return finishView("Laundry");
}
