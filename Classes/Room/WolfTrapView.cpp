#include "Room/WolfTrapView.h"

#include "Room/WolfTrapHand.h"

const std::string WolfTrapView::LAYER_NAME = "WolfTrapView.csb";

namespace {
const ObjectLayer::Registration registration("WolfTrapView", WolfTrapView::LAYER_NAME, [] { return WolfTrapView::create(); });
}  // namespace

WolfTrapView* WolfTrapView::create() { return createView<WolfTrapView>(); }

bool WolfTrapView::init() {
    if (!initView(LAYER_NAME)) return false;
    bindOpen(need<engine::Widget>("touch"), opens<WolfTrapHand>());
    return finishView("WolfTrapView");
}
