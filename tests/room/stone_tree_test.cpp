// The stone tree: three strikes of the pickaxe in the order of the stones, each 1.5 s under a
// block; the carrot freed by the third; the stones kept across reopening; refusals; a strike
// past the third; the carrot under the stones; the carrot with a full inventory.
#include "RoomFixture.h"
#include "Manager/SoundManager.h"
#include "Room/StoneTree.h"
#include "Screen/FrameLayer.h"
#include "engine/ParticleSystem.h"

using namespace room_test;

namespace {

struct StoneTreeView : RoomFixture {
    void SetUp() override {
        RoomFixture::SetUp();
        play();
    }
    StoneTree* openStones() { return open(StoneTree::create()); }
    engine::Node* node(const std::string& name) { return find("@view/" + name); }
    /// Opacities of the stones "1", "2", "3".
    std::vector<int> stones() { return {opacity("@view/1"), opacity("@view/2"), opacity("@view/3")}; }
    static size_t picks() { return effects(SoundManager::fileName::PICKEL); }
};

TEST_F(StoneTreeView, ThreeStrikesBreakTheStonesInOrderEachUnderItsBlock) {
    openStones();
    hold(1038);
    ASSERT_TRUE(select(1038));
    EXPECT_EQ(stones(), std::vector<int>({255, 255, 255}));
    EXPECT_EQ(opacity("@view/pickel"), 0);
    auto* dust = dynamic_cast<engine::ParticleSystem*>(node("particle"));
    ASSERT_NE(dust, nullptr);
    EXPECT_FALSE(dust->isActive());
    for (int strike = 1; strike <= 3; ++strike) {
        clock();
        ASSERT_TRUE(tap("@view/touch")) << strike;
        EXPECT_EQ(StoneTree::breakCount, strike);
        EXPECT_EQ(picks(), static_cast<size_t>(strike));
        EXPECT_TRUE(blocked());
        EXPECT_TRUE(buttonsHidden());
        EXPECT_TRUE(dust->isActive());
        EXPECT_EQ(opacity("@view/pickel"), 255);
        EXPECT_EQ(node("pickel")->getPosition(), node(std::to_string(strike))->getPosition()) << strike;
        at(1.05);
        std::vector<int> expected;
        for (int s = 1; s <= 3; ++s) expected.push_back(s <= strike ? 0 : 255);
        EXPECT_EQ(stones(), expected) << strike;
        EXPECT_EQ(used(1038), strike == 3);
        // The last moment of the block swallows a tap; the first after it is taken.
        at(1.45);
        tap("@view/touch");
        EXPECT_EQ(StoneTree::breakCount, strike);
        at(1.55);
        EXPECT_FALSE(blocked());
        EXPECT_FALSE(buttonsHidden());
        EXPECT_EQ(opacity("@view/pickel"), 0);
        EXPECT_EQ(visible("@view/touch"), strike < 3);
    }
    EXPECT_EQ(picks(), 3u);
    // The pickaxe is gone from the bar, the carrot lies free and is taken.
    EXPECT_EQ(game->getItemListLayer()->getCurrentItemType(), 0);
    ASSERT_TRUE(visible("@view/carrot"));
    tap("@view/carrot");
    driver.advanceSeconds(0.3);
    EXPECT_TRUE(got(1032));
}

TEST_F(StoneTreeView, BrokenStonesStayAcrossReopeningAndTheLastStrikeFreesTheCarrot) {
    hold(1038);
    ASSERT_TRUE(select(1038));  // it stays selected across the views
    for (int strike = 0; strike < 2; ++strike) {
        openStones();
        tap("@view/touch");
        driver.advanceSeconds(1.6);
        back();
        driver.advanceSeconds(0.2);
    }
    EXPECT_EQ(topName(), "HomeLayer");
    openStones();
    EXPECT_EQ(stones(), std::vector<int>({0, 0, 255}));
    // Two strikes leave the carrot under the last stone.
    EXPECT_FALSE(visible("@view/carrot"));
    EXPECT_TRUE(visible("@view/touch"));
    tap("@view/touch");
    driver.advanceSeconds(1.6);
    back();
    driver.advanceSeconds(0.2);
    openStones();
    EXPECT_EQ(stones(), std::vector<int>({0, 0, 0}));
    EXPECT_TRUE(visible("@view/carrot"));
    EXPECT_FALSE(visible("@view/touch"));
    tap("@view/carrot");
    driver.advanceSeconds(0.3);
    closeItemView();
    back();
    driver.advanceSeconds(0.2);
    openStones();
    EXPECT_FALSE(visible("@view/carrot"));
    EXPECT_EQ(stones(), std::vector<int>({0, 0, 0}));
}

TEST_F(StoneTreeView, OnlyThePickaxeOverTheStonesStrikes) {
    struct Case {
        const char* name;
        int selected;  // 0: nothing selected
        bool dropOffTarget;
    };
    const Case cases[] = {
        {"no item", 0, false},
        {"another item", 1032, false},
        {"the pickaxe dropped beside the stones", 1038, true},
    };
    for (const Case& c : cases) {
        StoneTree* view = openStones();
        ItemManager::getInstance()->resetCurrentItemType();
        if (c.selected) {
            hold(c.selected);
            ASSERT_TRUE(select(c.selected)) << c.name;
        }
        if (c.dropOffTarget) {
            game->getItemListLayer()->touchInProgress = true;
            GameManager::getInstance()->setLastTouchPoint(engine::Vec2(600, 1100));
            EXPECT_FALSE(view->canMix()) << c.name;
            game->getItemListLayer()->touchInProgress = false;
        } else {
            tap("@view/touch");
        }
        EXPECT_EQ(StoneTree::breakCount, 0) << c.name;
        EXPECT_EQ(picks(), 0u) << c.name;
        EXPECT_FALSE(blocked()) << c.name;
        EXPECT_EQ(stones(), std::vector<int>({255, 255, 255})) << c.name;
        back();
        driver.advanceSeconds(0.2);
    }
}

// The counter can stand at 3 with the pickaxe still held only through outside changes; a
// strike then has no stone left to break and does nothing.
TEST_F(StoneTreeView, AStrikePastTheThirdStoneDoesNothing) {
    StoneTree::breakCount = 3;
    StoneTree* view = openStones();
    EXPECT_EQ(stones(), std::vector<int>({0, 0, 0}));
    hold(1038);
    ASSERT_TRUE(select(1038));
    EXPECT_FALSE(view->canMix());
    tap("@view/touch");
    EXPECT_EQ(StoneTree::breakCount, 3);
    EXPECT_EQ(picks(), 0u);
    EXPECT_FALSE(used(1038));
    EXPECT_FALSE(blocked());
    EXPECT_TRUE(driver.log().assertions().empty());
}

// The first strike shows the carrot, but the stones and the target over them still cover it.
TEST_F(StoneTreeView, TheCarrotUnderTheStonesCannotBeTaken) {
    openStones();
    hold(1038);
    ASSERT_TRUE(select(1038));
    tap("@view/touch");
    driver.advanceSeconds(1.6);
    ItemManager::getInstance()->resetCurrentItemType();
    EXPECT_TRUE(visible("@view/carrot"));
    tap("@view/carrot");
    driver.advanceSeconds(0.5);
    EXPECT_FALSE(got(1032));
    EXPECT_EQ(StoneTree::breakCount, 1);
}

TEST_F(StoneTreeView, TheFreedCarrotNeedsRoomInTheInventory) {
    markUsed(1038);
    openStones();
    for (int id = 1001; id <= 1012; ++id) hold(id);
    ASSERT_TRUE(visible("@view/carrot"));
    tap("@view/carrot");
    driver.advanceSeconds(0.3);
    EXPECT_FALSE(got(1032));
    EXPECT_TRUE(visible("@view/carrot"));
    std::vector<FrameLayer*> dialogs = childrenOfType<FrameLayer>(game);
    ASSERT_EQ(dialogs.size(), 1u);
    dialogs.front()->close();
    driver.advanceSeconds(0.5);
    // One item used up elsewhere makes room.
    ItemManager::getInstance()->removeItem(1001);
    tap("@view/carrot");
    driver.advanceSeconds(0.3);
    EXPECT_TRUE(got(1032));
}

}  // namespace
