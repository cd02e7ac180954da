#include "Room/LaundryView.h"

#include "Room/LaundryGirl.h"
#include "Room/LaundryTongs.h"
#include "Room/Mushrooms.h"
#include "Room/Story.h"

const std::string LaundryView::LAYER_NAME = "LaundryView.csb";

namespace {
const ObjectLayer::Registration registration("LaundryView", LaundryView::LAYER_NAME, [] { return LaundryView::create(); });
}  // namespace

LaundryView* LaundryView::create() { return createView<LaundryView>(); }

bool LaundryView::init() {
    if (!initView(LAYER_NAME)) return false;
    mushroom = need<engine::Widget>("mushroom");
    girl = need<engine::Widget>("girl");
    tong = need<engine::Widget>("tong");
    bread = need<engine::Widget>("bread");
    wine = need<engine::Widget>("wine");
    color = need<engine::Widget>("color");
    list = need<engine::Widget>("str");
    lines = ShoppingList::lookUp(this, list);
    bindOpen(color, opens<LaundryTongs>());
    // What the last loadLayer shows decides: the girl while she is there, else the mushroom.
    bindRoutes(need<engine::Widget>("touch"), {{[this] { return girl->isVisible(); }, opens<LaundryGirl>()},
                                               {[this] { return mushroom->isVisible(); }, opens<Mushrooms>()}});
    return finishView("LaundryView");
}

void LaundryView::loadLayer() {
    ShoppingList::showHeld(lines);
    applyRules({{girl, Show::VISIBLE, [] { return !Story::done(ShoppingList::ERRAND_DONE); }},
                {mushroom, Show::VISIBLE, [] { return Story::isSecondRun(); }},
                {bread, Show::VISIBLE, [this] { return Story::used(1026) && girl->isVisible(); }},
                {wine, Show::VISIBLE, [this] { return Story::used(1028) && girl->isVisible(); }},
                {tong, Show::VISIBLE, [] { return !Story::got(1036); }},
                {color, Show::VISIBLE, [] { return !Story::got(1036); }},
                {list, Show::VISIBLE, [this] { return girl->isVisible(); }}});
}
