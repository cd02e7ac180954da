/*
 * Shows the laundry corner from Story and chooses what a tap opens from what is visible. init
 * gathers the list's lines, binds the targets and registers the rules; loadLayer refreshes the
 * lines and then lets the base class run the rules.
 */
#include "Room/LaundryView.h"

#include "Manager/Story.h"
#include "Room/LaundryGirl.h"
#include "Room/LaundryTongs.h"
#include "Room/Mushrooms.h"

const std::string LaundryView::LAYER_NAME = "LaundryView.csb";

namespace {
const ObjectLayer::Registration registration("LaundryView", LaundryView::LAYER_NAME, [] { return LaundryView::create(); });
}  // namespace

LaundryView* LaundryView::create() { return createView<LaundryView>(); }

bool LaundryView::init() {
    if (!initView(LAYER_NAME)) return false;
    auto* mushroom = need<engine::Widget>("mushroom");
    auto* girl = need<engine::Widget>("girl");
    auto* color = need<engine::Widget>("color");
    auto* list = need<engine::Widget>("str");
    lines = ShoppingList::lookUp(this, list);
    // This target is hidden once the tongs are got, which closes this way to the line; the one in
    // LaundryGirl stays open.
    bindOpen(color, opens<LaundryTongs>());
    // What the last loadLayer shows decides: the girl while she is there, else the mushroom.
    bindRoutes(need<engine::Widget>("touch"), {{[girl] { return girl->isVisible(); }, opens<LaundryGirl>()},
                                               {[mushroom] { return mushroom->isVisible(); }, opens<Mushrooms>()}});
    // The girl's row must stay above the bread, wine and list rows that read her. A ware needs
    // both conditions: with the bread used but the girl gone, it is not drawn. On the second run
    // girl and mushroom can show together, and then the girl's route, listed first, takes the tap.
    addRules({{girl, Show::VISIBLE, [] { return !Story::done(ConditionId::ERRAND_DONE); }},
              {mushroom, Show::VISIBLE, [] { return Story::isSecondRun(); }},
              {need<engine::Widget>("bread"), Show::VISIBLE,
               [girl] { return Story::used(ItemId::BREAD) && girl->isVisible(); }},
              {need<engine::Widget>("wine"), Show::VISIBLE,
               [girl] { return Story::used(ItemId::WINE) && girl->isVisible(); }},
              {need<engine::Widget>("tong"), Show::VISIBLE, [] { return !Story::got(ItemId::TONGS); }},
              {color, Show::VISIBLE, [] { return !Story::got(ItemId::TONGS); }},
              {list, Show::VISIBLE, [girl] { return girl->isVisible(); }}});
    return finishView("LaundryView");
}

void LaundryView::loadLayer() {
    ShoppingList::showHeld(lines);
    ObjectLayer::loadLayer();
}
