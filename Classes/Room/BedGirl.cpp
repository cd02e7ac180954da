/*
 * Trades ItemId::BASKET for ItemId::TOY_HAMMER: the item target starts giveBasket, which plays the
 * sound, fades the basket in and schedules the swap.
 */
#include "Room/BedGirl.h"

#include "Manager/SoundManager.h"
#include "Manager/Story.h"
#include "engine/Action.h"

const std::string BedGirl::LAYER_NAME = "BedGirl.csb";

namespace {
const ObjectLayer::Registration registration("BedGirl", BedGirl::LAYER_NAME, [] { return BedGirl::create(); });
}  // namespace

BedGirl* BedGirl::create() { return createView<BedGirl>(); }

bool BedGirl::init() {
    if (!initView(LAYER_NAME)) return false;
    basket = need<engine::Widget>("basket");
    auto* touch = need<engine::Widget>("touch");
    setItemTarget(touch, {{{ItemId::BASKET}, [this](int) { giveBasket(); }, Take::BY_VIEW}});
    // Once the basket counts as used, this rule shows it from the start when the view is made
    // again, matching what the fade left behind.
    addRules({{basket, Show::OPACITY, [] { return Story::used(ItemId::BASKET); }}});
    return finishView("BedGirl");
}

void BedGirl::giveBasket() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f);
    basket->runAction(engine::FadeIn::create(1.0f));
    swapItems(2.0f, ItemId::BASKET, ItemId::TOY_HAMMER);
}
