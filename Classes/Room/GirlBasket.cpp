/*
 * Receives the three wares and leads on to the list that strikes them. A drop calls putIn, which
 * fades the ware's picture in, opens GirlPaper and records the finished errand. The opacity rules
 * show the wares that were put in earlier.
 */
#include "Room/GirlBasket.h"

#include "Manager/Story.h"
#include "Room/GirlPaper.h"
#include "Room/ShoppingList.h"
#include "engine/Action.h"

const std::string GirlBasket::LAYER_NAME = "GirlBasket.csb";

namespace {
const ObjectLayer::Registration registration("GirlBasket", GirlBasket::LAYER_NAME, [] { return GirlBasket::create(); });
}  // namespace

GirlBasket* GirlBasket::create() { return createView<GirlBasket>(); }

bool GirlBasket::init() {
    if (!initView(LAYER_NAME)) return false;
    apple = need<engine::Widget>("apple");
    bread = need<engine::Widget>("bread");
    wine = need<engine::Widget>("wine");
    setItemTarget(need<engine::Widget>("touch"),
                  {{{ItemId::APPLE, ItemId::BREAD, ItemId::WINE}, [this](int ware) { putIn(ware); }}});
    addRules({{apple, Show::OPACITY, [] { return Story::used(ItemId::APPLE); }},
              {bread, Show::OPACITY, [] { return Story::used(ItemId::BREAD); }},
              {wine, Show::OPACITY, [] { return Story::used(ItemId::WINE); }}});
    return finishView("GirlBasket");
}

void GirlBasket::putIn(ItemManager::ItemType ware) {
    // Apple is the fallback, which holds because the target accepts just these three items.
    engine::Widget* picture = ware == ItemId::BREAD ? bread : ware == ItemId::WINE ? wine : apple;
    picture->runAction(engine::Sequence::create(
        {engine::FadeIn::create(1.0f), engine::DelayTime::create(1.0f), engine::CallFunc::create([this] {
             fadeWhileOnStack([] { showNextLayer(GirlPaper::create()); });
         })}));
    // The list opens at 3.5 s and closes itself 4 s later, at 7.5 s, which leaves 3 s for its dip
    // to black.
    runTimeline(10.5f, {});
    // Completed at the drop rather than after the animation, because GirlPaper::close later reads
    // ERRAND_DONE to choose how many views to go back.
    if (ShoppingList::isComplete()) {
        ProgressManager::getInstance()->complateCondition(ConditionId::ALL_IN_BASKET);
        ProgressManager::getInstance()->complateCondition(ConditionId::ERRAND_DONE);
    }
}
