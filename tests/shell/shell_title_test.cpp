// The title screen: its intro, the two ways into the game, the logo per language, and the follow
// invitation.
#include <gtest/gtest.h>

#include "Screen/BaseLayer.h"
#include "ShellFixture.h"
#include "Shell/LineAt.h"
#include "Shell/TitleScene.h"
#include "engine/Button.h"
#include "engine/ImageView.h"
#include "engine/KeyValueStore.h"
#include "engine/VideoPlayer.h"

namespace {

using shell_test::ShellFixture;

// The cover becomes touchable 2 + 2 + 1 + 2 + 0.2 + 0.2 s after the title is built.
constexpr double kIntro = 7.5;

// Builds the title the way the tests here need it and returns it at the start of its intro. EXPECT
// is used because gtest's ASSERT macros need a function returning void, so after a failure the
// caller still receives the null pointer. The title belongs to the running shell and must not be
// used once another screen has replaced it.
TitleScene* showTitle(ShellFixture& game) {
    // A screen is current before the title, as when the splash leads to it.
    game.show(SceneManager::CREDIT);
    auto* title = game.showAs<TitleScene>(SceneManager::TITLE);
    EXPECT_NE(title, nullptr);
    return title;
}

TEST(Title, MarksFollowTheClear) {
    for (bool cleared : {false, true}) {
        ShellFixture game;
        // Condition 2002 has to be complete before the title is built, since the marks are checked
        // straight after that.
        if (cleared) ShellFixture::complete(2002);
        TitleScene* title = showTitle(game);
        for (const char* name : {"challenge", "obj", "titleChange"})
            EXPECT_EQ(game.driver->findByName(name, title)->isVisible(), cleared) << name;
        // The fallback passed is true, so a false result proves that a false was really stored; a
        // missing key would give true.
        EXPECT_FALSE(engine::KeyValueStore::getInstance().getBoolForKey("isReview", true));
        EXPECT_GE(game.host->count("hideHeaderBanner"), 1u);
        EXPECT_GE(game.host->count("hideFooterBanner"), 1u);
        EXPECT_FALSE(MemoManager::getInstance()->enabled);
        game.driver->advanceSeconds(kIntro);
        // Opacity is separate from visibility: the mark reaches full opacity after the intro on
        // both passes, even on the one where it stays invisible.
        EXPECT_EQ(game.driver->findByName("challenge", title)->getOpacity(), 255);
    }
}

TEST(Title, LogoPerLanguageAndFrameOutHeight) {
    struct Row {
        const char* language;
        std::string logo;
    };
    const std::vector<Row> rows = {{"en", "title.png"},         {"ja", "title.png"},
                                   {"fr", "titleFrench.png"},   {"de", "titleGerman.png"},
                                   {"ko", "titleKorean.png"},   {"zh_TW", "titleTraditional.png"}};
    for (const Row& row : rows) {
        ShellFixture game(row.language);
        // A zh_TW device counts as having no script until one is stored, so the key is written
        // before the title picks its logo.
        if (std::string(row.language) == "zh_TW")
            engine::KeyValueStore::getInstance().setStringForKey("Language", "Traditional");
        TitleScene* title = showTitle(game);
        EXPECT_EQ(title->getLogo()->getTextureFile(), row.logo) << row.language;
    }
    ShellFixture game;
    game.host->frameOutHeight = 200;
    TitleScene* title = showTitle(game);
    // The height is taken off twice: (1385 - 400) / 1136 = 985 / 1136, about 0.867. The logo's
    // position drops by it once, from 1000 to 800.
    EXPECT_NEAR(title->getLogo()->getScale(), (1385.0f - 400) / 1136, 1e-4);
    EXPECT_NEAR(title->getLogo()->getPositionY(), 1000 - 200, 1e-3);
    ShellFixture tall;
    TitleScene* plain = showTitle(tall);
    // On the host's default height the logo keeps its own size. It is not enlarged to 1385 / 1136,
    // about 1.22.
    EXPECT_FLOAT_EQ(plain->getLogo()->getScale(), 1.0f);
}

TEST(Title, ATapBeforeTheIntroEndsDoesNothing) {
    ShellFixture game;
    TitleScene* title = showTitle(game);
    // At 6.5 s the intro still has about a second to run, so the cover does not take touches yet.
    game.driver->advanceSeconds(6.5);
    EXPECT_FALSE(title->getCover()->isTouchEnabled());
    game.driver->tapNode(title->getCover());
    // The wait runs far past the end of the intro to show that the early tap was dropped and not
    // kept for later. The cover becomes touchable, but no transition has begun.
    game.driver->advanceSeconds(10);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::TITLE);
    EXPECT_EQ(title->getTransitionLayer(), nullptr);
    EXPECT_TRUE(title->getCover()->isTouchEnabled());
}

// Music off: a white fade of 2 s, then a 2 s white fade into the game; no movie.
TEST(Title, MusicOffFadesThroughWhite) {
    ShellFixture game;
    // The music volume decides which way the tap leads into the game: at 0 no movie is played.
    DataManager::getInstance()->saveBgmVolume(0);
    // Condition 2001 takes the game past its tutorial question.
    ShellFixture::complete(2001);
    TitleScene* title = showTitle(game);
    game.driver->advanceSeconds(kIntro);
    game.driver->tapNode(title->getCover());
    BaseLayer* white = title->getTransitionLayer();
    ASSERT_NE(white, nullptr);
    // Input is blocked from the tap onward, so a second tap cannot start another transition.
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    EXPECT_EQ(white->getColor(), engine::Color3B::WHITE);
    game.driver->advanceSeconds(0.95);
    // About 1 s into a 2 s fade the opacity is near half of 255. The tolerance of 12 is about a
    // tenth of a second of fading, which leaves room for the frames the tap itself takes.
    EXPECT_NEAR(white->getOpacity(), 128, 12);
    EXPECT_EQ(ShellFixture::findOfType<engine::VideoPlayer>(title), nullptr);
    EXPECT_EQ(game.host->count("createView"), 0u);
    // 0.95 + 1.1 = 2.05 s completes the white fade. The scene type is already GAME while the
    // second fade, also 2 s, still covers the change.
    game.driver->advanceSeconds(1.1);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::GAME);
    EXPECT_TRUE(engine::Director::getInstance().isInTransition());
    EXPECT_EQ(engine::Director::getInstance().getTransitionCover()->getColor(), engine::Color3B::WHITE);
    game.driver->advanceSeconds(2.1);
    EXPECT_FALSE(engine::Director::getInstance().isInTransition());
}

// Music on: the 8 s movie with its own block; black behind it at 1 s; at 7 s a 2 s black fade.
TEST(Title, MusicOnPlaysTheMovieAndFadesThroughBlack) {
    ShellFixture game;
    ShellFixture::complete(2001);
    TitleScene* title = showTitle(game);
    game.driver->advanceSeconds(kIntro);
    // Cleared so that the createView call read below can only come from the tap.
    game.host->clear();
    game.driver->tapNode(title->getCover());
    auto* movie = ShellFixture::findOfType<engine::VideoPlayer>(title);
    ASSERT_NE(movie, nullptr);
    EXPECT_EQ(movie->getFileName(), "title.mp4");
    const auto* view = game.host->last("createView");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->args, std::vector<std::string>{"8"});
    BaseLayer* cover = title->getTransitionLayer();
    ASSERT_NE(cover, nullptr);
    game.driver->advanceSeconds(1.05);
    // Behind the movie the screen has gone black and the logo is hidden, so neither can show
    // through when the movie gives way to the game.
    EXPECT_EQ(cover->getOpacity(), 255);
    EXPECT_EQ(cover->getColor(), engine::Color3B::BLACK);
    EXPECT_EQ(title->getLogo()->getOpacity(), 0);
    // 1.05 + 5.8 = 6.85 s, just short of the change at 7 s; the 0.2 s further down goes past it.
    // The game therefore starts to fade in about a second before the 8 s movie would end.
    game.driver->advanceSeconds(5.8);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::TITLE);
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    game.driver->advanceSeconds(0.2);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::GAME);
    EXPECT_EQ(engine::Director::getInstance().getTransitionCover()->getColor(), engine::Color3B::BLACK);
    game.driver->advanceSeconds(2.1);
    EXPECT_FALSE(engine::Director::getInstance().isInTransition());
}

TEST(FollowInvitation, OfferedOnceAndOnlyInJapaneseKoreanAndChinese) {
    struct Row {
        const char* language;
        bool offered;
    };
    const std::vector<Row> rows = {{"ja", true}, {"ko", true},  {"zh_CN", true},
                                   {"en", false}, {"fr", false}, {"de", false}};
    for (const Row& row : rows) {
        ShellFixture game(row.language);
        // A stored script keeps the Chinese row from being a device that has not chosen one. The
        // other rows carry the same value and still follow their device language.
        engine::KeyValueStore::getInstance().setStringForKey("Language", "Simplified");
        TitleScene* title = showTitle(game);
        game.driver->advanceSeconds(kIntro);
        EXPECT_EQ(ShellFixture::findOfType<LineAt>(title) != nullptr, row.offered) << row.language;
        // The flag is set when the invitation is offered, and stays false in languages that do not
        // get it.
        EXPECT_EQ(DataManager::getInstance()->isShowLineAt(), row.offered) << row.language;
        // A later visit to the title never offers it again.
        TitleScene* again = showTitle(game);
        // The full intro runs again, because the invitation appears at its end and an earlier look
        // would find nothing in any case.
        game.driver->advanceSeconds(kIntro);
        EXPECT_EQ(ShellFixture::findOfType<LineAt>(again), nullptr) << row.language;
        EXPECT_TRUE(again->getCover()->isTouchEnabled());
    }
}

// The frame grows from nothing to 1.2 in 0.4 s and settles at 1.0 in 0.1 s more, fading in over the
// half second; closing, it swells to 1.2 in 0.1 s and shrinks away in 0.4 s while it fades out.
TEST(FollowInvitation, TheFramePopsOpenAndShrinksAway) {
    ShellFixture game("ja");
    game.show(SceneManager::CREDIT);
    LineAt* invitation = LineAt::create();
    ASSERT_NE(invitation, nullptr);
    invitation->show();
    // Closing takes the invitation off its parent, which could destroy it. The extra reference
    // keeps it readable for the checks after that and is given back at the end.
    invitation->retain();
    engine::Node* frame = invitation->getFrame();
    EXPECT_FLOAT_EQ(frame->getScale(), 0);
    EXPECT_EQ(frame->getOpacity(), 0);
    double t0 = game.driver->time();
    // Advances to a moment counted from t0, not by a step, so frame rounding and the time taken by
    // taps do not add up. The moments must rise from call to call. t0 is captured by reference, so
    // assigning it again below restarts the count for the closing.
    auto at = [&](double t) { game.driver->advanceSeconds(t0 + t - game.driver->time()); };
    at(0.2);
    EXPECT_NEAR(frame->getScale(), 0.6f, 0.05f) << "half way to 1.2, eased in and out";
    at(0.25);
    // Half way through the 0.5 s fade, so about half of 255, although the scale is already nearing
    // its peak.
    EXPECT_NEAR(frame->getOpacity(), 128, 10);
    at(0.4);
    EXPECT_NEAR(frame->getScale(), 1.2f, 0.01f);
    at(0.5);
    EXPECT_NEAR(frame->getScale(), 1.0f, 0.01f);
    EXPECT_EQ(frame->getOpacity(), 255);
    // The opening blocks touches for 0.5 s, so the close button is tapped just after that.
    at(0.6);
    game.driver->tapNode(invitation->getCloseButton());
    t0 = game.driver->time() - 1.0 / 60;  // the closing has run a frame when the tap returns
    at(0.1);
    EXPECT_NEAR(frame->getScale(), 1.2f, 0.02f);
    at(0.3);
    // 0.1 s of swelling and then 0.2 s of the 0.4 s shrink: half way from 1.2 to 0.
    EXPECT_NEAR(frame->getScale(), 0.6f, 0.05f);
    at(0.5);
    EXPECT_NEAR(frame->getScale(), 0.0f, 0.01f);
    EXPECT_EQ(frame->getOpacity(), 0);
    at(0.6);
    EXPECT_EQ(invitation->getParent(), nullptr);
    invitation->release();
}

TEST(FollowInvitation, PictureOpensTheLinkAndCloseWorksAfterTheOpening) {
    ShellFixture game("ja");
    game.show(SceneManager::CREDIT);
    LineAt* invitation = LineAt::create();
    ASSERT_NE(invitation, nullptr);
    invitation->show();
    EXPECT_TRUE(DataManager::getInstance()->isShowLineAt());
    EXPECT_EQ(invitation->getParent(), SceneManager::getInstance()->currentScene);
    EXPECT_EQ(invitation->getLocalZOrder(), 100);

    // During the 0.5 s opening block a tap on close does nothing.
    game.driver->advanceSeconds(0.2);
    game.driver->tapNode(invitation->getCloseButton());
    game.driver->advanceSeconds(1.0);
    // Had the early tap been accepted, the 0.5 s closing would have finished within this second
    // and the invitation would be gone.
    ASSERT_NE(ShellFixture::findOfType<LineAt>(SceneManager::getInstance()->currentScene), nullptr);
    EXPECT_NEAR(invitation->getFrame()->getScale(), 1.0f, 1e-4);
    EXPECT_EQ(invitation->getFrame()->getOpacity(), 255);

    // The picture can be tapped repeatedly: each tap opens the link once and leaves the invitation
    // on screen.
    for (int i = 0; i < 3; ++i) game.driver->tapNode(invitation->getImage());
    EXPECT_EQ(game.host->count("jumpUrl"), 3u);
    EXPECT_EQ(game.host->last("jumpUrl")->args[0], LineAt::URL);
    EXPECT_NE(ShellFixture::findOfType<LineAt>(SceneManager::getInstance()->currentScene), nullptr);

    // Taken before the tap, because the invitation removes itself from the screen during the wait
    // below.
    invitation->retain();
    game.driver->tapNode(invitation->getCloseButton());
    // The button is switched off at once, so a second tap cannot start the closing again while it
    // runs.
    EXPECT_FALSE(invitation->getCloseButton()->isTouchEnabled());
    game.driver->advanceSeconds(0.6);
    EXPECT_EQ(invitation->getParent(), nullptr);
    EXPECT_EQ(invitation->getFrame()->getOpacity(), 0);
    invitation->release();
}

}  // namespace
