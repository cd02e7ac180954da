/*
 * Answers the spanner with a chain of timed steps that ends by leaving two views at once, and any
 * other tap with a wobble. undoBolt starts the animation, whose last action calls close.
 */
#include "Room/WolfTrapHand.h"

#include "Manager/SoundManager.h"
#include "engine/Action.h"

const std::string WolfTrapHand::LAYER_NAME = "WolfTrapHand.csb";

namespace {
const ObjectLayer::Registration registration("WolfTrapHand", WolfTrapHand::LAYER_NAME, [] { return WolfTrapHand::create(); });

}  // namespace

WolfTrapHand* WolfTrapHand::create() { return createView<WolfTrapHand>(); }

bool WolfTrapHand::init() {
    if (!initView(LAYER_NAME)) return false;
    action = need<engine::Node>("action");
    auto* touch = need<engine::Widget>("touch");
    bolt = need<engine::Node>("bolt");
    setItemTarget(touch, {{{ItemId::SPANNER}, [this](int) { undoBolt(); }}}, [this] { wobbleBolt(); });
    return finishView("WolfTrapHand");
}

void WolfTrapHand::wobbleBolt() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::WATER_CLOSE, 1.0f);
    // The two turns cancel out (60 - 60 = 0), so the bolt rests where it began however often it is
    // tapped.
    wobble(bolt, {60, -60}, true, 0.2f);
    runTimeline(0.4f, {});
}

void WolfTrapHand::undoBolt() {
    // The block has to outlast the whole exit: the bolt is gone at 2 s, close waits 1 s, and full
    // black comes 1.5 s after that, at 4.5 s of the 6.
    runTimeline(6.0f, {});
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::SCWREW, 1.0f, 1.5f);
    bolt->runAction(engine::Sequence::create({engine::DelayTime::create(1.5f), engine::FadeOut::create(0.5f),
                                              engine::CallFunc::create([this] { close(); })}));
    action->runAction(engine::Sequence::create(
        {engine::FadeIn::create(1.0f), engine::DelayTime::create(1.0f), engine::FadeOut::create(1.0f)}));
}

void WolfTrapHand::close() {
    runSteps({{1.0f, [this] { fadeClose([] { return 2; }); }}});
}
