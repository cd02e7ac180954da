/*
 * Runs a close view with two item actions that depend on each other: spraying hides the bees, and
 * the vase is accepted once the first bee is hidden. init sets the bees from Story and binds both
 * items to one touch area. injection schedules startSpraying and stopSpraying on a timeline, while
 * fillVase plays its picture and exchanges the vase. The link between the two actions is the
 * visibility of the first bee.
 */
#include "Room/Honeycomb.h"

#include "Manager/SoundManager.h"
#include "Manager/Story.h"
#include "Room/BeeSwarm.h"
#include "engine/Action.h"

const std::string Honeycomb::LAYER_NAME = "Honeycomb.csb";

namespace {
const ObjectLayer::Registration registration("Honeycomb", Honeycomb::LAYER_NAME, [] { return Honeycomb::create(); });

constexpr float BEE_BOB = 20;
}  // namespace

Honeycomb* Honeycomb::create() { return createView<Honeycomb>(); }

bool Honeycomb::init() {
    if (!initView(LAYER_NAME)) return false;
    pot = need<engine::Node>("pot");
    spray = need<engine::Node>("spray");
    auto* touch = need<engine::Widget>("touch");
    particle = need<engine::ParticleSystem>(spray, "particle");
    particle->stopSystem();
    // No rule covers the bees in this view. Their visibility is set once here, and afterwards the
    // spray sequence changes it.
    bool beesThere = Story::areBeesThere();
    if (beesThere) SoundManager::getInstance()->soundEffect(SoundManager::fileName::BEES, 1.0f);
    bees = BeeSwarm::start(this, getDirectionList().front(), BEE_BOB);
    for (engine::Widget* bee : bees) bee->setVisible(beesThere);
    engine::Widget* firstBee = bees.front();
    // The vase is marked BY_VIEW because fillVase exchanges it itself through swapItems. Its
    // condition is checked against the bee's present visibility, so it holds after a spraying in
    // this view as well as in a view built later.
    setItemTarget(touch, {{{ItemId::SPRAY}, [this](int) { injection(); }},
                          {{ItemId::EMPTY_VASE}, [this](int) { fillVase(); }, Take::BY_VIEW,
                           [firstBee] { return !firstBee->isVisible(); }}});
    return finishView("Honeycomb");
}

void Honeycomb::injection() {
    runTimeline(8.0f, {{2.1f, [this] { startSpraying(); }}, {7.1f, [this] { stopSpraying(); }}});
    // The fade takes 1 s and the six moves 0.6 s, so the can is still again at 1.6 s, before the
    // mist starts. Three moves each way cancel out and leave it where it began; an odd count would
    // shift it.
    std::vector<engine::FiniteTimeAction*> shake = {engine::FadeIn::create(1.0f)};
    for (int i = 0; i < 6; ++i)
        shake.push_back(engine::MoveBy::create(0.1f, i % 2 == 0 ? engine::Vec2(10, 25) : engine::Vec2(-10, -25)));
    spray->runAction(engine::Sequence::create(shake));
}

void Honeycomb::startSpraying() {
    particle->resetSystem();
    spray->runAction(engine::Sequence::create({engine::RotateTo::create(1.0f, 30), engine::RotateTo::create(1.0f, -30),
                                               engine::RotateTo::create(1.0f, 30), engine::RotateTo::create(1.0f, -30)}));
    for (size_t i = 0; i < bees.size(); ++i) {
        engine::Widget* bee = bees[i];
        float x = bee->getPositionX();
        // The spin is started by a callback as an action of its own, so it runs during the fall;
        // as a step of the sequence it would delay the fall by 1 s. Bee 0 waits 0.5 s, bee 5 waits
        // 3 s.
        bee->runAction(engine::Sequence::create(
            {engine::DelayTime::create(0.5f + 0.5f * static_cast<float>(i)),
             engine::CallFunc::create([bee] { bee->runAction(engine::RotateTo::create(1.0f, 720)); }),
             engine::EaseOut::create(engine::MoveTo::create(1.0f, engine::Vec2(x, -200)), 2),
             engine::CallFunc::create([bee] {
                 // Ends whatever still moves this bee before it is hidden. Hiding bee 0 is also
                 // what meets the vase's condition.
                 bee->stopAllActions();
                 bee->setVisible(false);
             })}));
    }
}

void Honeycomb::stopSpraying() {
    particle->stopSystem();
    spray->runAction(engine::FadeOut::create(1.0f));
}

void Honeycomb::fillVase() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::INK, 1.0f, 1.0f);
    // The pot is fully shown from 0.5 s to 1.5 s, so the items change just as it begins to fade.
    pot->runAction(engine::Sequence::create(
        {engine::FadeIn::create(0.5f), engine::DelayTime::create(1.0f), engine::FadeOut::create(0.2f)}));
    swapItems(1.5f, ItemId::EMPTY_VASE, ItemId::VASE);
}
