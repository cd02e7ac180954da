// The store's password screen: seven letter dials, the entry accepted 0.3 s after the last tap,
// the background tap, the game scene's touch while an entry waits, and the screen once the
// password is in.
#include "PhoneFixture.h"
#include "MiniGame/StoreInput.h"
#include "engine/Button.h"
#include "engine/Text.h"

using namespace phone_test;

namespace {

constexpr int ENTERED = ConditionId::STORE_APP_INSTALLED;
const engine::Color4B RED(255, 0, 0, 255);

struct PasswordScreen : PhoneFixture {
    StoreInput* input = nullptr;
    StoreInput* open() { return input = addOverHolder<StoreInput>(); }
    engine::Button* dial(int number) const { return input->getDials().at(static_cast<size_t>(number - 1)); }
    std::string letters() const {
        std::string out;
        for (engine::Button* d : input->getDials()) out += d->getTitleText();
        return out;
    }
    std::string message() const { return input->getAlartLabel()->getString(); }
    /// The taps from "Screen!" to the answer, dial by dial, the last on dial 7.
    void enterAnswer() { enterPassword(input); }
    bool sceneTouchTaken() const { return !game->getBackButton()->isTouchEnabled() && game->getBlockPanel()->isTouchEnabled(); }
};

}  // namespace

TEST_F(PasswordScreen, OpensOnTheLettersAsTheyStandWithTheDefaultMessage) {
    open();
    EXPECT_EQ(letters(), "Screen!");
    const int places[] = {0, 0, 0, 0, 0, 3, 0};  // dial 6 starts on its second "n"
    for (int number = 1; number <= 7; ++number) {
        EXPECT_EQ(dial(number)->getTag(), places[number - 1]) << number;
        EXPECT_TRUE(dial(number)->isTouchEnabled()) << number;
    }
    EXPECT_EQ(message(), "You need the password\n\nto get this app.");
    EXPECT_EQ(input->getAlartLabel()->getTextColor(), engine::Color4B::BLACK);
    EXPECT_FALSE(driver.log().contains("StoreInput.csb has no"));
    EXPECT_FALSE(sceneTouchTaken());
}

TEST_F(PasswordScreen, TheMessagesFollowTheDeviceLanguage) {
    const struct {
        const char* code;
        const char* prompt;
        const char* wrong;
        const char* install;
    } cases[] = {{"ja", "このアプリを入手するには\n\nパスワードが必要です", "パスワードが違います", "インストールを開始します"},
                 {"en", "You need the password\n\nto get this app.", "Incorrect.", "Start installation."},
                 {"zh", "You need the password\n\nto get this app.", "Incorrect.", "Start installation."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        engine::Device::setLanguageOverride(c.code);
        open();
        EXPECT_EQ(message(), c.prompt);
        input->showErrorMessage();
        driver.advanceSeconds(0.25);
        EXPECT_EQ(message(), c.wrong);
        driver.advanceSeconds(1.3);
        EXPECT_EQ(message(), c.prompt);
        input->showInstallMessage();
        EXPECT_EQ(message(), c.install);
        input->removeFromParent();
        driver.advanceSeconds(10);
    }
}

TEST_F(PasswordScreen, EachDialTurnsThroughItsOwnLetters) {
    open();
    const struct {
        int dial;
        const char* letters;  // after each of five taps
    } cases[] = {{1, "MIXBS"}, {2, "tryic"}, {3, "ausqr"}, {4, "badse"}, {5, "tuive"}, {6, "knepn"}, {7, "yzmt!"}};
    size_t taps = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dial);
        for (int i = 0; i < 5; ++i) {
            driver.tapNode(dial(c.dial));
            std::string expected(1, c.letters[i]);
            EXPECT_EQ(dial(c.dial)->getTitleText(), expected);
            EXPECT_EQ(StoreInput::currentPassword[static_cast<size_t>(c.dial - 1)], expected);
            EXPECT_EQ(effectsAt(SoundManager::fileName::VANITY_BTN, 1.0f), ++taps);
        }
    }
    EXPECT_EQ(letters(), "Screen!");  // five taps bring every dial back
}

TEST_F(PasswordScreen, TheLettersOutliveTheScreenWithinARun) {
    open();
    tapTimes(dial(3), 2);
    driver.tapNode(dial(7));
    input->removeFromParent();
    driver.advanceFrames(2);
    open();
    EXPECT_EQ(letters(), "Scueeny");
    EXPECT_EQ(dial(3)->getTag(), 2);
    ProgressManager::getInstance()->resetAllData();  // a new game puts them back
    EXPECT_EQ(StoreInput::currentPassword, StoreInput::DEFAULT_PASSWORDS);
}

TEST_F(PasswordScreen, TheAnswerIsAccepted0_3sAfterTheLastTapAndTheScreenClosesItself) {
    open();
    enterAnswer();
    ASSERT_EQ(StoreInput::currentPassword, StoreInput::CORRECT_PASSWORDS);
    double lastTap = driver.time() - 1.0 / 60;
    // While it waits the scene's back button is off and the block panel swallows the view area, so
    // a tap on a dial goes nowhere.
    EXPECT_TRUE(sceneTouchTaken());
    at(lastTap + 0.1);
    driver.tapNode(dial(1));
    EXPECT_EQ(dial(1)->getTitleText(), "S");
    at(lastTap + 0.27);
    EXPECT_FALSE(isComplete(ENTERED));
    at(lastTap + 0.31);
    EXPECT_TRUE(isComplete(ENTERED));
    EXPECT_FALSE(sceneTouchTaken());
    EXPECT_EQ(message(), "Start installation.");
    EXPECT_EQ(input->getAlartLabel()->getTextColor(), RED);
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    EXPECT_EQ(blocks(game), 2);  // the shared 1 s block and the 9.5 s one
    EXPECT_EQ(holder->loads, 0);
    at(lastTap + 0.3 + 2.45);
    EXPECT_EQ(input->getParent(), holder);
    at(lastTap + 0.3 + 2.55);
    EXPECT_EQ(input->getParent(), nullptr);
    EXPECT_EQ(holder->loads, 1);  // the views beneath are refreshed
    EXPECT_EQ(blocks(game), 1);
    at(lastTap + 0.3 + 9.55);
    EXPECT_EQ(blocks(game), 0);
    EXPECT_TRUE(savedComplete(ENTERED));  // the password is saved; the letters are not
}

TEST_F(PasswordScreen, ATapBesideTheDialsLeavesWithoutACheck) {
    open();
    tapTimes(dial(2), 3);
    driver.advanceSeconds(0.1);
    driver.tapAt(engine::Vec2(320, 260));  // the darkened view outside the password panel
    EXPECT_EQ(input->getParent(), nullptr);
    driver.advanceSeconds(1);
    EXPECT_FALSE(isComplete(ENTERED));
    EXPECT_EQ(holder->loads, 0);
    EXPECT_FALSE(sceneTouchTaken());
    EXPECT_EQ(game->getCurrentObjectLayer(), holder);
}

TEST_F(PasswordScreen, LeavingWhileAnAnswerWaitsGivesTheGameSceneItsTouchBack) {
    // The view that holds the screen goes (the game pops it) between the matching tap and the check.
    open();
    enterAnswer();
    ASSERT_TRUE(sceneTouchTaken());
    game->removeObjectLayer();
    driver.advanceFrames(2);
    EXPECT_EQ(game->getObjectLayers().size(), 1u);
    EXPECT_FALSE(sceneTouchTaken());
    EXPECT_FALSE(isComplete(ENTERED));
    // The back button answers again: nothing is stuck.
    EXPECT_TRUE(game->getBackButton()->isTouchEnabled());
    EXPECT_FALSE(game->getBlockPanel()->isTouchEnabled());
}

TEST_F(PasswordScreen, OnceThePasswordIsInTheDialsShowTheAnswerAndTakeNoTap) {
    complete(ENTERED);
    open();
    EXPECT_EQ(letters(), "Student");
    for (engine::Button* d : input->getDials()) EXPECT_FALSE(d->isTouchEnabled());
    StoreInput::currentPassword = StoreInput::CORRECT_PASSWORDS;  // even with the answer set
    driver.tapNode(dial(2));
    driver.advanceSeconds(3);
    EXPECT_EQ(effectsAt(SoundManager::fileName::VANITY_BTN, 1.0f), 0u);
    EXPECT_EQ(message(), "You need the password\n\nto get this app.");
    EXPECT_EQ(input->getParent(), holder);
    EXPECT_FALSE(sceneTouchTaken());
    EXPECT_EQ(blocks(game), 0);
}

TEST_F(PasswordScreen, TheErrorDisplayTurnsRedBlinksAndComesBack) {
    open();
    input->showErrorMessage();
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    driver.advanceSeconds(0.15);
    EXPECT_EQ(message(), "You need the password\n\nto get this app.");
    driver.advanceSeconds(0.1);
    EXPECT_EQ(message(), "Incorrect.");
    EXPECT_EQ(input->getAlartLabel()->getTextColor(), RED);
    driver.advanceSeconds(0.1);
    EXPECT_LT(input->getAlartLabel()->getOpacity(), 255);
    driver.advanceSeconds(1.2);  // 1.55 s
    EXPECT_EQ(message(), "You need the password\n\nto get this app.");
    EXPECT_EQ(input->getAlartLabel()->getTextColor(), engine::Color4B::BLACK);
    EXPECT_EQ(input->getAlartLabel()->getOpacity(), 255);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
}
