/*
 * Wires two independent things into one view: a dip that trades ItemId::WHITE_ROLLER for
 * ItemId::RED_ROLLER, and the pickup of the empty can. Neither keeps state here; what shows is
 * worked out from Story by the rules.
 */
#include "Room/BearPaint.h"

#include "Manager/SoundManager.h"
#include "Manager/Story.h"
#include "engine/Action.h"

const std::string BearPaint::LAYER_NAME = "BearPaint.csb";

namespace {
const ObjectLayer::Registration registration("BearPaint", BearPaint::LAYER_NAME, [] { return BearPaint::create(); });
}  // namespace

BearPaint* BearPaint::create() { return createView<BearPaint>(); }

bool BearPaint::init() {
    if (!initView(LAYER_NAME)) return false;
    auto* can = need<engine::Widget>("can");
    auto* paint = need<engine::Widget>("touch");
    auto* red = need<engine::Widget>("red");
    auto* dip = need<engine::Widget>("action");
    // The roller shows dipped for a second; the red roller comes out at 2 s. The paint stays.
    setItemTarget(paint, {{{ItemId::WHITE_ROLLER}, [this, dip](ItemManager::ItemType) {
                              SoundManager::getInstance()->soundEffect(SoundManager::fileName::INK, 1.0f, 0.5f);
                              // The picture is fully in at 1 s and holds until 1 + 1 = 2 s, the
                              // delay given to swapItems, so the swap falls as the 0.2 s fade-out
                              // begins.
                              dip->runAction(engine::Sequence::create(
                                  {engine::FadeIn::create(1.0f), engine::DelayTime::create(1.0f),
                                   engine::FadeOut::create(0.2f)}));
                              swapItems(2, ItemId::WHITE_ROLLER, ItemId::RED_ROLLER);
                          }, Take::BY_VIEW}});
    setItemEvent(ItemId::EMPTY_PAINT_CAN, can);
    // The can has two rules because seeing and taking differ: in the first run it is visible but
    // takes no touch.
    addRules({
        {red, Show::OPACITY, [] { return !Story::isSecondRun(); }},
        {can, Show::VISIBLE, [] { return !Story::got(ItemId::EMPTY_PAINT_CAN); }},
        {can, Show::TOUCH, [] { return Story::isSecondRun(); }},
    });
    return finishView("BearPaint");
}
