#include "Room/Tent.h"

#include "Manager/SoundManager.h"
#include "Manager/Story.h"
#include "Overlay/BonusListLayer.h"
#include "engine/Action.h"
#include "engine/ParticleSystem.h"

namespace {
const ObjectLayer::Registration registration("Tent", Tent::LAYER_NAME, [] { return Tent::create(); });


}  // namespace

const std::string Tent::LAYER_NAME = "Tent.csb";

Tent* Tent::create() { return createView<Tent>(); }

bool Tent::init() {
    if (!initView(LAYER_NAME)) return false;
    touch = need<engine::Widget>("touch");
    auto* bond = need<engine::Widget>("bond");
    auto* hamburger = need<engine::Widget>("hamburger");
    jolo = need<engine::Widget>("jolo");
    paint = need<engine::Widget>("paint");
    fire = need<engine::ParticleSystem>("fire");
    joloParticle = need<engine::ParticleSystem>("jolo_particle");
    paintParticle = need<engine::ParticleSystem>("paint_particle");
    // The fire takes only the can it still waits for, and only while it burns: the watering can
    // until it has been poured, then (second run) the paint can.
    setItemTarget(touch, {{{ItemId::WATERING_CAN_WITH_WATER}, [this](int) { pour(ItemId::WATERING_CAN_WITH_WATER); },
                           Take::AT_TAP, [] { return !Story::used(ItemId::WATERING_CAN_WITH_WATER); }},
                          {{ItemId::PAINT_CAN_WITH_WATER}, [this](int) { pour(ItemId::PAINT_CAN_WITH_WATER); },
                           Take::AT_TAP, [] {
                               return Story::used(ItemId::WATERING_CAN_WITH_WATER) && Story::isSecondRun() &&
                                      !Story::used(ItemId::PAINT_CAN_WITH_WATER);
                           }}});
    setItemEvent(ItemId::GLUE, bond);
    setBonusGameItem(BonusListLayer::TENT, hamburger);
    // The glue and the bonus piece can be taken once their can has been poured on the fire.
    addRules({{bond, Show::VISIBLE, [] { return !Story::got(ItemId::GLUE); }},
              {hamburger, Show::VISIBLE, [] { return Story::isSecondRun() && !Story::got(ItemId::CANDY_8); }},
              {bond, Show::TOUCH, [] { return Story::used(ItemId::WATERING_CAN_WITH_WATER); }},
              {hamburger, Show::TOUCH, [] { return Story::used(ItemId::PAINT_CAN_WITH_WATER); }}});
    return finishView("Tent");
}

void Tent::loadLayer() {
    ObjectLayer::loadLayer();
    bool burning = Story::isFireBurning();
    if (burning)
        fire->resetSystem();
    else
        fire->stopSystem();
    joloParticle->stopSystem();
    paintParticle->stopSystem();
    touch->stopAllActions();
    if (burning) startSound();
}

void Tent::startSound() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::BONFIRE, 1.0f);
    touch->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::DelayTime::create(1.0f), engine::CallFunc::create([] {
             SoundManager::getInstance()->soundEffect(SoundManager::fileName::BONFIRE, 1.0f);
         })})));
}

void Tent::pour(ItemManager::ItemType can) {
    bool paintCan = can == ItemId::PAINT_CAN_WITH_WATER;
    engine::Widget* picture = paintCan ? paint : jolo;
    engine::ParticleSystem* water = paintCan ? paintParticle : joloParticle;
    runTimeline(paintCan ? 3.5f : 4.5f, {});
    auto started = [this, water, paintCan] {
        water->resetSystem();
        touch->stopAllActions();
        if (paintCan)
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::WATER_SPLASH, 1.0f, 0.5f);
        else
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::FUSE, 1.0f, 1.0f);
    };
    auto ended = [this] {
        for (engine::Widget* each : {jolo, paint})
            each->runAction(engine::Sequence::create({engine::DelayTime::create(1.0f), engine::FadeOut::create(1.0f)}));
        // The water stops, and what burns, crackles and can be taken follows from the items
        // again: the fire is out once the can it waited for has been poured.
        loadLayer();
    };
    picture->runAction(engine::Sequence::create(
        {engine::FadeIn::create(1.0f), engine::DelayTime::create(0.5f), engine::RotateTo::create(0.5f, 0),
         engine::CallFunc::create(started), engine::DelayTime::create(paintCan ? 0.5f : 2.0f),
         engine::CallFunc::create(ended)}));
}
