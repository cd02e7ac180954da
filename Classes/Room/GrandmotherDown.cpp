/*
 * Builds a close view whose picture follows the story: three props stay visible until their items
 * are got, two targets lead on to further views, and one prop is picked up here. init loads the
 * scene, binds the widgets and registers the rules before it hands over to finishView.
 */
#include "Room/GrandmotherDown.h"

#include "Manager/Story.h"
#include "Room/BedView.h"
#include "Room/Chair.h"

const std::string GrandmotherDown::LAYER_NAME = "GrandmotherDown.csb";

namespace {
const ObjectLayer::Registration registration("GrandmotherDown", GrandmotherDown::LAYER_NAME,
                                             [] { return GrandmotherDown::create(); });
}  // namespace

GrandmotherDown* GrandmotherDown::create() { return createView<GrandmotherDown>(); }

bool GrandmotherDown::init() {
    if (!initView(LAYER_NAME)) return false;
    // The coin and the string are only shown here: they are taken under the chair and at the
    // guitar.
    auto* coin = need<engine::Widget>("coin");
    auto* oil = need<engine::Widget>("oil");
    auto* string = need<engine::Widget>("string");
    bindOpen(need<engine::Widget>("chair"), opens<Chair>());
    bindOpen(need<engine::Widget>("bed"), opens<BedView>());
    setItemEvent(ItemId::OIL, oil);
    // The conditions ask Story each time the rules run, so no flag has to be kept in step here.
    addRules({
        {string, Show::VISIBLE, [] { return !Story::got(ItemId::STRING); }},
        {oil, Show::VISIBLE, [] { return !Story::got(ItemId::OIL); }},
        {coin, Show::VISIBLE, [] { return !Story::got(ItemId::SILVER_COIN); }},
    });
    return finishView("GrandmotherDown");
}
