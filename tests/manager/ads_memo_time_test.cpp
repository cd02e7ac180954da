// The rewarded video paths, panels, the memo's enabling, the time service and the preloader.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include "ManagerFixture.h"
#include "MiniGame/GameLayer.h"
#include "Overlay/MemoLayer.h"
#include "Overlay/MenuLayer.h"
#include "Screen/BaseLayer.h"
#include "Screen/FrameLayer.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Text.h"
#include "engine/TextureCache.h"

using namespace manager_test;

namespace {

// Adds a dialog lookup to the game scene with its test button, so a test can check both what is on
// screen and whether a tap reaches the game. The memo tests use it under another name.
struct AdFixture : GameButtonFixture {
    // Looks through the direct children of the game scene and returns the first frame layer, or
    // null when none is up. A frame layer nested deeper is not found.
    FrameLayer* dialog() const {
        for (engine::Node* child : game->getChildren())
            if (auto* f = dynamic_cast<FrameLayer*>(child)) return f;
        return nullptr;
    }
};

TEST_F(AdFixture, AReadyVideoIsShownWithMusicPausedAndTouchesBlocked) {
    // The host's answer has to be set before showMovie(), which chooses between the video and the
    // error dialog by it.
    host->rewardedVideoLoaded = true;
    SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME, 0.5f);
    double start = driver.time();
    AdManager::getInstance()->showMovie();
    EXPECT_EQ(host->count("showRewardedVideoAd"), 1u);
    EXPECT_FALSE(engine::Audio::getInstance().isMusicPlaying()) << "paused for the video";
    EXPECT_FALSE(tapGetsThrough());
    // The tap above has already used two frames. at() takes an absolute time, so this checkpoint
    // still lies 1.05 s after the call and not 1.05 s after the tap.
    at(start + 1.05);
    EXPECT_TRUE(tapGetsThrough());
    // Runs past the moment, about 1.2 s after the call, when the error dialog would appear if the
    // video were missing.
    driver.advanceSeconds(2);
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(AdFixture, NoVideoShowsTheErrorDialogLaterAndAsksAgain) {
    host->rewardedVideoLoaded = false;
    double start = driver.time();
    AdManager::getInstance()->showMovie();
    EXPECT_EQ(host->count("showRewardedVideoAd"), 0u);
    EXPECT_EQ(host->count("isLoadedRewardedVideoAd"), 1u);
    struct Step { double t; bool dialog; bool blocked; };
    // The 1.5 s block goes on its own; the dialog stays modal after it.
    for (Step s : {Step{0.5, false, true}, Step{1.15, false, true}, Step{1.25, true, true},
                   Step{1.45, true, true}, Step{1.55, true, false}}) {
        // The steps bracket two events: the dialog comes between 1.15 s and 1.25 s, and the block
        // goes between 1.45 s and 1.55 s. At 1.25 s and 1.45 s both are up together.
        at(start + s.t);
        EXPECT_EQ(dialog() != nullptr, s.dialog) << s.t;
        // The dialog does not count as a block here, since countBlocks() takes 2000 x 2000 base
        // layers alone. That is why the last step can expect a dialog and no block.
        EXPECT_EQ(countBlocks(game) == 1, s.blocked) << s.t;
    }
    FrameLayer* warning = dialog();
    ASSERT_NE(warning, nullptr);
    // The search starts at the dialog, so a node called "text" elsewhere on the screen cannot be
    // picked up by mistake.
    auto* message = dynamic_cast<engine::Text*>(driver.findByName("text", warning));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getString(), "English no video");
    EXPECT_TRUE(warning->yesButton->isVisible()) << "one button";
    EXPECT_FALSE(warning->noButton->isVisible());
    EXPECT_FALSE(tapGetsThrough()) << "the dialog is modal";
    // A real tap closes the dialog, and with it goes the last thing that kept taps from the
    // button.
    driver.tapNode(warning->yesButton);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(tapGetsThrough());
}

TEST_F(AdFixture, PanelsAreHiddenOnlyOnTheGameScene) {
    AdManager* ads = AdManager::getInstance();
    // The panel call is seen through the "-1" it leaves in the log. Counting from a starting value
    // keeps lines logged earlier out of the result.
    size_t before = driver.log().count("-1");
    ads->showPanelView();
    EXPECT_EQ(driver.log().count("-1"), before + 1);
    show(SceneManager::TITLE);
    ads->showPanelView();
    show(SceneManager::CLEAR);
    ads->showPanelView();
    EXPECT_EQ(driver.log().count("-1"), before + 1) << "nothing on the title or clear screen";
    // Nothing is expected of this call except that it returns. The flag below is checked by
    // setting it and reading it back.
    ads->showIntersAd(100, true);
    ads->setFlg(true);
    EXPECT_TRUE(ads->getFlg());
}

TEST_F(AdFixture, ListenerCallbacksPauseAndResumeTheEngine) {
    AdManager* ads = AdManager::getInstance();
    SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME, 0.5f);
    // The music is started and then paused by hand, so the later check that it plays can hold only
    // if one of the callbacks has resumed it.
    SoundManager::getInstance()->pauseMusic();
    ads->startPlaying("app", "network");
    EXPECT_TRUE(engine::Director::getInstance().isPaused());
    EXPECT_TRUE(driver.log().contains("Reward 再生開始(network)"));
    ads->finishedPlaying("app");
    EXPECT_FALSE(engine::Director::getInstance().isPaused());
    // finishedPlaying() has just resumed the engine, so a second start is needed to pause it again
    // before the failure path is tried.
    ads->startPlaying("app", "network");
    ads->failedPlaying("app");
    EXPECT_FALSE(engine::Director::getInstance().isPaused());
    EXPECT_TRUE(engine::Audio::getInstance().isMusicPlaying()) << "a failed video resumes the music";
    ads->prepareSuccess("app");
    ads->adClose("app");
    EXPECT_TRUE(driver.log().contains("Reward 準備完了"));
    EXPECT_TRUE(driver.log().contains("Reward 動画を閉じた"));
}

TEST_F(AdFixture, TheLauncherCarriesCallsToTheHost) {
    NativeLauncher::push(10, "金貨を探そう", 0);
    ASSERT_NE(host->last("push"), nullptr);
    // The host receives the message first and then "8" and "1", not the 10 and 0 passed in.
    // cancel() below deletes by the same "1".
    EXPECT_EQ(host->last("push")->args, (std::vector<std::string>{"金貨を探そう", "8", "1"}));
    NativeLauncher::cancel();
    EXPECT_EQ(host->last("deletePush")->args[0], "1");
    NativeLauncher::showFooterBanner();
    NativeLauncher::showHeaderBanner();
    // Both show calls reach the host as hide calls, one for the footer and one for the header.
    EXPECT_EQ(host->count("hideFooterBanner"), 1u) << "banners stay hidden";
    EXPECT_EQ(host->count("hideHeaderBanner"), 1u);
    // With 0 none of the twenty calls gets to the host and with 100 all of them do. Repeating them
    // keeps a decision made by chance from passing on one lucky result.
    for (int i = 0; i < 20; ++i) NativeLauncher::showIntersAd(0);
    EXPECT_EQ(host->count("showIntersAd"), 0u);
    for (int i = 0; i < 20; ++i) NativeLauncher::showIntersAd(100);
    EXPECT_EQ(host->count("showIntersAd"), 20u);
    host->frameOutHeight = 42;
    EXPECT_EQ(NativeLauncher::getFrameOutHeight(), 42.0f);
    host->rewardedVideoFinished = true;
    // The host says true beforehand, so the false read back shows that the launcher's setter took
    // effect.
    NativeLauncher::setRewardedVideoAdFlg(false);
    EXPECT_FALSE(NativeLauncher::isFinishRewardedVideoAd());
    NativeLauncher::setHost(nullptr);
    // The launcher was given ownership of the host, so the fixture's raw pointer must not be used
    // once the host is replaced. Clearing it also lets the null check in showGame() work.
    host = nullptr;
    EXPECT_FALSE(NativeLauncher::isTablet());
    EXPECT_EQ(NativeLauncher::getFrameOutHeight(), 0.0f);
    NativeLauncher::vibration();  // without a host nothing happens
}

using MemoFixture = AdFixture;

TEST_F(MemoFixture, TheMemoOpensOnlyWhileEnabled) {
    MemoManager* memo = MemoManager::getInstance();
    // showGame() leaves the memo disabled, so the first show() must add nothing.
    EXPECT_FALSE(memo->enabled);
    memo->show();
    EXPECT_EQ(countOfType<MemoLayer>(game), 0);
    memo->enabled = true;
    memo->show();
    ASSERT_EQ(countOfType<MemoLayer>(game), 1);
    auto* layer = static_cast<MemoLayer*>(game->getChildByName("MemoLayer"));
    EXPECT_EQ(layer->getLocalZOrder(), 200);
    // The overlay is hidden but stays a child of the scene. The next show() has to find and reveal
    // it; a second overlay would raise the count to 2.
    layer->setVisible(false);
    memo->show();
    EXPECT_EQ(countOfType<MemoLayer>(game), 1) << "the overlay is reused";
    EXPECT_TRUE(layer->isVisible());
    driver.advanceSeconds(0.35);
    EXPECT_EQ(layer->getPositionX(), 0) << "it slid in again";
}

TEST_F(MemoFixture, MenuAndMiniGameSwitchTheMemoOff) {
    MemoManager* memo = MemoManager::getInstance();
    memo->enabled = true;
    {
        MenuLayer* menu = MenuLayer::create();
        game->addChild(menu);
        EXPECT_TRUE(GameManager::getInstance()->isMenuLayer());
        // The memo is still enabled here, so it is the open menu that makes show() do nothing.
        memo->show();
        EXPECT_EQ(countOfType<MemoLayer>(game), 0) << "no memo over the menu";
        menu->removeFromParent();
        // A frame is run between removing the menu and reading its flag, so the flag need not
        // clear within the removal call itself.
        driver.advanceFrames(1);
        EXPECT_FALSE(GameManager::getInstance()->isMenuLayer());
        memo->show();
        EXPECT_EQ(countOfType<MemoLayer>(game), 1) << "after the menu closes it opens";
    }
    // Takes away the overlay opened after the menu closed. If it stayed, the count of 0 expected
    // over the mini game could not hold.
    game->removeChildByName("MemoLayer");
    GameLayer* arcade = GameLayer::create();
    game->addObjectLayer(arcade);
    memo->show();
    EXPECT_EQ(countOfType<MemoLayer>(game), 0);
    game->removeObjectLayer();
    driver.advanceFrames(1);
    EXPECT_TRUE(memo->enabled);
    show(SceneManager::TITLE);
    EXPECT_FALSE(memo->enabled) << "the title screen switches memos off";
}

// Pins the process to one time zone so that the expected local times hold on every machine, and
// restores the old setting afterwards.
struct TimeFixture : ManagerFixture {
    std::string oldTz;
    // Tells an unset TZ from an empty one. Both leave oldTz empty, but they must be restored
    // differently.
    bool hadTz = false;
    void SetUp() override {
        ManagerFixture::SetUp();
        if (const char* tz = std::getenv("TZ")) { oldTz = tz; hadTz = true; }
        // In a POSIX zone string the offset is what is added to local time to get UTC, so -9 means
        // nine hours ahead. The final 1 overwrites an existing value, and tzset() makes the C
        // library read it.
        setenv("TZ", "JST-9", 1);  // nine hours ahead of UTC, no summer time
        tzset();
    }
    void TearDown() override {
        if (hadTz) setenv("TZ", oldTz.c_str(), 1); else unsetenv("TZ");
        tzset();
        ManagerFixture::TearDown();
    }
};

TEST_F(TimeFixture, FormatsInTheLocalZone) {
    TimeManager* time = TimeManager::getInstance();
    EXPECT_TRUE(driver.log().contains("現在 "));
    EXPECT_TRUE(driver.log().contains("リリース日 2019/09/18 12:10:14"));
    // 1568776214 is 03:10:14 UTC on 18 September 2019, and nine hours more give 12:10:14. The 3 in
    // the cell format fits that day, a Wednesday, counted from Sunday as 0.
    EXPECT_EQ(time->toString(1568776214), "2019/09/18 12:10:14");
    EXPECT_EQ(time->toString(1568776214, TimeManager::formatList::DATETIME), "12:10");
    EXPECT_EQ(time->toString(1568776214, TimeManager::formatList::DATETIMECELL), "09/18(3)");
    EXPECT_EQ(time->toString(1568776214, TimeManager::formatList::TALKLISTCELL), "09月18日 12:10:14");
    EXPECT_EQ(time->toUnixTime("2020/02/12 12:00:00", TimeManager::formatList::DEFALUT), 1581476400);
    // Text that cannot be parsed gives 0, the same value as the start of 1970 in UTC, so a caller
    // cannot tell the two apart.
    EXPECT_EQ(time->toUnixTime("not a date", TimeManager::formatList::DEFALUT), 0);
    long now = time->getCurrentTimeForInteger();
    // These checks read the real clock, not the simulated one. Two seconds of tolerance cover a
    // second ticking over between the two reads.
    EXPECT_NEAR(static_cast<double>(now), static_cast<double>(std::time(nullptr)), 2);
    EXPECT_NEAR(time->diffCurrentTime(now - 100), 100, 2);
}

TEST_F(TimeFixture, DurationsAsHoursMinutesSeconds) {
    struct Case { long seconds; const char* text; };
    // Hours are neither padded nor wrapped into days, while minutes and seconds have two digits.
    // For example 3725 = 1 x 3600 + 2 x 60 + 5 gives "1:02:05", and 359999 gives "99:59:59".
    for (Case c : {Case{0, "0:00:00"}, Case{45, "0:00:45"}, Case{3725, "1:02:05"},
                   Case{36000, "10:00:00"}, Case{100 * 3600 - 1, "99:59:59"}})
        EXPECT_EQ(TimeManager::getInstance()->toTime(c.seconds), c.text) << c.seconds;
}

using TextureFixture = ManagerFixture;

TEST_F(TextureFixture, OnlyLoadedPicturesCount) {
    TextureManager* textures = TextureManager::getInstance();
    EXPECT_EQ(textures->getPendingCount(), 7);  // three pictures and four sprite sheets
    EXPECT_EQ(textures->getLoadedCount(), 0) << "loads finish in a later frame";
    driver.advanceFrames(3);
    // A failed load leaves the pending count just as a finished one does: 7 pending become 4
    // loaded and 3 failed.
    EXPECT_EQ(textures->getPendingCount(), 0);
    // present_a, present_c, SpriteSheet11 and SpriteSheet13 exist; missing_b and two sheets do not.
    EXPECT_EQ(textures->getLoadedCount(), 4);
    EXPECT_EQ(textures->getFailedCount(), 3);
    EXPECT_NE(engine::TextureCache::getInstance().getTextureForKey("SpriteSheet11.png"), nullptr);
    EXPECT_TRUE(driver.log().contains("missing_b.png could not be loaded"));
}

TEST_F(TextureFixture, WithoutPicturesInTheListTheSheetsStillLoad) {
    struct Case { const char* what; const char* list; };  // list: null for no file at all
    const Case cases[] = {{"no list", nullptr},
                          {"an empty fileName column", "id,fileName\n"},
                          {"a row without a name", "id,fileName\n1,\n"}};
    for (const Case& c : cases) {
        // The manager must be dropped before each case, so that getInstance() below builds a new
        // one that meets the changed files.
        TextureManager::resetInstance();
        engine::Files& files = engine::Files::getInstance();
        // Takes the folder with the fixture tables off the search paths and puts back just the
        // pictures, so the usual list cannot stand in for the case's own.
        files.clearSearchPaths();
        files.addSearchPath(kFixtures + "/textures");
        std::string saved = files.getWritablePath() + "FileName.csv";
        // Deletes the list written by the previous case. Without this the "no list" case would
        // depend on the order of the table.
        std::remove(saved.c_str());
        if (c.list) {
            ASSERT_TRUE(files.writeAtomic(saved, c.list));
        }
        TextureManager* textures = TextureManager::getInstance();
        // With no picture named, the four sprite sheets are all that is pending; two of them exist
        // and two fail.
        EXPECT_EQ(textures->getPendingCount(), 4) << c.what;
        driver.advanceFrames(3);
        EXPECT_EQ(textures->getLoadedCount(), 2) << c.what << ": SpriteSheet11 and SpriteSheet13";
        EXPECT_EQ(textures->getFailedCount(), 2) << c.what;
    }
}

}  // namespace
