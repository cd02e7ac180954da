#pragma once
// The arcade machine's coin slot: the gold or the silver coin from the inventory goes in (it is
// used at once), sinks into the slot, and the view goes back by itself to the front panel, where
// the coin's screen is then unlocked.
#include <string>
#include "Screen/ObjectLayer.h"

class GameCoinInsert : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static GameCoinInsert* create();
    bool init() override;
    std::string getTypeName() const override { return "GameCoinInsert"; }
    /// The coin drops with its sound, and 0.5 s later the view goes back.
    void close();
    using ObjectLayer::close;

private:
    /// The coin shows over the slot, shrinks into it over 1 s and the view closes at 2 s, under a
    /// 3 s block.
    void insert(ItemManager::ItemType coin);
    engine::Widget* gold = nullptr;
    engine::Widget* silver = nullptr;
};
