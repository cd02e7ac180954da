/*
 * Takes either coin at the slot and plays its drop before leaving. The drop target passes the coin
 * to insert, whose action sequence ends in close, which plays the sound and goes back.
 */
#include "Room/GameCoinInsert.h"

#include "Manager/SoundManager.h"
#include "Room/ArcadeScreens.h"
#include "engine/Action.h"

const std::string GameCoinInsert::LAYER_NAME = "GameCoinInsert.csb";

namespace {
const ObjectLayer::Registration registration("GameCoinInsert", GameCoinInsert::LAYER_NAME,
                                             [] { return GameCoinInsert::create(); });
}  // namespace

GameCoinInsert* GameCoinInsert::create() { return createView<GameCoinInsert>(); }

bool GameCoinInsert::init() {
    if (!initView(LAYER_NAME)) return false;
    gold = need<engine::Widget>("gold");
    silver = need<engine::Widget>("silver");
    setItemTarget(need<engine::Widget>("touch"),
                  {{{ItemId::GOLD_COIN, ItemId::SILVER_COIN}, [this](ItemManager::ItemType coin) { insert(coin); }}});
    return finishView("GameCoinInsert");
}

void GameCoinInsert::insert(ItemManager::ItemType coin) {
    // The block has no steps of its own; it outlasts the 2 s sequence and the 0.5 s of closeAfter,
    // 2.5 s in all.
    runTimeline(3.0f, {});
    engine::Widget* picture = coin == ItemId::GOLD_COIN ? gold : silver;
    // Fade 0.5 s, shrink 1 s to a fifth of full size, then rest 0.5 s.
    picture->runAction(engine::Sequence::create(
        {engine::FadeIn::create(0.5f), engine::EaseIn::create(engine::ScaleTo::create(1.0f, 0.2f), 2),
         engine::DelayTime::create(0.5f), engine::CallFunc::create([this] { close(); })}));
}

void GameCoinInsert::close() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::INSERT_COIN, 0.7f);
    closeAfter(0.5f);
}
