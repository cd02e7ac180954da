/*
 * Shows the bed corner according to Story and picks the view to open from what is visible at the
 * moment of the tap. The rules set the visibility of the widgets, and the routes read it back, so
 * a change to a rule for bba_girl, guitar or wolf also changes where a tap leads.
 */
#include "Room/BedView.h"

#include "Manager/Story.h"
#include "Room/BedDrawerView.h"
#include "Room/BedGirl.h"
#include "Room/BedGrandmother.h"
#include "Room/BedGuitar.h"
#include "Room/BedWolf.h"

const std::string BedView::LAYER_NAME = "BedView.csb";

namespace {
const ObjectLayer::Registration registration("BedView", BedView::LAYER_NAME, [] { return BedView::create(); });
}  // namespace

BedView* BedView::create() { return createView<BedView>(); }

bool BedView::init() {
    if (!initView(LAYER_NAME)) return false;
    auto* bbaGirl = need<engine::Widget>("bba_girl");
    auto* guitar = need<engine::Widget>("guitar");
    auto* string = need<engine::Widget>("string");
    auto* hammer = need<engine::Widget>("hammer");
    auto* stake = need<engine::Widget>("stake");
    auto* wolf = need<engine::Widget>("wolf");
    auto* bed = need<engine::Widget>("bed");
    auto* touch = need<engine::Widget>("touch");
    auto* drawer = need<engine::Widget>("drawer");

    // Each tap reads what the last loadLayer shows.
    bindRoutes(bed, {{[bbaGirl] { return bbaGirl->isVisible(); }, opens<BedGrandmother>()},
                     {[wolf] { return wolf->isVisible(); }, opens<BedWolf>()}});
    // The route without a condition is the fallback: with the guitar hidden, which its rule does
    // in the second run, the same spot opens BedGirl.
    bindRoutes(touch, {{[guitar] { return guitar->isVisible(); }, opens<BedGuitar>()}, {nullptr, opens<BedGirl>()}});
    bindOpen(drawer, opens<BedDrawerView>());

    // The wolf needs both parts: it appears once the spanner is used and goes when ERRAND_DONE is
    // done. The hammer stays in the second run until the basket is used, which is the swap made in
    // BedGirl.
    addRules({
        {bbaGirl, Show::VISIBLE, [] { return Story::isSecondRun(); }},
        {guitar, Show::VISIBLE, [] { return !Story::isSecondRun(); }},
        {string, Show::VISIBLE, [] { return !Story::got(ItemId::STRING); }},
        {hammer, Show::VISIBLE, [] { return Story::isSecondRun() && !Story::used(ItemId::BASKET); }},
        {stake, Show::VISIBLE, [] { return Story::isSecondRun() && !Story::got(ItemId::CANDY_7); }},
        {wolf, Show::VISIBLE, [] { return !Story::done(ConditionId::ERRAND_DONE) && Story::used(ItemId::SPANNER); }},
    });
    return finishView("BedView");
}
