// The post box's two code locks: the first (PostInput) compares the last five presses of its
// three buttons, the second (PostInput2) three digit dials; when each takes its answer, how a
// solved lock opens the box on the way back, what is refused, and the tablet layout. (Which lock a
// tap on the box asks for is in the containers' table.)
#include "RoomFixture.h"
#include "Room/Post.h"
#include "Room/PostInput.h"
#include "Room/PostInput2.h"
#include "engine/Button.h"
#include "engine/ImageView.h"

using namespace room_test;

namespace {

struct PostBox : RoomFixture {
    void SetUp() override {
        RoomFixture::SetUp();
        play();
    }
    /// The post box, and the lock a tap on it asks for.
    ObjectLayer* openLock() {
        open(Post::create());
        tap("@view/touch");
        driver.advanceFrames(1);
        return top();
    }
    /// Presses the buttons, one a frame apart.
    void press(const std::vector<int>& buttons) {
        for (int b : buttons) tap("@view/" + std::to_string(b));
    }
    /// The three dials' digits; "?" for a dial that is not there (the lock is not on top).
    std::string dials() {
        std::string shown;
        for (int i = 1; i <= 3; ++i) {
            auto* dial = dynamic_cast<engine::Button*>(find("@view/" + std::to_string(i)));
            shown += dial ? dial->getTitleText() : "?";
        }
        return shown;
    }
    /// Turns each dial up to the digits.
    void dial(const std::vector<int>& digits) {
        for (size_t i = 0; i < digits.size(); ++i)
            for (int taps = 0; taps < 10 && PostInput2::currentPasswords[i] != digits[i]; ++taps)
                tap("@view/" + std::to_string(i + 1));
    }
};

TEST_F(PostBox, TheLastFivePressesOpenTheFirstLockAndTheBoxWithIt) {
    auto* lock = dynamic_cast<PostInput*>(openLock());
    ASSERT_NE(lock, nullptr);
    ObjectLayer* post = game->getObjectLayers().at(1);
    EXPECT_EQ(lock->getEntered(), std::vector<int>(5, 0));
    engine::Audio::getInstance().clearCalls();
    // Presses before the answer drop out of the window.
    press({2, 2, 3});
    press(PostInput::CORRECT_ARRAY);
    EXPECT_EQ(lock->getEntered(), PostInput::CORRECT_ARRAY);
    EXPECT_EQ(effects(SoundManager::fileName::VANITY_BTN), 8u);
    clock();
    at(0.25);
    EXPECT_FALSE(isComplete(2017));
    EXPECT_FALSE(game->getBackButton()->isTouchEnabled());
    tap("@view/3");  // lands on the block panel: the standing answer keeps
    EXPECT_EQ(lock->getEntered(), PostInput::CORRECT_ARRAY);
    at(0.35);
    EXPECT_TRUE(isComplete(2017));
    EXPECT_FALSE(isComplete(2018));
    EXPECT_EQ(effects(SoundManager::fileName::CORRECT), 1u);
    EXPECT_TRUE(game->getBackButton()->isTouchEnabled());
    // 1 s after the answer is taken the lock goes back to the box.
    while (top() != post && driver.time() - t0 < 2) driver.advanceFrames(1);
    ASSERT_EQ(top(), post);
    EXPECT_NEAR(driver.time() - t0, 1.3, 0.05);
    EXPECT_TRUE(isComplete(2018));
    EXPECT_FALSE(isComplete(2108));
    clock();
    at(0.9);
    EXPECT_FALSE(shows(post, "open"));
    at(1.05);
    EXPECT_TRUE(shows(post, "open"));
    EXPECT_FALSE(shows(post, "touch"));
    EXPECT_TRUE(shows(post, "spray"));
    EXPECT_FALSE(shows(post, "basket"));  // the basket is there only in the second run
    EXPECT_EQ(effects(SoundManager::fileName::OPEN_RANGE), 1u);
}

TEST_F(PostBox, TheFirstLockForgetsItsPressesWithItsViewAndWantsThemInOrder) {
    const std::vector<int>& answer = PostInput::CORRECT_ARRAY;
    // The answer split across two openings is not taken.
    auto* lock = dynamic_cast<PostInput*>(openLock());
    press({answer[0], answer[1], answer[2]});
    goBack();
    lock = dynamic_cast<PostInput*>(openLock());
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->getEntered(), std::vector<int>(5, 0));
    press({answer[3], answer[4]});
    driver.advanceSeconds(1);
    EXPECT_FALSE(isComplete(2017));
    // The answer's buttons in another order are not taken either.
    std::vector<int> reversed(answer.rbegin(), answer.rend());
    ASSERT_NE(reversed, answer);
    press(reversed);
    driver.advanceSeconds(1);
    EXPECT_FALSE(isComplete(2017));
    EXPECT_TRUE(game->getBackButton()->isTouchEnabled());
    EXPECT_EQ(topName(), "PostInput");
}

TEST_F(PostBox, TheSecondLocksDialsTurnUpAndWrapAndKeepTheirDigitsForTheRun) {
    complete(2002);
    complete(2017);
    complete(2018);
    ASSERT_EQ(openLock()->getTypeName(), "PostInput2");
    EXPECT_EQ(dials(), "000");
    for (int i = 0; i < 9; ++i) tap("@view/1");
    EXPECT_EQ(dials(), "900");
    tap("@view/1");
    tap("@view/2");
    EXPECT_EQ(dials(), "010");
    EXPECT_EQ(PostInput2::currentPasswords, (std::vector<int>{0, 1, 0}));
    tap("@view/3");
    goBack();
    openLock();
    EXPECT_EQ(dials(), "011");
    goBack();
    for (bool newGame : {true, false}) {
        PostInput2::currentPasswords = {4, 4, 4};
        if (newGame)
            ProgressManager::getInstance()->resetAllData();
        else
            ProgressManager::getInstance()->resetGingerBread();
        EXPECT_EQ(PostInput2::currentPasswords, PostInput2::DEFAULT_PASSWORDS) << newGame;
    }
}

TEST_F(PostBox, TheSecondLockTakesItsDigitsAThirdOfASecondAfterTheLastTurn) {
    complete(2002);
    complete(2017);
    complete(2018);
    openLock();
    ObjectLayer* post = game->getObjectLayers().at(1);
    dial(PostInput2::CORRECT_PASSWORDS);
    clock();
    at(0.25);
    EXPECT_FALSE(isComplete(2107));
    at(0.35);
    EXPECT_TRUE(isComplete(2107));
    at(1.45);
    ASSERT_EQ(top(), post);
    EXPECT_TRUE(isComplete(2108));
    driver.advanceSeconds(1.05);
    EXPECT_TRUE(shows(post, "open"));
    EXPECT_TRUE(shows(post, "spray"));
    EXPECT_TRUE(shows(post, "basket"));
    // Solved, the dials take no turn any more.
    tap("@view/touch");
    EXPECT_EQ(top(), post);
    PostInput2* lock = PostInput2::create();
    open(lock);
    engine::Audio::getInstance().clearCalls();
    tap("@view/1");
    EXPECT_EQ(dials(), "725");
    EXPECT_EQ(effects(SoundManager::fileName::VANITY_BTN), 0u);
}

TEST_F(PostBox, ASolvedFirstLockTakesNoPresses) {
    complete(2017);
    auto* lock = PostInput::create();
    open(lock);
    engine::Audio::getInstance().clearCalls();
    press({3, 1, 2});
    EXPECT_EQ(lock->getEntered(), std::vector<int>(5, 0));
    EXPECT_EQ(effects(SoundManager::fileName::VANITY_BTN), 0u);
}

TEST_F(PostBox, OnATabletBothLocksSitHigherWithTheFirstLocksLowerBar) {
    for (bool tablet : {false, true}) {
        host->tablet = tablet;
        for (ObjectLayer* lock : {static_cast<ObjectLayer*>(PostInput::create()), static_cast<ObjectLayer*>(PostInput2::create())}) {
            ASSERT_NE(lock, nullptr);
            auto* bottom = nodeAs<engine::ImageView>(lock, "object_bottom");
            ASSERT_NE(bottom, nullptr);
            EXPECT_FLOAT_EQ(lock->getPositionY(), tablet ? 70 : 0) << lock->getTypeName();
            // Both carry the first lock's title, so both show its pictures.
            EXPECT_EQ(bottom->getTextureFile(), "PostInput 4.jpg") << lock->getTypeName();
        }
        EXPECT_FLOAT_EQ(Post::create()->getPositionY(), 0);
    }
}

}  // namespace
