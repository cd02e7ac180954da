/*
 * Ties two items and a plain tap on one touch area to three short animations. The rules set the
 * resting picture from the story flags, while undoBolt and placeStake play the change and leave
 * the widgets as the rules would set them. Each animation runs under a runTimeline block at least
 * as long as itself.
 */
#include "Room/Trap.h"

#include "Manager/SoundManager.h"
#include "Manager/Story.h"
#include "Overlay/BonusListLayer.h"
#include "engine/Action.h"

const std::string Trap::LAYER_NAME = "Trap.csb";

namespace {
const ObjectLayer::Registration registration("Trap", Trap::LAYER_NAME, [] { return Trap::create(); });


SoundManager* sound() { return SoundManager::getInstance(); }
}  // namespace

Trap* Trap::create() { return createView<Trap>(); }

bool Trap::init() {
    if (!initView(LAYER_NAME)) return false;
    bolt = need<engine::Widget>("bolt");
    action = need<engine::Widget>("action");
    close = need<engine::Widget>("close");
    stake = need<engine::Widget>("stake");
    auto* touch = need<engine::Widget>("touch");
    cake = need<engine::Widget>("cake");
    setItemTarget(touch,
                  {{{ItemId::SECOND_SPANNER}, [this](int) { undoBolt(); }}, {{ItemId::STAKE}, [this](int) { placeStake(); }}},
                  [this] {
                      // The bolt's visibility doubles as the state "still closed", so an open trap
                      // ignores plain taps.
                      if (Story::isSecondRun() && bolt->isVisible()) rattle();
                  });
    setBonusGameItem(BonusListLayer::TRAP, cake);
    engine::Widget* closed = close;
    // The bolt's rule reads the visibility that the rule for the closed trap sets, so it has to
    // come after that one. The stake is ruled by opacity, not visibility, because placeStake fades
    // it in and a hidden widget would stay unseen during the fade.
    addRules({{closed, Show::VISIBLE, [] { return Story::isSecondRun() && !Story::used(ItemId::SECOND_SPANNER); }},
              {cake, Show::VISIBLE, [] { return !Story::got(BonusListLayer::TRAP) && Story::used(ItemId::SECOND_SPANNER); }},
              {bolt, Show::VISIBLE, [closed] { return closed->isVisible(); }},
              {stake, Show::OPACITY, [] { return Story::used(ItemId::STAKE) && !Story::used(ItemId::SPANNER); }}});
    return finishView("Trap");
}

void Trap::rattle() {
    sound()->soundEffect(SoundManager::fileName::WATER_CLOSE, 1.0f);
    wobble(bolt, {-20, 20, -20, 20}, true, 0.2f);
    runTimeline(0.8f, {});
}

void Trap::undoBolt() {
    sound()->soundEffect(SoundManager::fileName::SCWREW, 1.0f, 1.5f);
    bolt->runAction(engine::Sequence::create({engine::DelayTime::create(1.5f), engine::FadeOut::create(0.5f)}));
    action->runAction(engine::Sequence::create(
        {engine::FadeIn::create(1.0f), engine::DelayTime::create(1.0f), engine::FadeOut::create(1.0f)}));
    // The bolt has faded by 2 s (1.5 + 0.5) and the action picture by 3 s (1 + 1 + 1), when the
    // trap opens. The bolt must also be hidden: a fade changes only its opacity, and a bolt that
    // still counts as visible would go on rattling at a tap.
    runTimeline(3.0f, {{3.0f, [this] {
                            cake->setVisible(true);
                            close->setVisible(false);
                            bolt->setVisible(false);
                            sound()->soundEffect(SoundManager::fileName::OPEN_RANGE, 1.0f);
                        }}});
}

void Trap::placeStake() {
    runTimeline(1.0f, {});
    stake->runAction(engine::FadeIn::create(1.0f));
}
