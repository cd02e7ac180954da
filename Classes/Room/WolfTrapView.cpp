#include "Room/WolfTrapView.h"

#include "Room/Stepladder.h"
#include "Room/WolfTrapHand.h"

const std::string WolfTrapView::LAYER_NAME = "WolfTrapView.csb";

namespace {
const ObjectLayer::Registration registration("WolfTrapView", WolfTrapView::LAYER_NAME, [] { return WolfTrapView::create(); });
}  // namespace

WolfTrapView* WolfTrapView::create() { return createView<WolfTrapView>(); }

bool WolfTrapView::init() {
    if (!initView(LAYER_NAME)) return false;
    touch = need<engine::Widget>("touch");
    ladder = need<engine::Widget>("ladder");
    pot = need<engine::Widget>("pot");
    snake = need<engine::Widget>("snake");
    bindOpen(touch, opens<WolfTrapHand>());
    return finishView("WolfTrapView");
}

void WolfTrapView::loadLayer() { applyRules(Stepladder::treeRules(ladder, pot, snake)); }
