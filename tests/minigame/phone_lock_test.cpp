// The phone's lock screen: its dots and their three states, the message line in both languages,
// the entry accepted 0.3 s after the last tap, and what it does once the phone is unlocked.
#include "PhoneFixture.h"
#include "MiniGame/PassCodeDisplay.h"
#include "engine/Text.h"

using namespace phone_test;

namespace {

constexpr int UNLOCKED = ConditionId::PHONE_UNLOCKED;

struct LockScreen : PhoneFixture {
    PassCodeDisplay* lock = nullptr;
    /// A lock screen on the held view, as the phone adds it.
    PassCodeDisplay* open() { return lock = addOverHolder<PassCodeDisplay>(); }
    engine::Widget* dot(int number) const { return lock->getDots().at(static_cast<size_t>(number - 1)); }
    /// "1" or "2" for the picture a dot shows, "0" for none, "?" for both.
    static std::string shown(engine::Widget* d) {
        bool one = d->getChildByName("1")->isVisible();
        bool two = d->getChildByName("2")->isVisible();
        return one && two ? "?" : one ? "1" : two ? "2" : "0";
    }
    std::string allShown() const {
        std::string out;
        for (engine::Widget* d : lock->getDots()) out += shown(d);
        return out;
    }
    /// Taps from the starting states (all 1) to the answer; the last tap is on dot 9.
    void enterAnswer() { enterPassCode(lock); }
};

}  // namespace

TEST_F(LockScreen, NineNumberedDotsShowTheirStatesUnderTheMessage) {
    PassCodeDisplay::currentScale = {1, 2, 0, 1, 2, 0, 1, 2, 0};
    open();
    ASSERT_EQ(lock->getDots().size(), 9u);
    for (int number = 1; number <= 9; ++number) {
        EXPECT_EQ(dot(number)->getName(), std::to_string(number));
        EXPECT_EQ(dot(number)->getTag(), number);
    }
    EXPECT_EQ(allShown(), "120120120");
    EXPECT_EQ(lock->getMessageLabel()->getString(), "It’s locked.");
    EXPECT_FALSE(driver.log().contains("PassCodeDisplay.csb has no"));
    EXPECT_FALSE(driver.log().contains("PassCodeDisplay: "));
    // The overlay covers the view: a tap beside the dots goes no further.
    driver.tapAt(engine::Vec2(30, 300));
    EXPECT_EQ(holder->closes, 0);
}

TEST_F(LockScreen, TheMessagesFollowTheDeviceLanguage) {
    const struct {
        const char* code;
        const char* locked;
        const char* wrong;
    } cases[] = {{"ja", "ロックされています", "パターンが一致しません"},
                 {"en", "It’s locked.", "not matched."},
                 {"ko", "It’s locked.", "not matched."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        engine::Device::setLanguageOverride(c.code);
        open();
        EXPECT_EQ(lock->getMessageLabel()->getString(), c.locked);
        lock->showErrorMessage();
        EXPECT_EQ(lock->getMessageLabel()->getString(), c.wrong);
        driver.advanceSeconds(1.7);
        EXPECT_EQ(lock->getMessageLabel()->getString(), c.locked);
        lock->removeFromParent();
    }
}

TEST_F(LockScreen, EachTapMovesADotOnThroughItsThreeStates) {
    open();
    const struct {
        float state;
        const char* shows;
    } steps[] = {{2, "2"}, {0, "0"}, {1, "1"}, {2, "2"}};
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i + 1);
        driver.tapNode(dot(5));
        EXPECT_EQ(PassCodeDisplay::currentScale[4], steps[i].state);
        EXPECT_EQ(shown(dot(5)), steps[i].shows);
        EXPECT_EQ(effectsAt(SoundManager::fileName::VANITY_BTN, 1.0f), i + 1);
    }
    EXPECT_EQ(allShown(), "111121111");
    EXPECT_FLOAT_EQ(lock->getIdleTimer(), 1.0f / 60);  // the last tap's lift reset it a frame ago
}

TEST_F(LockScreen, TheStatesOutliveTheScreenWithinARun) {
    open();
    driver.tapNode(dot(3));
    tapTimes(dot(7), 2);
    lock->removeFromParent();
    driver.advanceFrames(2);
    open();
    EXPECT_EQ(allShown(), "112111011");
    ProgressManager::getInstance()->resetAllData();  // a new game puts them back
    EXPECT_EQ(PassCodeDisplay::currentScale, PassCodeDisplay::DEFAULT_SCALE);
}

TEST_F(LockScreen, TheAnswerIsAccepted0_3sAfterTheLastTap) {
    open();
    enterAnswer();
    ASSERT_EQ(PassCodeDisplay::currentScale, PassCodeDisplay::CORRECT_SCALE);
    // The lift of the last tap was one frame ago; a further three taps on a dot bring it back to
    // the same state and start the wait again.
    driver.advanceSeconds(0.2);
    EXPECT_FALSE(isComplete(UNLOCKED));
    tapTimes(dot(1), 3);
    double lastTap = driver.time() - 1.0 / 60;
    at(lastTap + 0.27);
    EXPECT_FALSE(isComplete(UNLOCKED));
    at(lastTap + 0.31);
    EXPECT_TRUE(isComplete(UNLOCKED));
    EXPECT_EQ(effectsAt(SoundManager::fileName::CORRECT, 1.0f), 1u);
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    EXPECT_EQ(lock->getParent(), holder);
    at(lastTap + 1.28);
    EXPECT_EQ(lock->getParent(), holder);
    at(lastTap + 1.32);
    EXPECT_EQ(lock->getParent(), nullptr);  // the screen goes as its fade begins
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    driver.advanceSeconds(2);
    EXPECT_EQ(effectsAt(SoundManager::fileName::CORRECT, 1.0f), 1u);
    EXPECT_TRUE(savedComplete(UNLOCKED));  // the unlock is saved; the dots' states are not
}

TEST_F(LockScreen, AWrongEntryStaysLockedWithoutAnyDisplay) {
    open();
    tapTimes(dot(1), 1);
    tapTimes(dot(2), 2);
    driver.advanceSeconds(3);
    EXPECT_FALSE(isComplete(UNLOCKED));
    EXPECT_EQ(lock->getParent(), holder);
    EXPECT_EQ(lock->getMessageLabel()->getString(), "It’s locked.");
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    EXPECT_EQ(effectsAt(SoundManager::fileName::CORRECT, 1.0f), 0u);
}

TEST_F(LockScreen, OnceUnlockedTheDotsIgnoreTaps) {
    complete(UNLOCKED);
    open();
    tapTimes(dot(4), 2);
    EXPECT_EQ(PassCodeDisplay::currentScale, PassCodeDisplay::DEFAULT_SCALE);
    EXPECT_EQ(allShown(), "111111111");
    EXPECT_EQ(effectsAt(SoundManager::fileName::VANITY_BTN, 1.0f), 0u);
    // An answer already set is no second unlock either.
    PassCodeDisplay::currentScale = PassCodeDisplay::CORRECT_SCALE;
    driver.advanceSeconds(1);
    EXPECT_EQ(effectsAt(SoundManager::fileName::CORRECT, 1.0f), 0u);
    EXPECT_EQ(lock->getParent(), holder);
}

TEST_F(LockScreen, TheErrorDisplayFlashesTheRingsAndEnablesEveryDot) {
    open();
    dot(2)->setTouchEnabled(false);
    dot(6)->setTouchEnabled(false);
    EXPECT_EQ(lock->getPatternCount(), 2);
    lock->showErrorMessage();
    EXPECT_EQ(lock->getPatternCount(), 0);
    EXPECT_EQ(lock->getNextButton(), nullptr);  // no dot lies by the cleared touch point
    engine::Node* ring = dot(2)->getChildByName("ring");
    EXPECT_EQ(ring->getColor(), engine::Color3B::RED);
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    driver.advanceSeconds(0.15);
    EXPECT_LT(lock->getMessageLabel()->getOpacity(), 255);  // blinking
    driver.advanceSeconds(1.1);
    EXPECT_GT(ring->getOpacity(), 0);
    EXPECT_LT(ring->getOpacity(), 255);
    driver.advanceSeconds(0.35);  // 1.6 s
    EXPECT_EQ(ring->getOpacity(), 0);
    EXPECT_EQ(ring->getColor(), engine::Color3B(0, 161, 255));
    EXPECT_FLOAT_EQ(dot(2)->getChildByName("bar")->getScaleX(), 0.01f);
    EXPECT_EQ(lock->getMessageLabel()->getOpacity(), 255);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
}

TEST_F(LockScreen, AnglesOfThePatternBars) {
    const struct {
        engine::Vec2 a, b;
        float degrees;
    } cases[] = {{{1, 0}, {0, 0}, 180}, {{0, 1}, {0, 0}, 90}, {{-1, 0}, {0, 0}, 0},
                 {{0, -1}, {0, 0}, 270}, {{5, 5}, {4, 4}, 135}, {{300, 200}, {100, 200}, 180}};
    for (const auto& c : cases) {
        EXPECT_NEAR(PassCodeDisplay::getAngle(c.a, c.b), c.degrees, 1e-3) << c.a.x << "," << c.a.y;
    }
}

TEST_F(LockScreen, ClosingFadesTheScreenOut) {
    open();
    lock->close();
    driver.advanceSeconds(0.25);
    EXPECT_EQ(lock->getChildren().at(0)->getOpacity(), 0);
    EXPECT_EQ(dot(1)->getDisplayedOpacity(), 0);
}
