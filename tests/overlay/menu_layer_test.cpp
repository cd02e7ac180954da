// The in-game menu as the player meets it: its look and flags while open, each button's action,
// the two questions (back to the title, start over) with Yes and No, its tag, and what its end
// gives back to the game.
#include "OverlayFixture.h"

#include <algorithm>

#include "Common/DataManager.h"
#include "Manager/Hint.h"
#include "Manager/SentenceManager.h"
#include "Manager/SoundManager.h"
#include "MiniGame/GameLayer.h"
#include "Overlay/HintViewLayer.h"
#include "Overlay/MenuLayer.h"
#include "Overlay/SettingLayer.h"
#include "Screen/FrameLayer.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/KeyValueStore.h"
#include "engine/Text.h"

using namespace overlay_test;

namespace {

struct Menu : OverlayFixture {
    MenuLayer* menu = nullptr;

    /// The menu as the inventory bar's menu button adds it.
    MenuLayer* openMenu() {
        menu = MenuLayer::create();
        screen()->addChild(menu);
        return menu;
    }
    FrameLayer* question() const { return onScreen<FrameLayer>(); }
    /// A player's tap on the button, whatever lies above it (the driver's tap would reach the top).
    void press(const std::string& name) { ASSERT_TRUE(tap("MenuLayer/" + name)); }
};

TEST_F(Menu, OpensDimmedAboveTheGameWithItsLabelsAndFlags) {
    settledGame();
    ASSERT_TRUE(MemoManager::getInstance()->enabled);
    openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getTag(), MenuLayer::SHOWN_TAG);
    EXPECT_TRUE(GameManager::getInstance()->isMenuLayer());
    EXPECT_FALSE(MemoManager::getInstance()->enabled);
    EXPECT_EQ(menu->getPositionY(), 124.5f);
    EXPECT_EQ(effects(SoundManager::fileName::YES_BTN), 1u);
    EXPECT_FALSE(driver->log().contains("MenuLayer.csb has no"));
    driver->advanceSeconds(0.25);
    EXPECT_GT(menu->getOpacity(), 0);
    EXPECT_LT(menu->getOpacity(), 204);
    driver->advanceSeconds(0.3);
    EXPECT_EQ(menu->getOpacity(), 204) << "the game behind is dimmed";
    EXPECT_FLOAT_EQ(menu->getButton("hint")->getPositionX(), MenuLayer::HINT_X);
    EXPECT_FLOAT_EQ(menu->getButton("line")->getPositionX(), MenuLayer::LINE_X);

    struct Label {
        const char* button;
        int sentence;
    };
    SentenceManager* sentences = SentenceManager::getInstance();
    for (const Label l : {Label{"close", 38}, Label{"back", 29}, Label{"hint", 32}, Label{"retry", 31},
                          Label{"setting", 30}, Label{"line", 52}}) {
        auto* text = dynamic_cast<engine::Text*>(menu->getButton(l.button)->getChildByName("label"));
        ASSERT_NE(text, nullptr) << l.button;
        EXPECT_EQ(text->getString(), sentences->getSentence(l.sentence)) << l.button;
        EXPECT_FALSE(text->getString().empty()) << l.button;
        EXPECT_EQ(text->getFontName(), sentences->getFontName()) << l.button;
    }
    // Nothing beneath the menu takes a tap, the bars below its box included.
    int touches = game->getTouchCount();
    driver->tapNode(game->getBackButton());
    driver->tapAt(engine::Vec2(320, 60));
    EXPECT_EQ(game->getTouchCount(), touches) << "taps are not counted while the menu is open";
    EXPECT_NE(onScreen<MenuLayer>(), nullptr);

    host->tablet = true;
    MenuLayer* second = MenuLayer::create();
    EXPECT_EQ(second->getPositionY(), 0) << "on a tablet it sits at the bottom";
}

// How the menu ends, and what each way leaves: the flags, the memo, its tag (asking for the ad
// panel only while 100), and where the player is.
TEST_F(Menu, EachWayOutLeavesTheFlagsTheMemoAndTheTagItShould) {
    struct Way {
        const char* name;
        std::vector<std::string> taps;
        int tag;                    // the menu's tag at its end
        SceneManager::SceneType at; // where the player is 3 s later
        bool memo;                  // memos allowed afterwards
    };
    const Way ways[] = {
        {"close", {"MenuLayer/close"}, MenuLayer::SHOWN_TAG, SceneManager::GAME, true},
        {"back, Yes", {"MenuLayer/back", "Yes"}, MenuLayer::LEFT_TAG, SceneManager::TITLE, false},
        {"start over, Yes", {"MenuLayer/retry", "Yes"}, MenuLayer::SHOWN_TAG, SceneManager::TITLE, false},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        restart("en");
        settledGame();
        openMenu();
        driver->advanceSeconds(0.6);
        int tagAtEnd = 0;
        menu->retain();
        for (const std::string& path : way.taps) ASSERT_TRUE(tap(path));
        tagAtEnd = menu->getTag();
        menu->release();
        driver->advanceSeconds(3);
        EXPECT_EQ(tagAtEnd, way.tag);
        EXPECT_EQ(SceneManager::getInstance()->getSceneType(), way.at);
        EXPECT_FALSE(GameManager::getInstance()->isMenuLayer());
        EXPECT_EQ(MemoManager::getInstance()->enabled, way.memo);
        EXPECT_EQ(countOnScreen<MenuLayer>(), 0);
    }
}

TEST_F(Menu, NoInEitherQuestionChangesNothing) {
    settledGame();
    complete(2011);
    openMenu();
    driver->advanceSeconds(0.6);
    for (const char* button : {"back", "retry"}) {
        SCOPED_TRACE(button);
        press(button);
        FrameLayer* dialog = question();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getLocalZOrder(), 100);
        int sentence = std::string(button) == "back" ? 8 : 13;
        EXPECT_EQ(dialog->getMessageText()->getString(), SentenceManager::getInstance()->getSentence(sentence));
        tap("No");
        driver->advanceSeconds(1.1);
        EXPECT_EQ(question(), nullptr);
        EXPECT_EQ(onScreen<MenuLayer>(), menu) << "the menu stays as it was";
        EXPECT_EQ(menu->getTag(), MenuLayer::SHOWN_TAG);
        EXPECT_FALSE(menu->isLeaving());
    }
    driver->advanceSeconds(3);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::GAME);
    EXPECT_TRUE(isComplete(2011)) << "nothing was reset";
}

TEST_F(Menu, BackToTheTitleKeepsTheGameAndStartingOverResetsIt) {
    struct Case {
        const char* button;
        bool reset;
    };
    for (const Case c : {Case{"back", false}, Case{"retry", true}}) {
        SCOPED_TRACE(c.button);
        restart("en");
        DataManager::getInstance()->saveTime(120);  // the play time of the game so far
        settledGame();
        complete(2011);
        driver->tapAt(engine::Vec2(320, 500));
        ASSERT_GT(game->getTouchCount(), 0);
        openMenu();
        driver->advanceSeconds(0.6);
        press(c.button);
        tap("Yes");
        EXPECT_TRUE(SoundManager::getInstance()->isFading()) << "the music fades out";
        driver->advanceSeconds(2.5);
        ASSERT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::TITLE);
        EXPECT_EQ(isComplete(2011), !c.reset);
        DataManager* data = DataManager::getInstance();
        if (c.reset) {
            EXPECT_EQ(data->getTime(), 0) << "the game scene's own save on leaving stored zeros";
            EXPECT_EQ(data->getTouchCount(), 0);
        } else {
            EXPECT_EQ(data->getTime(), 120);
            EXPECT_GT(data->getTouchCount(), 0);
        }
    }
}

// However often Yes (or any button) is tapped while the game fades out, the player leaves once:
// one new screen, one reset.
TEST_F(Menu, LeavingRunsOnceHoweverOftenItIsAskedFor) {
    for (const char* button : {"back", "retry"}) {
        SCOPED_TRACE(button);
        restart("en");
        settledGame();
        openMenu();
        driver->advanceSeconds(0.6);
        press(button);
        engine::Node* yes = driver->find("Yes");
        ASSERT_NE(yes, nullptr);
        engine::Vec2 at = engine::testing::Driver::worldCentre(yes);
        driver->tapAt(at);
        Tessel::Scene* title = SceneManager::getInstance()->currentScene;
        ASSERT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::TITLE);
        complete(2011);  // a change after the reset, which a second reset would undo
        // Taps all through the 2 s fade, on Yes and on the menu's own buttons.
        engine::Vec2 back = engine::testing::Driver::worldCentre(menu->getButton(button));
        engine::Vec2 retry = engine::testing::Driver::worldCentre(menu->getButton("retry"));
        for (int i = 0; i < 4; ++i) {
            driver->tapAt(at);
            driver->tapAt(back);
            driver->tapAt(retry);
            driver->advanceSeconds(0.2);
        }
        EXPECT_EQ(SceneManager::getInstance()->currentScene, title) << "no second screen was built";
        driver->advanceSeconds(1);
        EXPECT_FALSE(engine::Director::getInstance().isInTransition());
        EXPECT_EQ(SceneManager::getInstance()->currentScene, title);
        EXPECT_TRUE(isComplete(2011)) << "no second reset";
    }
}

// Opening the menu asks for the full-screen ad one time in five and for the panel ad the other
// times. On the game scene asking for the panel hides the native ad once more, which the ad
// service logs as -1, so a menu that asked for the full-screen ad logs two of them, not three.
TEST_F(Menu, OneOpeningInFiveAsksForTheFullScreenAd) {
    settledGame();
    constexpr int kOpenings = 2000;
    int fullScreen = 0;
    for (int i = 0; i < kOpenings; ++i) {
        driver->log().clear();
        MenuLayer* made = MenuLayer::create();
        ASSERT_NE(made, nullptr);
        const auto& lines = driver->log().lines();
        long hides = std::count(lines.begin(), lines.end(), std::string("-1"));
        // Two hides of the panel while the menu is built, and a third when it shows the panel.
        ASSERT_TRUE(hides == 2 || hides == 3) << hides << " at opening " << i;
        fullScreen += hides == 2;
        if (i % 100 == 99) driver->advanceFrames(1);  // the menus made so far go
    }
    // One in five of 2000 is 400; the bounds lie more than three standard deviations (18) away.
    EXPECT_GT(fullScreen, 340);
    EXPECT_LT(fullScreen, 460);
}

TEST_F(Menu, TheLinkButtonsOpenTheirPagesOutsideTheGame) {
    struct Link {
        const char* button;
        std::string url;
        bool sound;
    };
    const Link links[] = {{"otherApp", NativeLauncher::Url::ABOUT_AS, true},
                          {"share", NativeLauncher::Url::TWITTER, true},
                          {"review", NativeLauncher::Url::CATALOGUE[1], true},
                          {"aboutAs", NativeLauncher::Url::ABOUT_AS, true},
                          {"line", NativeLauncher::Url::ABOUT_AS, false}};
    settledGame();
    openMenu();
    driver->advanceSeconds(0.6);
    for (const Link& link : links) {
        SCOPED_TRACE(link.button);
        host->clear();
        engine::Audio::getInstance().clearCalls();
        press(link.button);
        ASSERT_EQ(host->count("jumpUrl"), 1u);
        EXPECT_EQ(host->last("jumpUrl")->args[0], link.url);
        EXPECT_EQ(effects(SoundManager::fileName::YES_BTN), link.sound ? 1u : 0u);
        EXPECT_NE(onScreen<MenuLayer>(), nullptr);
    }
    EXPECT_NE(NativeLauncher::Url::CATALOGUE[1], NativeLauncher::Url::MIRELLIN) << "another of the maker's titles";
}

TEST_F(Menu, TheButtonsAnswerWhileTapsAreIgnoredElsewhere) {
    settledGame();
    openMenu();
    driver->advanceSeconds(0.6);
    GameManager::isTouch = true;
    press("setting");
    EXPECT_NE(onScreen<SettingLayer>(), nullptr);
    tap("SettingLayer/close");
    EXPECT_NE(onScreen<SettingLayer>(), nullptr) << "the card itself does wait";
    GameManager::isTouch = false;
    tap("SettingLayer/close");
    GameManager::isTouch = true;
    press("close");
    EXPECT_EQ(countOnScreen<MenuLayer>(), 0);
    GameManager::isTouch = false;
}

TEST_F(Menu, TheHintButtonGivesTheCurrentHintOrTheMiniGamesOwn) {
    struct Arcade : GameLayer {
        int rewards = 0;
        static Arcade* create() { return engine::createAutoreleased<Arcade>(engine::Rect(0, 0, 640, 736)); }
        void incentive() override { ++rewards; }
    };
    settledGame();
    Arcade* arcade = Arcade::create();
    arcade->retain();  // read after it leaves the stack
    game->addObjectLayer(arcade);
    openMenu();
    driver->advanceSeconds(0.6);
    int hints = DataManager::getInstance()->getHintCount();
    press("hint");
    EXPECT_EQ(arcade->rewards, 1);
    EXPECT_EQ(countOnScreen<HintViewLayer>(), 0);
    EXPECT_EQ(DataManager::getInstance()->getHintCount(), hints);
    press("close");
    game->removeObjectLayer();
    driver->advanceSeconds(0.1);
    openMenu();
    driver->advanceSeconds(0.6);
    press("hint");
    EXPECT_EQ(arcade->rewards, 1);
    EXPECT_EQ(countOnScreen<HintViewLayer>(), 1);
    EXPECT_EQ(DataManager::getInstance()->getHintCount(), hints + 1);
    arcade->release();
}

TEST_F(Menu, HelpDoesNothing) {
    settledGame();
    openMenu();
    driver->advanceSeconds(0.6);
    engine::Button* help = menu->getButton("help");
    ASSERT_NE(help, nullptr);
    host->clear();
    engine::Audio::getInstance().clearCalls();
    driver->tapNode(help);
    EXPECT_EQ(host->count("jumpUrl"), 0u);
    EXPECT_EQ(effects(SoundManager::fileName::YES_BTN), 0u);
    EXPECT_EQ(question(), nullptr);
    EXPECT_EQ(onScreen<MenuLayer>(), menu);
}

}  // namespace
