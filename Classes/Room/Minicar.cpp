/*
 * Plays a two-stage puzzle: a tap removes the mole, and only then does the car accept the scoop.
 * Both stages animate the widgets directly, while the rules set in init() derive the same end
 * state from Story, so a reopened view matches what the animation left behind. Opacity also serves
 * as state here, since the mole's current opacity gates both stages.
 */
#include "Room/Minicar.h"

#include "Manager/ProgressManager.h"
#include "Manager/SoundManager.h"
#include "Manager/Story.h"
#include "engine/Action.h"

// Must stay above the registration: globals in one source file are initialised from top to bottom,
// and the registration reads this name.
const std::string Minicar::LAYER_NAME = "Minicar.csb";

namespace {
const ObjectLayer::Registration registration("Minicar", Minicar::LAYER_NAME, [] { return Minicar::create(); });


// The fade itself takes 1 s, so a delay of 2 ends at 3 s.
engine::FiniteTimeAction* fadeOutAfter(float delay) {
    return engine::Sequence::create({engine::DelayTime::create(delay), engine::FadeOut::create(1.0f)});
}
}  // namespace

Minicar* Minicar::create() { return createView<Minicar>(); }

bool Minicar::init() {
    if (!initView(LAYER_NAME)) return false;
    arrow = need<engine::Widget>("arrow");
    hole = need<engine::Widget>("hole");
    mole = need<engine::Widget>("mole");
    soilCar = need<engine::Widget>("soil_car");
    scoop = need<engine::Widget>("scoop");
    auto* touch = need<engine::Widget>("touch");
    car = need<engine::Widget>("car");
    particle = need<engine::ParticleSystem>("particle");
    particle->stopSystem();
    engine::Widget* moleNode = mole;
    // Tests the mole's opacity rather than MOLE_GONE, which is already complete at the tap; the
    // scoop is therefore refused during the 1 s fade.
    setItemTarget(car, {{{ItemId::SCOOP}, [this](int) { shovel(); }, Take::AT_TAP, [moleNode] { return moleNode->getOpacity() == 0; }}});
    setWidgetEvent(touch, [this] { sendMoleAway(); });
    setItemEvent(ItemId::ARROW_WING, arrow);
    addRules({{arrow, Show::VISIBLE, [] { return !Story::got(ItemId::ARROW_WING) && Story::used(ItemId::SCOOP); }},
              {hole, Show::OPACITY, [] { return Story::done(ConditionId::MOLE_GONE) && !Story::used(ItemId::SCOOP); }},
              {mole, Show::OPACITY, [] { return !Story::done(ConditionId::MOLE_GONE); }},
              {soilCar, Show::OPACITY, [] { return !Story::used(ItemId::SCOOP); }}});
    return finishView("Minicar");
}

void Minicar::sendMoleAway() {
    // Any value below 255 means the mole is fading or already gone, so a repeated tap does not
    // restart the fades.
    if (mole->getOpacity() != 255) return;
    runTimeline(1.0f, {});
    ProgressManager::getInstance()->complateCondition(ConditionId::MOLE_GONE);
    mole->runAction(engine::FadeOut::create(1.0f));
    hole->runAction(engine::FadeIn::create(1.0f));
}

void Minicar::shovel() {
    runTimeline(3.0f, {});
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DHUKUSHI, 0.5f);
    arrow->setVisible(true);
    // Scoop and soil are gone at 2 s and the hole at 3 s, just as the 3 s timeline ends.
    scoop->runAction(fadeOutAfter(1.0f));
    soilCar->runAction(fadeOutAfter(1.0f));
    hole->runAction(fadeOutAfter(2.0f));
    scoop->setOpacity(255);
    particle->resetSystem();
}
