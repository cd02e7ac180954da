// The spot under the tree: the snake's lunge on every tap while it is there (always back to the
// resting picture), the whistle, taking the vase and the ladder (with the inventory check), the
// second run's ladder, knock and hammer.
#include "RoomFixture.h"
#include "Manager/SoundManager.h"
#include "Room/Stepladder.h"
#include "Screen/FrameLayer.h"
#include "engine/ParticleSystem.h"

using namespace room_test;

namespace {

const engine::Vec2 kSnakeRest(305.5f, 490);

struct UnderTheTree : RoomFixture {
    void SetUp() override {
        RoomFixture::SetUp();
        play();
    }
    Stepladder* openTree() { return open(Stepladder::create()); }
    engine::Node* front() { return top()->getDirectionList().front(); }
    engine::Node* snake() { return find("@view/snake"); }
    /// Opacities of the ladder, the vase and the snake.
    std::vector<int> props() { return {opacity("@view/ladder"), opacity("@view/pot"), opacity("@view/snake")}; }
};

TEST_F(UnderTheTree, WhileTheSnakeIsThereEveryTapIsALungeThatLeavesThePictureAsItWas) {
    openTree();
    engine::Vec2 rest = front()->getPosition();
    float scale = front()->getScale();
    ASSERT_EQ(snake()->getPosition(), kSnakeRest);
    for (int lunge = 0; lunge < 2; ++lunge) {
        clock();
        tap("@view/touch");
        EXPECT_TRUE(blocked());
        EXPECT_TRUE(buttonsHidden());
        at(2.05);
        EXPECT_NEAR(front()->getScale(), 2.5f, 0.01f);
        EXPECT_NEAR(front()->getPositionY(), rest.y - 30, 0.5f);
        EXPECT_EQ(snake()->getPosition(), kSnakeRest);
        at(2.75);
        EXPECT_NEAR(snake()->getPositionY(), kSnakeRest.y + 100, 0.5f);
        at(3.65);
        EXPECT_GT(front()->getScale(), 2);
        at(3.75);
        EXPECT_FLOAT_EQ(front()->getScale(), scale);
        EXPECT_EQ(front()->getPosition(), rest);
        EXPECT_EQ(snake()->getPosition(), kSnakeRest);
        // The tap at the block's last moment is swallowed; the first one after it lunges again.
        at(3.95);
        tap("@view/touch");
        EXPECT_FLOAT_EQ(front()->getScale(), scale);
        at(4.05);
        EXPECT_FALSE(blocked());
        EXPECT_FALSE(buttonsHidden());
        EXPECT_EQ(props(), std::vector<int>({255, 255, 255}));
    }
    EXPECT_FALSE(got(1022));
    EXPECT_FALSE(got(1019));
}

// A tap that gets through while the picture is zoomed (the shared input block lifted early by
// something else) starts no second lunge: the lunge holds the view's target until its own end,
// so the picture and the snake come back to rest when the first lunge ends and stay there. (That
// a second zoom would still end at rest is the view base's, tested with it.)
TEST_F(UnderTheTree, ATapThatGetsThroughWhileZoomedStartsNoSecondLunge) {
    openTree();
    engine::Vec2 rest = front()->getPosition();
    float scale = front()->getScale();
    tap("@view/touch");
    clock();
    at(3.0);
    ASSERT_GT(front()->getScale(), 2);
    GameManager::getInstance()->endIgnoringInteractionEvents();
    ASSERT_FALSE(blocked());
    tap("@view/touch");
    // A second lunge would be zooming again by now, 1.5 s after the tap.
    for (double t : {3.75, 4.5, 6.0, 7.5}) {
        at(t);
        EXPECT_FLOAT_EQ(front()->getScale(), scale) << "at " << t;
        EXPECT_EQ(front()->getPosition(), rest) << "at " << t;
        EXPECT_EQ(snake()->getPosition(), kSnakeRest) << "at " << t;
    }
    // Once the lunge is over the next tap lunges again.
    tap("@view/touch");
    driver.advanceSeconds(1.5);
    EXPECT_GT(front()->getScale(), scale);
}

TEST_F(UnderTheTree, TheWhistleDrivesTheSnakeOff) {
    openTree();
    hold(1030);
    ASSERT_TRUE(select(1030));
    auto* notes = dynamic_cast<engine::ParticleSystem*>(find("@view/onpu"));
    ASSERT_NE(notes, nullptr);
    EXPECT_FALSE(notes->isActive());
    clock();
    tap("@view/touch");
    EXPECT_TRUE(blocked());
    EXPECT_TRUE(buttonsHidden());
    at(0.95);
    EXPECT_FALSE(used(1030));
    EXPECT_EQ(effects(SoundManager::fileName::RECORDER), 0u);
    at(1.05);
    EXPECT_EQ(opacity("@view/whistle"), 255);
    EXPECT_TRUE(used(1030));
    EXPECT_TRUE(notes->isActive());
    EXPECT_EQ(effects(SoundManager::fileName::RECORDER), 1u);
    at(2.55);
    EXPECT_EQ(effects(SoundManager::fileName::RECORDER), 2u);
    at(3.55);
    EXPECT_NEAR(snake()->getPositionY(), kSnakeRest.y + 100, 0.5f);
    at(4.05);
    EXPECT_FALSE(notes->isActive());
    at(5.05);
    EXPECT_EQ(opacity("@view/whistle"), 0);
    EXPECT_EQ(opacity("@view/snake"), 255);
    EXPECT_EQ(effects(SoundManager::fileName::POWER_DOWN), 0u);
    at(5.55);
    EXPECT_EQ(effects(SoundManager::fileName::POWER_DOWN), 1u);
    at(5.95);
    EXPECT_TRUE(blocked());
    EXPECT_TRUE(visible("@view/object"));
    back();
    EXPECT_EQ(topName(), "Stepladder");
    at(6.05);
    EXPECT_FALSE(blocked());
    EXPECT_EQ(opacity("@view/snake"), 0);
    EXPECT_FALSE(visible("@view/object"));
    // Reopened, the spot shows no snake.
    leave();
    openTree();
    EXPECT_EQ(props(), std::vector<int>({255, 255, 0}));
    EXPECT_FALSE(visible("@view/object"));
}

TEST_F(UnderTheTree, WithTheSnakeGoneTapsTakeTheVaseThenTheLadderThenNothing) {
    markUsed(1030);
    openTree();
    clock();
    tap("@view/touch");
    EXPECT_TRUE(blocked());
    EXPECT_FALSE(buttonsHidden());
    back();  // shown, but the block takes the tap
    EXPECT_EQ(topName(), "Stepladder");
    at(0.15);
    EXPECT_FALSE(got(1022));
    at(0.3);
    EXPECT_TRUE(got(1022));
    EXPECT_EQ(props(), std::vector<int>({255, 0, 0}));
    EXPECT_FALSE(blocked());
    closeItemView();
    tap("@view/touch");
    driver.advanceSeconds(0.3);
    EXPECT_TRUE(got(1019));
    EXPECT_FALSE(got(1042));
    EXPECT_EQ(props(), std::vector<int>({0, 0, 0}));
    closeItemView();
    size_t knocks = effects(SoundManager::fileName::KNOCK2);
    tap("@view/touch");
    driver.advanceSeconds(0.5);
    EXPECT_FALSE(blocked());
    EXPECT_EQ(effects(SoundManager::fileName::KNOCK2), knocks);
    EXPECT_EQ(props(), std::vector<int>({0, 0, 0}));
}

// The vase and the ladder go into the inventory as any pick-up does: with twelve items held the
// warning shows and nothing changes; once a slot is free the same tap takes it.
TEST_F(UnderTheTree, AFullInventoryTakesNeitherTheVaseNorTheLadder) {
    for (bool vaseTaken : {false, true}) {
        int wanted = vaseTaken ? 1019 : 1022;
        markUsed(1030);
        if (vaseTaken) markGot(1022);
        openTree();
        for (int id = 1001; id <= 1012; ++id) hold(id);
        std::vector<int> before = props();
        tap("@view/touch");
        driver.advanceSeconds(0.5);
        EXPECT_FALSE(got(wanted)) << wanted;
        EXPECT_EQ(props(), before) << wanted;
        std::vector<FrameLayer*> dialogs = childrenOfType<FrameLayer>(game);
        EXPECT_EQ(dialogs.size(), 1u) << wanted;
        for (FrameLayer* dialog : dialogs) dialog->close();
        driver.advanceSeconds(0.5);
        ItemManager::getInstance()->removeItem(1001);
        tap("@view/touch");
        driver.advanceSeconds(0.5);
        EXPECT_TRUE(got(wanted)) << wanted;
        // Back to an empty bar for the next case.
        closeItemView();
        leave();
        for (int id : {1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, wanted})
            ItemManager::getInstance()->removeItem(id);
        driver.advanceSeconds(0.5);
        ASSERT_EQ(ItemManager::getInstance()->getCurrentItemCount(), 0);
    }
}

// Which ladder is taken is decided when its fade ends, not when the view opened.
TEST_F(UnderTheTree, TheLadderTakenIsTheOneOfTheMomentItIsTaken) {
    markUsed(1030);
    markGot(1022);
    openTree();
    clock();
    tap("@view/touch");
    at(0.1);
    complete(2002);
    at(0.3);
    EXPECT_TRUE(got(1042));
    EXPECT_FALSE(got(1019));
}

TEST_F(UnderTheTree, InTheSecondRunTheLadderIsTakenAndTheVaseOnlyKnocks) {
    markUsed(1030);
    markGot(1022);
    markGot(1019);
    complete(2002);
    openTree();
    EXPECT_EQ(props(), std::vector<int>({255, 255, 0}));
    tap("@view/touch");
    driver.advanceSeconds(0.3);
    EXPECT_TRUE(got(1042));
    closeItemView();
    EXPECT_EQ(props(), std::vector<int>({0, 255, 0}));
    size_t knocks = effects(SoundManager::fileName::KNOCK2);
    clock();
    tap("@view/touch");
    EXPECT_FALSE(blocked());
    EXPECT_EQ(effects(SoundManager::fileName::KNOCK2), knocks + 1);
    at(0.25);
    EXPECT_EQ(effects(SoundManager::fileName::KNOCK2), knocks + 2);
    // The vase takes no tap for 0.5 s after a knock.
    at(0.45);
    tap("@view/touch");
    at(0.5);
    EXPECT_EQ(effects(SoundManager::fileName::KNOCK2), knocks + 2);
    at(0.55);
    tap("@view/touch");
    EXPECT_EQ(effects(SoundManager::fileName::KNOCK2), knocks + 3);
    EXPECT_EQ(props(), std::vector<int>({0, 255, 0}));
    EXPECT_FALSE(used(1041));
}

TEST_F(UnderTheTree, TheHammerSmashesTheVase) {
    markUsed(1030);
    markGot(1022);
    markGot(1019);
    complete(2002);
    openTree();
    hold(1041);
    ASSERT_TRUE(select(1041));
    auto* pieces = dynamic_cast<engine::ParticleSystem*>(find("@view/particle"));
    ASSERT_NE(pieces, nullptr);
    EXPECT_FALSE(pieces->isActive());
    clock();
    tap("@view/touch");
    EXPECT_TRUE(blocked());
    EXPECT_TRUE(buttonsHidden());
    at(0.55);
    EXPECT_EQ(opacity("@view/hammer"), 255);
    at(0.95);
    EXPECT_EQ(opacity("@view/pot"), 255);
    EXPECT_FALSE(used(1041));
    at(1.05);
    // Gone at once, while the hammer is still shown.
    EXPECT_EQ(opacity("@view/pot"), 0);
    EXPECT_EQ(opacity("@view/hammer"), 255);
    EXPECT_TRUE(used(1041));
    EXPECT_TRUE(pieces->isActive());
    EXPECT_EQ(effects(SoundManager::fileName::BREAK_VASE), 1u);
    at(1.95);
    EXPECT_TRUE(blocked());
    back();
    EXPECT_EQ(topName(), "Stepladder");
    at(2.05);
    EXPECT_FALSE(blocked());
    EXPECT_EQ(opacity("@view/hammer"), 0);
    leave();
    openTree();
    EXPECT_EQ(opacity("@view/pot"), 0);
}

// The whistle and the hammer are taken over the target whatever the picture shows.
TEST_F(UnderTheTree, TheHammerIsAcceptedWhateverTheVaseShows) {
    markUsed(1030);
    markGot(1022);
    openTree();
    ASSERT_EQ(opacity("@view/pot"), 0);
    hold(1041);
    ASSERT_TRUE(select(1041));
    tap("@view/touch");
    driver.advanceSeconds(1.1);
    EXPECT_TRUE(used(1041));
    EXPECT_EQ(effects(SoundManager::fileName::BREAK_VASE), 1u);
}

}  // namespace
