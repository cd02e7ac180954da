#include "Room/GamePocket.h"

#include "Room/Story.h"

const std::string GamePocket::LAYER_NAME = "GamePocket.csb";

namespace {
const ObjectLayer::Registration registration("GamePocket", GamePocket::LAYER_NAME, [] { return GamePocket::create(); });
}  // namespace

GamePocket* GamePocket::create() { return createView<GamePocket>(); }

ObjectLayer::Rule GamePocket::prizeRule(engine::Node* prize, ProgressManager::ConditionType won,
                                        ItemManager::ItemType item) {
    return {prize, Show::VISIBLE, [won, item] { return Story::done(won) && !Story::got(item); }};
}

bool GamePocket::init() {
    if (!initView(LAYER_NAME)) return false;
    auto* item1 = need<engine::Widget>("item1");
    auto* item2 = need<engine::Widget>("item2");
    setItemEvent(FIRST_PRIZE, item1);
    setItemEvent(SECOND_PRIZE, item2);
    addRules({prizeRule(item1, FIRST_GAME_WON, FIRST_PRIZE), prizeRule(item2, SECOND_GAME_WON, SECOND_PRIZE)});
    return finishView("");
}
