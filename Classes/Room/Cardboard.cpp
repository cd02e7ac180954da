#include "Room/Cardboard.h"

#include "Manager/SoundManager.h"
#include "Room/Story.h"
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
    setItemTarget(need<engine::Widget>("touch"), {{{1033}, [this](int) { cut(); }}});
    setItemEvent(1007, item);
    addRules({{open, Show::VISIBLE, [] { return Story::used(1033); }},
              {item, Show::VISIBLE, [] { return Story::used(1033) && !Story::got(1007); }}});
    return finishView("Cardboard");
}

void Cardboard::cut() {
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
