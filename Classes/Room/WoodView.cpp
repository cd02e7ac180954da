/*
 * Lets the oil free the ax and makes other taps jerk it while it is still there. The ax's
 * visibility is the state that both paths share: the rule sets it from the story, oil clears it at
 * the end, and the tap handler reads it.
 */
#include "Room/WoodView.h"

#include "Manager/SoundManager.h"
#include "Manager/Story.h"
#include "engine/Action.h"

namespace {
const ObjectLayer::Registration registration("WoodView", WoodView::LAYER_NAME, [] { return WoodView::create(); });
}  // namespace

const std::string WoodView::LAYER_NAME = "WoodView.csb";

WoodView* WoodView::create() { return createView<WoodView>(); }

bool WoodView::init() {
    if (!initView(LAYER_NAME)) return false;
    ax = need<engine::Widget>("ax");
    action = need<engine::Widget>("action");
    touch = need<engine::Widget>("touch");
    setItemTarget(touch, {{{ItemId::OIL}, [this](int) { oil(); }, Take::BY_VIEW}}, [this] {
        if (ax->isVisible()) jerk();
    });
    addRules({{ax, Show::VISIBLE, [] { return !Story::got(ItemId::AX); }}});
    return finishView("WoodView");
}

void WoodView::oil() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f);
    // The ax waits 3 s and fades for 1 s, so it is gone just as the items are swapped at 4 s. It
    // is then hidden as well, because a faded ax would still count as visible and a tap would
    // start jerk.
    ax->runAction(engine::Sequence::create({engine::DelayTime::create(3.0f), engine::FadeOut::create(1.0f)}));
    action->runAction(engine::Sequence::create({engine::FadeIn::create(1.0f), engine::DelayTime::create(1.0f),
                                                engine::FadeOut::create(1.0f)}));
    swapItems(4.0f, ItemId::OIL, ItemId::AX, [this] { ax->setVisible(false); });
}

void WoodView::jerk() {
    // Hiding the touch area keeps a second jerk from starting on top of the first. The callback at
    // the end must show it again, or the block would take neither taps nor the oil.
    touch->setVisible(false);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DIAL_LONG, 0.3f);
    engine::Widget* target = touch;
    wobble(ax, {-10, 0, -7, 0}, false, 0.2f, 2, [target] { target->setVisible(true); });
}
