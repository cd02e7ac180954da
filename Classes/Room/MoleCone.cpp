/*
 * Combines three interactions in one corner: lifting the cone for a coin, trading with the mole,
 * and striking with the hammer. The rules in init() set the lasting picture from Story, while
 * liftCone(), strike() and trade() change widgets by hand for the moment. The lifted cone is not
 * recorded anywhere, so it lasts only as long as this view or until the hammer strikes.
 */
#include "Room/MoleCone.h"

#include "Manager/SoundManager.h"
#include "Manager/Story.h"
#include "Overlay/BonusListLayer.h"
#include "Room/Sign.h"
#include "engine/Action.h"
#include "engine/ParticleSystem.h"

const std::string MoleCone::LAYER_NAME = "MoleCone.csb";

namespace {
const ObjectLayer::Registration registration("MoleCone", MoleCone::LAYER_NAME, [] { return MoleCone::create(); });
}  // namespace

MoleCone* MoleCone::create() { return createView<MoleCone>(); }

bool MoleCone::init() {
    if (!initView(LAYER_NAME)) return false;
    car = need<engine::Widget>("car");
    mole = need<engine::Widget>("mole");
    hammer = need<engine::Widget>("hammer");
    open = need<engine::Widget>("open");
    pickel = need<engine::Widget>("pickel");
    sign = need<engine::Widget>("sign");
    wine1 = need<engine::Widget>("wine1");
    coin = need<engine::Widget>("coin");
    cone = need<engine::Widget>("cone");
    auto* left = need<engine::Widget>("left");
    wine2 = need<engine::Widget>("wine2");
    no = need<engine::Widget>("no");
    particle = need<engine::ParticleSystem>("particle");
    particle->stopSystem();
    setWidgetEvent(cone, [this] { liftCone(); });
    // The hammer strikes whether or not the mole is out; the trade needs the mole as the last
    // loadLayer showed it.
    setItemTarget(left, {{{ItemId::TOY_HAMMER}, [this](int) { strike(); }},
                         {{ItemId::SWEET_POTATO}, [this](int) { trade(); }, Take::BY_VIEW,
                          [this] { return mole->isVisible(); }}});
    setBonusGameItem(BonusListLayer::MOLE_CONE, wine2);
    setItemEvent(ItemId::GOLD_COIN, coin);
    // The order matters. The first car rule only prepares the answer for the sign, which shows
    // when the car does not; the later car rule then sets the car's final visibility from
    // isTaxiThere(). For example, in the first run with RED_ROLLER used, the first rule shows the
    // car, the sign hides, and the last rule hides the car again if no taxi is there. Moving the
    // sign below the second car rule would change its result.
    addRules({{car, Show::VISIBLE,
               [] { return !Sign::isTape() || (Story::used(ItemId::RED_ROLLER) && !Story::isSecondRun()); }},
              {mole, Show::VISIBLE, [] { return Story::done(ConditionId::MOLE_GONE) && !Story::used(ItemId::TOY_HAMMER); }},
              {pickel, Show::OPACITY, [] { return Story::done(ConditionId::MOLE_GONE) && !Story::got(ItemId::PICKAXE); }},
              {sign, Show::VISIBLE, [this] { return !car->isVisible(); }},
              {wine1, Show::VISIBLE, [] { return Story::isSecondRun() && !Story::used(ItemId::TOY_HAMMER); }},
              {wine2, Show::VISIBLE, [] { return Story::used(ItemId::TOY_HAMMER) && !Story::got(BonusListLayer::MOLE_CONE); }},
              {car, Show::VISIBLE, [] { return Sign::isTaxiThere(); }},
              {no, Show::VISIBLE, [] { return !Story::done(ConditionId::MOLE_GONE); }}});
    bool shown = finishView("MoleCone");
    coin->setVisible(false);  // under the cone until it is lifted, on every opening
    return shown;
}

void MoleCone::liftCone() {
    open->setVisible(true);
    coin->setVisible(!Story::got(ItemId::GOLD_COIN));
    // Stays off until strike() turns it on again, so a second tap cannot replay the sound.
    cone->setTouchEnabled(false);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::BTN_CUTE, 0.2f);
}

void MoleCone::strike() {
    runTimeline(3.0f, {});
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::COLLISION, 1.0f);
    particle->resetSystem();
    hammer->setOpacity(255);
    // Puts the cone back down, undoing liftCone(), so that it can be lifted again after the
    // strike.
    open->setVisible(false);
    cone->setTouchEnabled(true);
    // Times add up from the strike: the mole and first bottle are gone at 2 s, while the hammer
    // waits one more second and is gone at 3 s, when the timeline ends.
    runSteps({{1.0f, [this] {
        wine1->runAction(engine::FadeOut::create(1.0f));
        mole->runAction(engine::FadeOut::create(1.0f));
        hammer->runAction(engine::Sequence::create({engine::DelayTime::create(1.0f), engine::FadeOut::create(1.0f)}));
        // Made transparent before it is shown, so the fade-in starts from nothing instead of a
        // full picture.
        wine2->setOpacity(0);
        wine2->runAction(engine::FadeIn::create(1.0f));
        wine2->setVisible(true);
    }}});
}

void MoleCone::trade() {
    swapItems(2.0f, ItemId::SWEET_POTATO, ItemId::PICKAXE);
    // The fade ends at 1 s, leaving a second before the swap puts the pickaxe in the inventory.
    pickel->runAction(engine::FadeOut::create(1.0f));
}
