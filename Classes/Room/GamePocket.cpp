/*
 * Holds the prize outlet and the rules for when a prize lies in it. GameMachineView uses the same
 * prizeRules, so both views agree on what is waiting.
 */
#include "Room/GamePocket.h"

#include "Manager/Story.h"

const std::string GamePocket::LAYER_NAME = "GamePocket.csb";

namespace {
const ObjectLayer::Registration registration("GamePocket", GamePocket::LAYER_NAME, [] { return GamePocket::create(); });
}  // namespace

GamePocket* GamePocket::create() { return createView<GamePocket>(); }

// The order of the arguments matters: the first node stands for the watering can, the second for
// the whistle. Each needs its own win, so both can show together.
std::vector<ObjectLayer::Rule> GamePocket::prizeRules(engine::Node* prize1, engine::Node* prize2) {
    return {{prize1, Show::VISIBLE, [] { return Story::done(ConditionId::FIRST_GAME_WON) && !Story::got(ItemId::EMPTY_WATERING_CAN); }},
            {prize2, Show::VISIBLE, [] { return Story::done(ConditionId::SECOND_GAME_WON) && !Story::got(ItemId::WHISTLE); }}};
}

bool GamePocket::init() {
    if (!initView(LAYER_NAME)) return false;
    auto* item1 = need<engine::Widget>("item1");
    auto* item2 = need<engine::Widget>("item2");
    setItemEvent(ItemId::EMPTY_WATERING_CAN, item1);
    setItemEvent(ItemId::WHISTLE, item2);
    addRules(prizeRules(item1, item2));
    return finishView("");
}
