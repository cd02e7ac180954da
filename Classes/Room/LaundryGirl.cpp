#include "Room/LaundryGirl.h"

#include "Room/GirlBasket.h"
#include "Room/GirlPaper.h"
#include "Room/LaundryTongs.h"
#include "Room/Story.h"

const std::string LaundryGirl::LAYER_NAME = "LaundryGirl.csb";

namespace {
const ObjectLayer::Registration registration("LaundryGirl", LaundryGirl::LAYER_NAME, [] { return LaundryGirl::create(); });
}  // namespace

LaundryGirl* LaundryGirl::create() { return createView<LaundryGirl>(); }

bool LaundryGirl::init() {
    if (!initView(LAYER_NAME)) return false;
    girl = need<engine::Widget>("girl");
    bread = need<engine::Widget>("bread");
    wine = need<engine::Widget>("wine");
    apple = need<engine::Widget>("apple");
    basket = need<engine::Widget>("basket");
    paper = need<engine::Widget>("paper");
    tong = need<engine::Widget>("tong");
    lines = ShoppingList::lookUp(this, need<engine::Widget>("str"));
    bindOpen(need<engine::Widget>("top"), opens<LaundryTongs>());
    bindOpen(paper, opens<GirlPaper>());
    bindOpen(basket, opens<GirlBasket>());
    return finishView("LaundryGirl");
}

void LaundryGirl::loadLayer() {
    ShoppingList::showHeld(lines);
    applyRules({{apple, Show::VISIBLE, [] { return Story::used(1027); }},
                {wine, Show::VISIBLE, [] { return Story::used(1028); }},
                {bread, Show::VISIBLE, [] { return Story::used(1026); }},
                {girl, Show::VISIBLE, [] { return !Story::done(ShoppingList::ERRAND_DONE); }},
                {paper, Show::VISIBLE, [this] { return girl->isVisible(); }},
                {basket, Show::VISIBLE, [this] { return girl->isVisible(); }},
                {tong, Show::VISIBLE, [] { return !Story::got(1036); }}});
}
