/*
 * Swings the apple until the bow is used on "touch", then exchanges bow for apple and leaves. init
 * binds the target, shoot plays the hit, and the end of the arrow's fade calls close.
 */
#include "Room/AppleTree.h"

#include "Manager/SoundManager.h"
#include "engine/Action.h"

const std::string AppleTree::LAYER_NAME = "AppleTree.csb";

namespace {
const ObjectLayer::Registration registration("AppleTree", AppleTree::LAYER_NAME, [] { return AppleTree::create(); });
}  // namespace

AppleTree* AppleTree::create() { return createView<AppleTree>(); }

bool AppleTree::init() {
    if (!initView(LAYER_NAME)) return false;
    arrow = need<engine::Widget>("arrow");
    apple = need<engine::Widget>("apple");
    apple->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::EaseInOut::create(engine::RotateTo::create(1.0f, -30), 3),
         engine::EaseInOut::create(engine::RotateTo::create(1.0f, 30), 3)})));
    setItemTarget(need<engine::Widget>("touch"), {{{ItemId::BOW_WITH_ARROW}, [this](int) { shoot(); }, Take::BY_VIEW}});
    return finishView("AppleTree");
}

void AppleTree::shoot() {
    // 1.5 s is the 0.5 s fade of the arrow plus the 1 s step in close; a change to either needs a
    // change here.
    runTimeline(1.5f, {});
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::INK, 1.0f);
    // The swing has to stop first, or its next frame would turn the apple again.
    apple->stopAllActions();
    apple->setRotation(0);
    arrow->runAction(engine::Sequence::create({engine::FadeIn::create(0.5f), engine::CallFunc::create([this] { close(); })}));
}

void AppleTree::close() {
    runSteps({{1.0f, [this] {
        ItemManager::getInstance()->removeItem(ItemId::BOW_WITH_ARROW);
        ItemManager::getInstance()->addItem(ItemId::APPLE);
        closeNow();
    }}});
}
