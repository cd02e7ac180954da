/*
 * Shows the girl with her wares and list, and binds three targets to closer views. init collects
 * the list's lines and registers the rules; each loadLayer then refreshes the lines before the
 * base class runs the rules.
 */
#include "Room/LaundryGirl.h"

#include "Manager/Story.h"
#include "Room/GirlBasket.h"
#include "Room/GirlPaper.h"
#include "Room/LaundryTongs.h"

const std::string LaundryGirl::LAYER_NAME = "LaundryGirl.csb";

namespace {
const ObjectLayer::Registration registration("LaundryGirl", LaundryGirl::LAYER_NAME, [] { return LaundryGirl::create(); });
}  // namespace

LaundryGirl* LaundryGirl::create() { return createView<LaundryGirl>(); }

bool LaundryGirl::init() {
    if (!initView(LAYER_NAME)) return false;
    auto* girl = need<engine::Widget>("girl");
    auto* basket = need<engine::Widget>("basket");
    auto* paper = need<engine::Widget>("paper");
    // Must be filled before finishView, which calls loadLayer and so reads the lines for the first
    // time.
    lines = ShoppingList::lookUp(this, need<engine::Widget>("str"));
    bindOpen(need<engine::Widget>("top"), opens<LaundryTongs>());
    bindOpen(paper, opens<GirlPaper>());
    bindOpen(basket, opens<GirlBasket>());
    // The girl's row comes first because paper and basket copy her visibility. When ERRAND_DONE is
    // done, all three vanish in the same pass, and with them the ways to the list and the basket.
    addRules({{need<engine::Widget>("apple"), Show::VISIBLE, [] { return Story::used(ItemId::APPLE); }},
              {need<engine::Widget>("wine"), Show::VISIBLE, [] { return Story::used(ItemId::WINE); }},
              {need<engine::Widget>("bread"), Show::VISIBLE, [] { return Story::used(ItemId::BREAD); }},
              {girl, Show::VISIBLE, [] { return !Story::done(ConditionId::ERRAND_DONE); }},
              {paper, Show::VISIBLE, [girl] { return girl->isVisible(); }},
              {basket, Show::VISIBLE, [girl] { return girl->isVisible(); }},
              {need<engine::Widget>("tong"), Show::VISIBLE, [] { return !Story::got(ItemId::TONGS); }}});
    return finishView("LaundryGirl");
}

void LaundryGirl::loadLayer() {
    ShoppingList::showHeld(lines);
    ObjectLayer::loadLayer();
}
