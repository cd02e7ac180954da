/*
 * Shows the bear's view and sends a row of runners across it once per opening. init collects the
 * runners, binds the touch areas and adds the rules that make the fish, the paint can and "red"
 * follow the story; startRunners begins once finishView has succeeded.
 */
#include "Room/Bear.h"

#include "Common/Common.h"
#include "Manager/Story.h"
#include "Room/BearHand.h"
#include "Room/BearPaint.h"
#include "Shell/NativeLauncher.h"
#include "engine/Action.h"

const std::string Bear::LAYER_NAME = "Bear.csb";

namespace {
const ObjectLayer::Registration registration("Bear", Bear::LAYER_NAME, [] { return Bear::create(); });
}  // namespace

Bear* Bear::create() { return createView<Bear>(); }

bool Bear::init() {
    if (!initView(LAYER_NAME)) return false;
    auto* fish = need<engine::Widget>("fish");
    auto* paint = need<engine::Widget>("paint");
    auto* red = need<engine::Widget>("red");
    auto* paw = need<engine::Widget>("left");
    auto* paintArea = need<engine::Widget>("right");
    for (int i = 1; i <= RUNNERS; ++i) {
        auto* runner = need<engine::Widget>(Tessel::Common::to_string(i));
        // startRunners fetches both frames by name and uses them unchecked, so they are looked up
        // here first.
        need<engine::Node>(runner, "obj1");
        need<engine::Node>(runner, "obj2");
        runners.push_back(runner);
    }
    bindOpen(paintArea, opens<BearPaint>());
    bindOpen(paw, opens<BearHand>());
    setItemEvent(ItemId::EMPTY_PAINT_CAN, paint);
    addRules({
        {red, Show::VISIBLE, [] { return !Story::isSecondRun(); }},
        {fish, Show::VISIBLE, [] { return !Story::got(ItemId::FISH); }},
        {paint, Show::VISIBLE, [] { return !Story::got(ItemId::EMPTY_PAINT_CAN); }},
        // As at the paint itself: the can belongs to the second run (the well turns it into the
        // second run's paint can).
        {paint, Show::TOUCH, [] { return Story::isSecondRun(); }},
    });
    if (!finishView("Bear")) return false;
    startRunners();
    return true;
}

void Bear::startRunners() {
    float scale = NativeLauncher::isTablet() ? 0.75f : 1.0f;
    for (size_t i = 0; i < runners.size(); ++i) {
        engine::Widget* runner = runners[i];
        engine::Node* frame1 = runner->getChildByName("obj1");
        engine::Node* frame2 = runner->getChildByName("obj2");
        runner->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::DelayTime::create(0.1f), engine::CallFunc::create([frame1, frame2] {
                 // Both flags flip together every 0.1 s, so one frame is shown at a time provided
                 // they start out opposite.
                 frame1->setVisible(!frame1->isVisible());
                 frame2->setVisible(!frame2->isVisible());
             })})));
        runner->setScale(scale);
        runner->setPositionX(670);
        // Runner i sets off after i * 3.8 s and goes from x 670 to -180 in 5 s. The second starts
        // at 3.8 s, while the first is still under way until 5 s.
        runner->runAction(engine::Sequence::create(
            {engine::DelayTime::create(static_cast<float>(i) * 3.8f),
             engine::MoveBy::create(5.0f, engine::Vec2(-850, 0)),
             engine::CallFunc::create([runner] { runner->stopAllActions(); })}));
        // An endless hop of 50 up and down every 0.4 s, on top of the run; the stopAllActions at
        // the run's end stops it together with the frame swap.
        runner->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::MoveBy::create(0.2f, engine::Vec2(0, 50)), engine::MoveBy::create(0.2f, engine::Vec2(0, -50))})));
    }
}
