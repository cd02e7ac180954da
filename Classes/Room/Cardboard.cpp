/*
 * Opens the cardboard with the cutter and offers the stake found inside. cut plays the animation
 * and then shows the open picture and the item by hand; when the view is made later, the rules
 * reach the same picture from Story.
 */
#include "Room/Cardboard.h"

#include "Manager/SoundManager.h"
#include "Manager/Story.h"
#include "engine/Action.h"

namespace {
const ObjectLayer::Registration registration("Cardboard", Cardboard::LAYER_NAME, [] { return Cardboard::create(); });
}  // namespace

const std::string Cardboard::LAYER_NAME = "Cardboard.csb";

Cardboard* Cardboard::create() { return createView<Cardboard>(); }

bool Cardboard::init() {
    if (!initView(LAYER_NAME)) return false;
    action = need<engine::Widget>("action");
    open = need<engine::Widget>("open");
    item = need<engine::Widget>("item");
    // No Take::BY_VIEW is given here, and cut makes no swap of its own.
    setItemTarget(need<engine::Widget>("touch"), {{{ItemId::CUTTER}, [this](int) { cut(); }}});
    setItemEvent(ItemId::STAKE, item);
    addRules({{open, Show::VISIBLE, [] { return Story::used(ItemId::CUTTER); }},
              {item, Show::VISIBLE, [] { return Story::used(ItemId::CUTTER) && !Story::got(ItemId::STAKE); }}});
    return finishView("Cardboard");
}

void Cardboard::cut() {
    // The 4 s match the sequence below: fade in 1, wait 1, move 1, fade out 1. The callback comes
    // after these, so the cardboard opens when the cutter is gone.
    runTimeline(4.0f, {});
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CUTTER, 2.0f, 2.0f);
    action->runAction(engine::Sequence::create(
        {engine::FadeIn::create(1.0f), engine::DelayTime::create(1.0f),
         engine::MoveTo::create(1.0f, engine::Vec2(357, 574)), engine::FadeOut::create(1.0f),
         engine::CallFunc::create([this] {
             SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_CLOSE_LIGHT, 1.0f);
             open->setVisible(true);
             item->setVisible(true);
         })}));
}
