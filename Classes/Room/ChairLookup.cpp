/*
 * Shows the silver coin under the chair and hands it to setItemEvent as a pickup, with no
 * visibility rule or route of its own.
 */
#include "Room/ChairLookup.h"

const std::string ChairLookup::LAYER_NAME = "ChairLookup.csb";

namespace {
const ObjectLayer::Registration registration("ChairLookup", ChairLookup::LAYER_NAME, [] { return ChairLookup::create(); });
}  // namespace

ChairLookup* ChairLookup::create() { return createView<ChairLookup>(); }

bool ChairLookup::init() {
    if (!initView(LAYER_NAME)) return false;
    setItemEvent(ItemId::SILVER_COIN, need<engine::Widget>("coin"));
    return finishView("ChairLookup");
}
