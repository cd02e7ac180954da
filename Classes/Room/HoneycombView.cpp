#include "Room/HoneycombView.h"

#include "Room/Honeycomb.h"
#include "Room/StoneTree.h"

const std::string HoneycombView::LAYER_NAME = "HoneycombView.csb";

namespace {
const ObjectLayer::Registration registration("HoneycombView", HoneycombView::LAYER_NAME, [] { return HoneycombView::create(); });
}  // namespace

HoneycombView* HoneycombView::create() { return createView<HoneycombView>(); }

bool HoneycombView::init() {
    if (!initView(LAYER_NAME)) return false;
    bindOpen(need<engine::Widget>("honeycomb"), opens<Honeycomb>());
    bindOpen(need<engine::Widget>("stone"), opens<StoneTree>());
    return finishView("HoneycombView");
}
