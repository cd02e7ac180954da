#include "Room/BearHand.h"

#include "Manager/Story.h"
#include "engine/Action.h"

const std::string BearHand::LAYER_NAME = "BearHand.csb";

namespace {
const ObjectLayer::Registration registration("BearHand", BearHand::LAYER_NAME, [] { return BearHand::create(); });
}  // namespace

BearHand* BearHand::create() { return createView<BearHand>(); }

bool BearHand::init() {
    if (!initView(LAYER_NAME)) return false;
    auto* paw = need<engine::Widget>("touch");
    fish = need<engine::Widget>("fish");
    // The fish fades out of the paw over 1 s; a second later the vase is the bear's.
    setItemTarget(paw, {{{ItemId::VASE}, [this](ItemManager::ItemType) {
                             fish->runAction(engine::FadeOut::create(1.0f));
                             swapItems(2, ItemId::VASE, ItemId::FISH);
                         }, Take::BY_VIEW}});
    addRules({{fish, Show::OPACITY, [] { return !Story::got(ItemId::FISH); }}});
    return finishView("BearHand");
}
