// The leaf heap and the apple tree: the tongs pick the sweet potato out of the heap in 2 s, the
// bow shoots the swinging apple down and the tree goes back to the field by itself; neither
// takes another item, and neither starts its use twice.
#include "RoomFixture.h"
#include "Room/AppleTree.h"
#include "Room/Leaves.h"
#include "engine/ParticleSystem.h"

using namespace room_test;

namespace {

using ItemId::TONGS;
using ItemId::SWEET_POTATO;
using ItemId::BOW_WITH_ARROW;
using ItemId::APPLE;

struct Corners : RoomFixture {
    void SetUp() override {
        RoomFixture::SetUp();
        play();
    }
};

TEST_F(Corners, TheTongsPickTheSweetPotatoOutOfTheHeap) {
    ObjectLayer* heap = open(Leaves::create());
    EXPECT_TRUE(shows(heap, "item"));
    EXPECT_TRUE(shows(heap, "particle"));
    use(TONGS, "@view/touch");
    clock();
    EXPECT_TRUE(blocked());
    EXPECT_TRUE(buttonsHidden());
    at(0.45);
    EXPECT_EQ(effects(SoundManager::fileName::DECORATION), 0u);
    at(0.55);
    EXPECT_EQ(effects(SoundManager::fileName::DECORATION), 1u);
    at(1.05);
    EXPECT_EQ(opacity("@view/action"), 255);
    at(1.95);
    EXPECT_FALSE(used(TONGS));
    EXPECT_FALSE(got(SWEET_POTATO));
    EXPECT_TRUE(shows(heap, "item"));
    at(2.05);
    EXPECT_TRUE(used(TONGS));
    EXPECT_TRUE(got(SWEET_POTATO));
    EXPECT_FALSE(shows(heap, "item"));
    EXPECT_FALSE(blocked());
    EXPECT_TRUE(nodeAs<engine::ParticleSystem>(heap, "particle")->isActive());  // the glint runs on until the heap is opened again
    at(2.3);
    EXPECT_EQ(opacity("@view/action"), 0);
    closeItemView();
    goBack();
    ObjectLayer* again = open(Leaves::create());
    EXPECT_FALSE(shows(again, "item"));
    EXPECT_FALSE(shows(again, "particle"));
    EXPECT_EQ(nodeOf(again, "action")->getOpacity(), 0);  // as the scene file has it
}

TEST_F(Corners, TheHeapAndTheTreeTakeNoOtherItem) {
    struct Case {
        const char* name;
        std::function<ObjectLayer*()> make;
        int item;  // 0: nothing selected
    };
    const Case cases[] = {
        {"heap, nothing", [] { return Leaves::create(); }, 0},
        {"heap, the bow", [] { return Leaves::create(); }, BOW_WITH_ARROW},
        {"tree, nothing", [] { return AppleTree::create(); }, 0},
        {"tree, the tongs", [] { return AppleTree::create(); }, TONGS},
    };
    for (const Case& c : cases) {
        ObjectLayer* view = open(c.make());
        tapWith(c.item, "@view/touch");
        driver.advanceSeconds(2.5);
        EXPECT_EQ(top(), view) << c.name;
        EXPECT_FALSE(blocked()) << c.name;
        if (c.item) {
            EXPECT_FALSE(used(c.item)) << c.name;
        }
        EXPECT_EQ(effects(SoundManager::fileName::DECORATION), 0u) << c.name;
        EXPECT_EQ(effects(SoundManager::fileName::INK), 0u) << c.name;
        goBack();
    }
}

TEST_F(Corners, TheAppleSwingsUntilTheBowShootsItDown) {
    ObjectLayer* tree = open(AppleTree::create());
    engine::Node* apple = nodeOf(tree, "apple");
    driver.advanceSeconds(1.0);
    EXPECT_NEAR(apple->getRotation(), -30, 0.5f);
    driver.advanceSeconds(1.0);
    EXPECT_NEAR(apple->getRotation(), 30, 0.5f);
    use(BOW_WITH_ARROW, "@view/touch");
    clock();
    EXPECT_EQ(apple->getRotation(), 0.0f);
    EXPECT_EQ(effects(SoundManager::fileName::INK), 1u);
    EXPECT_TRUE(blocked());
    at(0.3);
    EXPECT_EQ(apple->getRotation(), 0.0f);
    at(0.55);
    EXPECT_EQ(opacity("@view/arrow"), 255);
    at(1.45);
    EXPECT_EQ(top(), tree);
    EXPECT_FALSE(used(BOW_WITH_ARROW));
    at(1.55);
    EXPECT_EQ(topName(), "HomeLayer");
    EXPECT_TRUE(used(BOW_WITH_ARROW));
    EXPECT_TRUE(got(APPLE));
    EXPECT_FALSE(blocked());
}

// A use whose item stays selected through its animation starts once, even if the input block
// is lifted early (as a drop's shorter block can do) and the player taps again, or, with the bars
// back as well, drops the item again.
TEST_F(Corners, ASecondTapOrDropDuringTheUseChangesNothing) {
    struct Case {
        const char* name;
        std::function<ObjectLayer*()> make;
        int item;
        const char* sound;
        bool drop;
    };
    const Case cases[] = {
        {"tongs, tap", [] { return Leaves::create(); }, TONGS, SoundManager::fileName::DECORATION, false},
        {"tongs, drop", [] { return Leaves::create(); }, TONGS, SoundManager::fileName::DECORATION, true},
        {"bow, tap", [] { return AppleTree::create(); }, BOW_WITH_ARROW, SoundManager::fileName::INK, false},
    };
    for (const Case& c : cases) {
        newGame();
        play();
        open(c.make());
        use(c.item, "@view/touch");
        driver.advanceSeconds(0.6);
        GameManager::getInstance()->endIgnoringInteractionEvents();
        ASSERT_FALSE(blocked()) << c.name;
        ASSERT_EQ(ItemManager::getInstance()->getCurrentItemType(), c.item) << c.name;
        if (c.drop) {
            GameManager::getInstance()->showButtons();
            ASSERT_TRUE(driver.drag("@items/#" + std::to_string(c.item), "@view/touch")) << c.name;
        } else {
            tap("@view/touch");
        }
        driver.advanceSeconds(3);
        EXPECT_EQ(effects(c.sound), 1u) << c.name;
        EXPECT_TRUE(used(c.item)) << c.name;
        EXPECT_EQ(stackSize(), c.item == BOW_WITH_ARROW ? 1u : 2u) << c.name;  // the tree went back once
        closeItemView();
    }
}

}  // namespace
