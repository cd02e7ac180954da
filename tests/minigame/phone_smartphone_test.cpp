// The in-game smartphone opened as a view: its status bar, its lock screen until the phone is
// unlocked, the two game icons, the password screen before the second game is installed, and the
// install animation that the accepted password plays.
#include "PhoneFixture.h"
#include "MiniGame/GameLayer.h"
#include "MiniGame/PassCodeDisplay.h"
#include "MiniGame/SmartPhoneLayer.h"
#include "MiniGame/StoreInput.h"
#include "engine/ImageView.h"
#include "engine/ProgressBar.h"
#include "engine/Text.h"

using namespace phone_test;

namespace {

constexpr int UNLOCKED = ConditionId::PHONE_UNLOCKED;
constexpr int ENTERED = ConditionId::STORE_APP_INSTALLED;

struct Phone : PhoneFixture {
    SmartPhoneLayer* phone = nullptr;
    SmartPhoneLayer* open() { return phone = push<SmartPhoneLayer>(); }
    StoreInput* passwordScreen() const { return passwordOn(phone); }
    engine::ImageView* label(engine::ImageView* icon) const { return icon->getChildByName<engine::ImageView>("label"); }
    engine::Text* percent() const { return phone->getInstallGauge()->getChildByName<engine::Text>("%"); }
    engine::ProgressBar* bar() const { return phone->getInstallGauge()->getChildByName<engine::ProgressBar>("gauge"); }
};

}  // namespace

TEST_F(Phone, OpensLockedWithItsStatusBarFadingIn) {
    open();
    ASSERT_NE(phone->getLockScreen(), nullptr);
    EXPECT_EQ(phone->getLockScreen()->getParent(), phone);
    ASSERT_NE(phone->getStatusBar(), nullptr);
    EXPECT_FLOAT_EQ(phone->getStatusBar()->getPositionY(), 736 - 30);
    EXPECT_LT(phone->getStatusBar()->getOpacity(), 255);
    driver.advanceSeconds(0.25);
    EXPECT_EQ(phone->getStatusBar()->getOpacity(), 255);
    EXPECT_EQ(phone->getDirectionList().size(), 1u);
    EXPECT_EQ(phone->getFirstGameIcon()->getName(), "icon2");
    EXPECT_EQ(phone->getSecondGameIcon()->getName(), "icon3");
    EXPECT_FALSE(phone->isSecondGameInstalled());
    EXPECT_FALSE(driver.log().contains("SmartPhoneLayer.csb has no"));
    EXPECT_FALSE(driver.log().contains("StatusBar.csb could not"));
    // The lock screen lies over the icons: a tap on one reaches nothing.
    driver.tapNode(phone->getSecondGameIcon());
    driver.tapNode(phone->getFirstGameIcon());
    EXPECT_EQ(passwordScreen(), nullptr);
    EXPECT_EQ(game->getCurrentObjectLayer(), phone);
}

TEST_F(Phone, TheGameTitlesAreEnglishPicturesOffJapaneseDevices) {
    const struct {
        const char* code;
        const char* first;
        float firstScale;
        const char* second;
        float secondScale;
    } cases[] = {{"en", "title_en_1.png", 0.44f, "title_en_2.png", 0.35f},
                 {"ko", "title_en_1.png", 0.44f, "title_en_2.png", 0.35f},
                 {"ja", "title_jp_1.png", 1.0f, "title_jp_2.png", 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        engine::Device::setLanguageOverride(c.code);
        open();
        EXPECT_EQ(label(phone->getFirstGameIcon())->getTextureFile(), c.first);
        EXPECT_FLOAT_EQ(label(phone->getFirstGameIcon())->getScale(), c.firstScale);
        EXPECT_EQ(label(phone->getSecondGameIcon())->getTextureFile(), c.second);
        EXPECT_FLOAT_EQ(label(phone->getSecondGameIcon())->getScale(), c.secondScale);
        game->removeObjectLayer();
        driver.advanceFrames(2);
    }
}

TEST_F(Phone, UnlockingOnTheLockScreenFreesTheIcons) {
    open();
    PassCodeDisplay* lock = phone->getLockScreen();
    enterPassCode(lock);
    driver.advanceSeconds(0.35);
    EXPECT_TRUE(isComplete(UNLOCKED));
    driver.advanceSeconds(1.1);
    EXPECT_EQ(lock->getParent(), nullptr);
    EXPECT_EQ(phone->getLockScreen(), lock);  // still held by the phone
    driver.tapNode(phone->getSecondGameIcon());
    ASSERT_NE(passwordScreen(), nullptr);
    EXPECT_EQ(game->getCurrentObjectLayer(), phone);  // over the phone, not on the stack
    // Touches on the unlocked phone no longer go anywhere.
    driver.tapAt(engine::Vec2(320, 300));
    EXPECT_EQ(phone->getTouchPoint(), engine::Vec2::ZERO);
}

TEST_F(Phone, AnUnlockedPhoneHasNoLockScreenAndItsIconsOpenWhatTheyShould) {
    complete(UNLOCKED);
    open();
    EXPECT_EQ(phone->getLockScreen(), nullptr);
    EXPECT_TRUE(childrenOfType<PassCodeDisplay>(phone).empty());
    // Before the install the second icon asks for the password.
    driver.tapNode(phone->getSecondGameIcon());
    StoreInput* input = passwordScreen();
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(game->getObjectLayers().size(), 3u);
    driver.tapAt(engine::Vec2(320, 260));  // beside the dials: the password screen goes
    EXPECT_EQ(passwordScreen(), nullptr);
    // The first icon opens the first game on the stack.
    driver.tapNode(phone->getFirstGameIcon());
    driver.advanceFrames(1);
    ASSERT_EQ(game->getObjectLayers().size(), 4u);
    EXPECT_EQ(openGame(), 1);
    game->removeObjectLayer();
    driver.advanceFrames(2);
    EXPECT_EQ(game->getCurrentObjectLayer(), phone);
    EXPECT_TRUE(phone->isVisible());
}

TEST_F(Phone, TheAcceptedPasswordInstallsTheSecondGame) {
    complete(UNLOCKED);
    open();
    driver.tapNode(phone->getSecondGameIcon());
    const double lastTap = enterPassword(passwordScreen());
    const double start = lastTap + 0.3 + 2.5;  // the password screen closes and the install starts
    engine::ImageView* icon = phone->getSecondGameIcon();
    at(start - 0.05);
    ASSERT_NE(passwordScreen(), nullptr);
    EXPECT_EQ(label(icon)->getOpacity(), 255);
    at(start + 0.05);
    EXPECT_EQ(passwordScreen(), nullptr);
    EXPECT_EQ(label(icon)->getOpacity(), 0);
    at(start + 0.55);
    EXPECT_EQ(icon->getColor(), engine::Color3B(128, 128, 128));
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    at(start + 0.75);
    EXPECT_FLOAT_EQ(icon->getScale(), 0.8f);
    EXPECT_EQ(phone->getInstallGauge()->getOpacity(), 0);
    // The gauge counts 1% to 100%, a step each 0.04 s from 1.2 s; it is gone from 5 s on.
    std::vector<std::string> shown;
    std::vector<double> when;  // seconds from the start at which each number showed
    double first = 0;
    while (driver.time() < start + 5.3) {
        driver.advanceFrames(1);
        if (!phone->getInstallGauge()->isVisible()) continue;
        if (driver.time() > start + 1.25) {
            EXPECT_EQ(phone->getInstallGauge()->getOpacity(), 255);
        }
        if (!percent()->getString().empty() && (shown.empty() || shown.back() != percent()->getString())) {
            if (shown.empty()) first = driver.time() - start;
            shown.push_back(percent()->getString());
            when.push_back(driver.time() - start);
            EXPECT_FLOAT_EQ(bar()->getPercent(), static_cast<float>(shown.size()));
        }
    }
    EXPECT_NEAR(first, 1.2, 0.02);
    ASSERT_GE(shown.size(), 90u);
    for (size_t k : {10u, 50u, 90u})
        EXPECT_NEAR(when[k - 1], 1.2 + 0.04 * static_cast<double>(k - 1), 0.02) << k << "% comes a step of 0.04 s after the one before";
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], std::to_string(i + 1) + "%");
    EXPECT_FALSE(phone->getInstallGauge()->isVisible());
    EXPECT_EQ(percent()->getString(), "100%");  // the last steps land after the gauge is gone
    EXPECT_FALSE(phone->isSecondGameInstalled());
    at(start + 5.5 + 0.05);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    at(start + 6.3);
    EXPECT_TRUE(phone->isSecondGameInstalled());
    EXPECT_EQ(icon->getOpacity(), 255);
    EXPECT_EQ(label(icon)->getOpacity(), 254);
    EXPECT_FLOAT_EQ(icon->getScale(), 0.8f);
    at(start + 9.8);  // the password screen's touch block is over
    driver.tapNode(icon);
    driver.advanceFrames(1);
    EXPECT_EQ(openGame(), 2);
    EXPECT_EQ(passwordScreen(), nullptr);
}

TEST_F(Phone, APasswordEnteredEarlierShowsTheGameInstalled) {
    complete(UNLOCKED);
    complete(ENTERED);
    open();
    EXPECT_TRUE(phone->isSecondGameInstalled());
    driver.advanceSeconds(7);
    EXPECT_EQ(label(phone->getSecondGameIcon())->getOpacity(), 255);  // no install animation
    driver.tapNode(phone->getSecondGameIcon());
    driver.advanceFrames(1);
    EXPECT_EQ(openGame(), 2);
}

TEST_F(Phone, TheBackButtonClosesThePhoneLockedOrNot) {
    for (bool unlocked : {false, true}) {
        SCOPED_TRACE(unlocked);
        if (unlocked) complete(UNLOCKED);
        open();
        driver.advanceSeconds(0.3);
        driver.tap("footer/back");
        driver.advanceFrames(2);
        EXPECT_EQ(game->getCurrentObjectLayer(), holder);
        EXPECT_TRUE(holder->isVisible());
    }
    EXPECT_FALSE(driver.log().contains("Assert failed"));
}
