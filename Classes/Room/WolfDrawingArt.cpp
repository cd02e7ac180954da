/*
 * Serves only as a way through: its one touch area opens the pot tree view, and nothing in the
 * story or the inventory is changed here.
 */
#include "Room/WolfDrawingArt.h"

#include "Room/PotDonutsTree.h"

const std::string WolfDrawingArt::LAYER_NAME = "WolfDrawingArt.csb";

namespace {
const ObjectLayer::Registration registration("WolfDrawingArt", WolfDrawingArt::LAYER_NAME, [] { return WolfDrawingArt::create(); });
}  // namespace

WolfDrawingArt* WolfDrawingArt::create() { return createView<WolfDrawingArt>(); }

bool WolfDrawingArt::init() {
    if (!initView(LAYER_NAME)) return false;
    bindOpen(need<engine::Widget>("touch"), opens<PotDonutsTree>());
    return finishView("WolfDrawingArt");
}
