/*
 * Binds one touch area to the bolt close up and dresses the background with rules borrowed from
 * the stepladder view.
 */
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
    auto* touch = need<engine::Widget>("touch");
    auto* ladder = need<engine::Widget>("ladder");
    auto* pot = need<engine::Widget>("pot");
    auto* snake = need<engine::Widget>("snake");
    bindOpen(touch, opens<WolfTrapHand>());
    // The rules come from Stepladder, so a change to them there shows in this view too.
    addRules(Stepladder::treeRules(ladder, pot, snake));
    return finishView("WolfTrapView");
}
