#include "Room/BedGirl.h"

#include "Manager/SoundManager.h"
#include "Room/Story.h"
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
    setItemTarget(touch, {{{1049}, [this](int) { giveBasket(); }, Take::BY_VIEW}});
    addRules({{basket, Show::OPACITY, [] { return Story::used(1049); }}});
    return finishView("BedGirl");
}

void BedGirl::giveBasket() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f);
    basket->runAction(engine::FadeIn::create(1.0f));
    swapItems(2.0f, 1049, 1045);
}
