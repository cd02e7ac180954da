/*
 * Lets the tongs pull the sweet potato out of the leaves. init binds the tongs to the touch area
 * and ties the item and its glint to whether the potato is got; pickOut plays the scene and
 * exchanges the two items.
 */
#include "Room/Leaves.h"

#include "Manager/SoundManager.h"
#include "Manager/Story.h"
#include "engine/Action.h"
#include "engine/ParticleSystem.h"

const std::string Leaves::LAYER_NAME = "Leaves.csb";

namespace {
const ObjectLayer::Registration registration("Leaves", Leaves::LAYER_NAME, [] { return Leaves::create(); });
}  // namespace

Leaves* Leaves::create() { return createView<Leaves>(); }

bool Leaves::init() {
    if (!initView(LAYER_NAME)) return false;
    action = need<engine::Widget>("action");
    item = need<engine::Widget>("item");
    auto* particle = need<engine::ParticleSystem>("particle");
    // BY_VIEW leaves the exchange of the tongs to pickOut, which does it through swapItems.
    setItemTarget(need<engine::Widget>("touch"), {{{ItemId::TONGS}, [this](int) { pickOut(); }, Take::BY_VIEW}});
    addRules({{item, Show::VISIBLE, [] { return !Story::got(ItemId::SWEET_POTATO); }},
              {particle, Show::VISIBLE, [] { return !Story::got(ItemId::SWEET_POTATO); }}});
    return finishView("Leaves");
}

void Leaves::pickOut() {
    // The glint keeps running until the view is next reloaded.
    swapItems(2.0f, ItemId::TONGS, ItemId::SWEET_POTATO, [this] {
        // The rules don't run at this point, so the item is hidden by hand; the next load comes to
        // the same result from Story.
        item->setVisible(false);
        action->runAction(engine::FadeOut::create(0.2f));
    });
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DECORATION, 0.5f, 0.5f);
    // The picture is fully visible after 1 s and stays so until the swap at 2 s fades it out.
    action->runAction(engine::FadeIn::create(1.0f));
}
