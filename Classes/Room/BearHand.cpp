#include "Room/BearHand.h"

#include "Room/Story.h"
#include "engine/Action.h"

const std::string BearHand::LAYER_NAME = "BearHand.csb";

namespace {
const ObjectLayer::Registration registration("BearHand", BearHand::LAYER_NAME, [] { return BearHand::create(); });
constexpr ItemManager::ItemType FULL_VASE = 1023;
constexpr ItemManager::ItemType FISH = 1024;
}  // namespace

BearHand* BearHand::create() { return createView<BearHand>(); }

bool BearHand::init() {
    if (!initView(LAYER_NAME)) return false;
    auto* paw = need<engine::Widget>("touch");
    fish = need<engine::Widget>("fish");
    // The fish fades out of the paw over 1 s; a second later the vase is the bear's.
    setItemTarget(paw, {{{FULL_VASE}, [this](ItemManager::ItemType) {
                             fish->runAction(engine::FadeOut::create(1.0f));
                             swapItems(2, FULL_VASE, FISH);
                         }, Take::BY_VIEW}});
    addRules({{fish, Show::OPACITY, [] { return !Story::got(FISH); }}});
    return finishView("BearHand");
}
