#pragma once
// The arcade machine's view that holds one mini-game: item type 2 the street-tile maze
// (SecondGameLayer), any other value the traffic-light path game (FirstGameLayer). It passes the
// game scene's raw touches (only those with 200 < y < 936 begin), the physics contacts and the
// hint requests on to its game. While it exists the inventory shows no item buttons and memos do
// not open; closing it switches back to the game music and, while a won prize waits in the
// machine's outlet, plays the vending machine.
//
// Leaving the game scene with a frame open (the menu's way back to the title or a new game)
// destroys the frame with the old scene: it then gives the item buttons and memos back only when
// the scene it hid them on is still the current one.
#include <string>
#include "Manager/MiniGameFrame.h"
#include "Screen/ObjectLayer.h"

class ItemListLayer;
class MiniGameLayer;
namespace engine { class PhysicsContact; }

class GameLayer : public ObjectLayer, public MiniGameFrame {
public:
    static const std::string LAYER_NAME;
    /// The nodes the frame looks up in its file (checked by the scene lint).
    static const std::vector<std::string> SCENE_NODES;

    /// The frame with the game of the item type; null when it cannot be made.
    static GameLayer* createWithItemType(int itemType);
    /// The frame of the traffic-light game.
    static GameLayer* create() { return createWithItemType(1); }
    /// Hides the item buttons and switches memos off.
    GameLayer();
    ~GameLayer() override;
    bool initWithItemType(int itemType);
    std::string getTypeName() const override { return "GameLayer"; }

    void touch(const engine::Vec2& p) override;
    void touchMoved(const engine::Vec2& p) override;
    void touchEnded(const engine::Vec2& p) override;
    void loadLayer() override {}
    void close(std::function<void()> callback) override;

    /// A physics contact that began, for the game the frame holds. The scene service ignores the
    /// result.
    bool onContactBegin(engine::PhysicsContact& contact) override;
    /// A hint (the menu's, or the reward of a video), for the game the frame holds.
    void incentive() override;

    /// A test entry, not reachable by a player: wins the level of the game the frame holds (see
    /// MiniGameLayer::winCurrentLevel). False when there is nothing to win.
    bool winCurrentLevel();

    int getItemType() const { return itemType; }
    MiniGameLayer* getMiniGame() const { return miniGame; }

private:
    int itemType = 0;
    MiniGameLayer* miniGame = nullptr;
    // The bar whose item buttons the frame hid, held so that it can be told apart from the bar of
    // a later scene.
    ItemListLayer* hiddenBar = nullptr;
};
