/*
 * Gives one touch area two uses: the nipper starts cutString, and a plain tap may start play. Both
 * depend on the string widget, whose opacity serves as the mark of a whole string.
 */
#include "Room/BedGuitar.h"

#include "Manager/SoundManager.h"
#include "Manager/Story.h"
#include "engine/Action.h"

const std::string BedGuitar::LAYER_NAME = "BedGuitar.csb";

namespace {
const ObjectLayer::Registration registration("BedGuitar", BedGuitar::LAYER_NAME, [] { return BedGuitar::create(); });
}  // namespace

BedGuitar* BedGuitar::create() { return createView<BedGuitar>(); }

bool BedGuitar::init() {
    if (!initView(LAYER_NAME)) return false;
    string = need<engine::Widget>("string");
    action = need<engine::Widget>("action");
    touch = need<engine::Widget>("touch");
    setItemTarget(touch, {{{ItemId::NIPPER}, [this](int) { cutString(); }, Take::BY_VIEW}}, [this] {
        // The opacity is tested rather than Story, because the string vanishes at 1.5 s while the
        // nipper is swapped only at 2.5 s; in between, a tap is already silent.
        if (string->getOpacity() == 255) play();
    });
    addRules({{string, Show::OPACITY, [] { return !Story::used(ItemId::NIPPER); }}});
    return finishView("BedGuitar");
}

void BedGuitar::play() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GUITAR, 1.0f);
    engine::Widget* guitar = touch;
    guitar->setTouchEnabled(false);
    // The wait runs on the touch widget itself, and the callback holds only that pointer, not the
    // view.
    guitar->runAction(engine::Sequence::create(
        {engine::DelayTime::create(2.0f), engine::CallFunc::create([guitar] { guitar->setTouchEnabled(true); })}));
}

void BedGuitar::cutString() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::SCISSORS, 1.0f, 1.5f);
    action->runAction(engine::Sequence::create(
        {engine::FadeIn::create(1.0f), engine::DelayTime::create(1.0f), engine::FadeOut::create(1.0f)}));
    // A fade of 0 s makes the string disappear at once after the wait, in the middle of the
    // nipper's full second from 1 to 2 s.
    string->runAction(engine::Sequence::create({engine::DelayTime::create(1.5f), engine::FadeOut::create(0)}));
    swapItems(2.5f, ItemId::NIPPER, ItemId::STRING);
}
