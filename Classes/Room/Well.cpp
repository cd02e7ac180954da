/*
 * Takes cans and the fishing rod on one touch area. A can is answered at once with a full one,
 * while the rod starts a timed chain: the picture fades in, the rod is removed, and the find goes
 * to the bonus list. The rules show the leaf and the fish from the second run on, the fish only
 * until it is caught.
 */
#include "Room/Well.h"

#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Manager/Story.h"
#include "Overlay/BonusListLayer.h"
#include "Screen/GameScene.h"
#include "engine/Action.h"

const std::string Well::LAYER_NAME = "Well.csb";

namespace {
const ObjectLayer::Registration registration("Well", Well::LAYER_NAME, [] { return Well::create(); });
}  // namespace

Well* Well::create() { return createView<Well>(); }

bool Well::init() {
    if (!initView(LAYER_NAME)) return false;
    auto* leaf = need<engine::Widget>("leaf");
    fishPicture = need<engine::Widget>("fish");
    action = need<engine::Widget>("action");
    // The rod is marked BY_VIEW, and fish() removes it itself in the middle of the animation.
    // Either empty can leads to drawWater, which doesn't look at which one it was.
    setItemTarget(need<engine::Widget>("touch"),
                  {{{ItemId::EMPTY_WATERING_CAN, ItemId::EMPTY_PAINT_CAN}, [this](int) { drawWater(); }},
                   {{ItemId::FISHING_ROD}, [this](int) { fish(); }, Take::BY_VIEW}});
    addRules({{fishPicture, Show::VISIBLE, [] { return Story::isSecondRun() && !Story::got(BonusListLayer::WELL); }},
              {leaf, Show::VISIBLE, [] { return Story::isSecondRun(); }}});
    return finishView("Well");
}

void Well::drawWater() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::FISHING_FINISH, 1.0f);
    ItemManager::getInstance()->addItem(Story::isSecondRun() ? ItemId::PAINT_CAN_WITH_WATER
                                                             : ItemId::WATERING_CAN_WITH_WATER);
}

void Well::fish() {
    // Read before this catch is reported, so one less than the full count means that this find
    // completes the list. The block is then 3 s longer, 11 s in place of 8.
    bool lastFind = BonusListLayer::getGingerCount() == BonusListLayer::ENTRY_COUNT - 1;
    runTimeline(lastFind ? 11.0f : 8.0f, {});
    SoundManager* sound = SoundManager::getInstance();
    sound->soundEffect(SoundManager::fileName::GREATE, 1.0f);
    // Fading in and holding take 1 + 1 = 2 s before the callback runs. The callback's own step
    // waits another second, so the find is reported at 3 s, well after the 0.2 s fades have ended.
    action->runAction(engine::Sequence::create(
        {engine::FadeIn::create(1.0f), engine::DelayTime::create(1.0f), engine::CallFunc::create([this, sound] {
             sound->soundEffect(SoundManager::fileName::FISHING_FINISH, 1.0f);
             ItemManager::getInstance()->removeItem(ItemId::FISHING_ROD);
             runSteps({{1.0f, [] {
                 if (GameScene* game = SceneManager::getInstance()->getGameScene())
                     if (BonusListLayer* list = game->getBonusListLayer()) list->addGinger(BonusListLayer::WELL);
             }}});
             action->runAction(engine::FadeOut::create(0.2f));
             fishPicture->runAction(engine::FadeOut::create(0.2f));
         })}));
}
