// Start-up, background and foreground of the application, on every screen.
#include <gtest/gtest.h>

#include <filesystem>
#include "Common/CsvConstants.h"
#include "Common/CsvManager.h"
#include "Manager/Hint.h"
#include "Manager/SentenceManager.h"
#include "Screen/GameScene.h"
#include "ShellFixture.h"
#include "Shell/GameApplication.h"
#include "Shell/SplashScene.h"
#include "engine/Audio.h"

namespace {

using shell_test::ShellFixture;

// Each test gets its own shell and application, calls the application's launch, background and
// foreground callbacks directly, and reads the outcome from the recorded host calls, the log and
// the singletons. The shell is declared first, so it is up before the application object is
// constructed and outlives it on the way down.
struct Lifecycle : ::testing::Test {
    ShellFixture game;
    GameApplication app;

    // Counts the host calls recorded since the last clear of the host. Tests that judge the two
    // directions of a trip separately clear the host between them.
    size_t count(const std::string& method) const { return game.host->count(method); }
    // The music of the fixtures, playing.
    static void playMusic() {
        engine::Audio::getInstance().playMusic("bgm_game.mp3");
        // A failed ASSERT returns from this helper alone, so the calling test runs on after the
        // failure is recorded.
        ASSERT_TRUE(engine::Audio::getInstance().isMusicPlaying());
    }
};

TEST_F(Lifecycle, LaunchMakesTheViewSetsItUpAndRunsTheSplash) {
    // With the list emptied and one known entry put in, the checks below can tell appending from
    // replacing: the old entry has to stay at index 0 and the size has to be the length of LIST
    // plus one.
    engine::Files::getInstance().clearSearchPaths();
    engine::Files::getInstance().addSearchPath("already-there");
    ASSERT_EQ(engine::Director::getInstance().getView(), nullptr);
    EXPECT_TRUE(app.applicationDidFinishLaunching());

    engine::View* view = engine::Director::getInstance().getView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getName(), "ViradiVizi");
    EXPECT_EQ(view->getFrameSize().width, 640);
    EXPECT_EQ(view->getFrameSize().height, 1385);
    EXPECT_EQ(view->getDesignResolutionSize().width, 640);
    EXPECT_EQ(view->getDesignResolutionSize().height, 1385);
    EXPECT_EQ(view->getResolutionPolicy(), engine::ResolutionPolicy::NO_BORDER);
    EXPECT_FALSE(view->isKeepScreenOn());
    EXPECT_FLOAT_EQ(engine::Director::getInstance().getAnimationInterval(), 1.0f / 60);

    // Appended in list order after what was there, each logged.
    const auto& paths = engine::Files::getInstance().getSearchPaths();
    ASSERT_EQ(paths.size(), Constants::SearchPath::LIST.size() + 1);
    EXPECT_NE(paths[0].find("already-there"), std::string::npos);
    const auto& lines = game.driver->log().lines();
    // The position in the log is not reset between entries, so each path has to be found at or
    // after the line of the one before it. If a path is missing, the position runs to the end of
    // the log, and that check and those after it fail.
    size_t at = 0;
    for (size_t i = 0; i < Constants::SearchPath::LIST.size(); ++i) {
        EXPECT_NE(paths[i + 1].find(Constants::SearchPath::LIST[i]), std::string::npos) << i;
        while (at < lines.size() && lines[at] != Constants::SearchPath::LIST[i]) ++at;
        EXPECT_LT(at, lines.size()) << "not logged in order: " << Constants::SearchPath::LIST[i];
    }
    // The preloader started; the splash runs as the first scene, without a transition.
    EXPECT_GT(TextureManager::getInstance()->getLoadedCount() + TextureManager::getInstance()->getFailedCount() +
                  TextureManager::getInstance()->getPendingCount(),
              0);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::SPLASH);
    EXPECT_NE(dynamic_cast<SplashScene*>(SceneManager::getInstance()->currentScene), nullptr);
    // The director runs the physics scene, not the screen itself, which is why two different
    // pointers are checked here.
    EXPECT_EQ(engine::Director::getInstance().getRunningScene(), SceneManager::getInstance()->physicsScene);
    EXPECT_FALSE(engine::Director::getInstance().isInTransition());

    const GameApplication::GLContextAttrs& attrs = GameApplication::getGLContextAttrs();
    // The sum is tested, not the split: four channels of 8 bits give 32.
    EXPECT_EQ(attrs.red + attrs.green + attrs.blue + attrs.alpha, 32);
    EXPECT_EQ(attrs.depth, 24);
    EXPECT_EQ(attrs.stencil, 8);
}

// When a view is already set, launching keeps it along with its frame size of 1080 by 2340, but
// still applies the design height of 1385, turns keep-screen-on off and starts the splash.
TEST_F(Lifecycle, LaunchKeepsAViewThatIsThere) {
    auto* existing = new engine::View("phone", 1080, 2340);
    engine::Director::getInstance().setView(existing);
    app.applicationDidFinishLaunching();
    EXPECT_EQ(engine::Director::getInstance().getView(), existing);
    EXPECT_EQ(existing->getFrameSize().width, 1080);
    EXPECT_EQ(existing->getDesignResolutionSize().height, 1385);
    EXPECT_FALSE(existing->isKeepScreenOn());
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::SPLASH);
}

// Every screen: what the trip to the background saves, which reminder it leaves, what the music does.
TEST_F(Lifecycle, BackgroundAndForegroundOnEveryScreen) {
    struct Row {
        SceneManager::SceneType type;
        bool cleared;
        bool musicBack;  // resumed on return
    };
    const std::vector<Row> rows = {
        {SceneManager::SPLASH, false, false}, {SceneManager::TITLE, false, false},
        {SceneManager::TITLE, true, false},   {SceneManager::CREDIT, false, false},
        {SceneManager::GAME, false, true},    {SceneManager::GAME, true, true},
        {SceneManager::CLEAR, true, false}};
    for (const Row& row : rows) {
        // An uncleared row can follow a cleared one, as CREDIT follows the cleared TITLE. The
        // restart has to drop the cleared condition, or the reminder expected below would not be
        // set.
        game.stop();
        game.start("en");
        // 77 is a marker. Off the game screen it has to survive the trip untouched; on the game
        // screen the two taps below have to change it, and the scene's own count has to be what
        // gets stored.
        DataManager::getInstance()->saveTouchCount(77);
        if (row.cleared) ShellFixture::complete(ConditionId::STORY_CLEARED);
        ShellFixture::complete(2001);  // past the tutorial question
        ShellFixture::complete(2009);  // and the opening, which blocks every touch while it runs
        game.show(row.type);
        game.driver->advanceSeconds(0.5);
        GameScene* scene = SceneManager::getInstance()->getGameScene();
        if (scene) {
            game.driver->tapAt(engine::Vec2(320, 600));
            game.driver->tapAt(engine::Vec2(320, 600));
        }
        playMusic();
        // Clearing here makes the first recorded call the first one of the background trip, not
        // one left over from showing the screen or tapping.
        game.host->clear();
        std::string label = std::to_string(row.type) + (row.cleared ? " cleared" : "");

        app.applicationDidEnterBackground();
        EXPECT_FALSE(engine::Director::getInstance().isAnimating()) << label;
        ASSERT_FALSE(game.host->calls().empty()) << label;
        // The old reminder is removed before anything else is sent, also on cleared rows, where no
        // new one follows.
        EXPECT_EQ(game.host->calls().front().method, "deletePush") << label;
        EXPECT_EQ(game.host->calls().front().args, std::vector<std::string>{"1"}) << label;
        if (row.cleared) {
            EXPECT_EQ(count("push"), 0u) << label;
        } else {
            Hint* hint = ProgressManager::getInstance()->getHint();
            ASSERT_NE(hint, nullptr);
            const auto* push = game.host->last("push");
            ASSERT_NE(push, nullptr) << label;
            // The text is compared with what the current hint displays, so the expectation follows
            // the hint tables and needs no fixed wording.
            EXPECT_EQ(push->args, (std::vector<std::string>{hint->getDisplayText(), "8", "1"})) << label;
        }
        EXPECT_FALSE(engine::Audio::getInstance().isMusicPlaying()) << label;
        // The file on disk shows that conditions were written during the trip itself, before any
        // return to the foreground.
        EXPECT_TRUE(std::filesystem::exists(game.driver->dataDir() + "/Condition.csv")) << label;
        if (scene) {
            EXPECT_NE(scene->getTouchCount(), 77) << "the taps were not counted";
            EXPECT_EQ(DataManager::getInstance()->getTouchCount(), scene->getTouchCount()) << label;
        }
        else
            EXPECT_EQ(DataManager::getInstance()->getTouchCount(), 77) << label;

        // Nothing advances while in the background.
        double before = engine::Director::getInstance().getTotalTime();
        // Thirty frames are driven while animation is stopped, and the total time has to stay
        // exactly equal, hence no tolerance.
        game.driver->advanceFrames(30);
        EXPECT_EQ(engine::Director::getInstance().getTotalTime(), before) << label;

        // Cleared again, so that the counts below belong to the return alone: one removal of the
        // reminder and no new one.
        game.host->clear();
        app.applicationWillEnterForeground();
        EXPECT_TRUE(engine::Director::getInstance().isAnimating()) << label;
        EXPECT_EQ(count("deletePush"), 1u) << label;
        EXPECT_EQ(count("push"), 0u) << label;
        // The music was playing on each row before the trip and silent during it, so this
        // separates screens that resume it, the two GAME rows, from those that stay silent.
        EXPECT_EQ(engine::Audio::getInstance().isMusicPlaying(), row.musicBack) << label;
        game.driver->advanceFrames(2);
        EXPECT_GT(engine::Director::getInstance().getTotalTime(), before) << label;
    }
}

// Without any hint table for the language the trip to the background still saves, and leaves no
// reminder instead of reading a hint that is not there.
TEST_F(Lifecycle, NoReminderWithoutAHint) {
    // With no search paths the hint table cannot be found, so the progress manager has no hint to
    // give. The next line confirms that before the trip is tried.
    engine::Files::getInstance().clearSearchPaths();
    ASSERT_EQ(ProgressManager::getInstance()->getHint(), nullptr);
    app.applicationDidEnterBackground();
    EXPECT_EQ(count("deletePush"), 1u);
    EXPECT_EQ(count("push"), 0u);
    EXPECT_TRUE(game.driver->log().contains("no hint for the reminder"));
    app.applicationWillEnterForeground();
    // The host was not cleared in between, so two means one removal on leaving and one on
    // returning.
    EXPECT_EQ(count("deletePush"), 2u);
}

// The reminder reads as the hint view does: commas and paragraph breaks, not the stored markup.
TEST_F(Lifecycle, TheReminderCarriesTheHintAsThePlayerReadsIt) {
    Hint* hint = ProgressManager::getInstance()->getHint();
    ASSERT_NE(hint, nullptr);
    // The stored text is replaced in the loaded table, not in the hint object, so the reminder has
    // to take its words from the table when the application leaves. In the result '#' has become a
    // comma and '%' an empty line between paragraphs.
    CsvManager::getInstance()->getCsvData(SentenceManager::getInstance()->getHintFileName())
        ->setValue(hint->getId(), CsvConstants::Keys::Hint::TEXT, "Lift the cone#then look%Take it");
    app.applicationDidEnterBackground();
    const auto* push = game.host->last("push");
    ASSERT_NE(push, nullptr);
    ASSERT_FALSE(push->args.empty());
    EXPECT_EQ(push->args.front(), "Lift the cone,then look\n\nTake it");
    app.applicationWillEnterForeground();
}

// A Chinese device whose script is not chosen yet has the empty language key.
TEST_F(Lifecycle, BackgroundOnTheScriptQuestionIsSafe) {
    game.stop();
    game.start("zh_CN");
    ASSERT_EQ(SentenceManager::getInstance()->getKey(), "");
    // Without this flag the splash would go on waiting and never reach the question. The 3 s below
    // are enough to open it: the icon's animation takes 1.2 s, its fade 1 s, and the dialog
    // follows 0.5 s later, about 2.7 s in all.
    DataManager::getInstance()->personalizeFinished = true;
    game.show(SceneManager::SPLASH);
    game.driver->advanceSeconds(3);
    app.applicationDidEnterBackground();
    EXPECT_EQ(count("deletePush"), 1u);
    // Saving at this point must not leave a hint file named without a language.
    EXPECT_FALSE(std::filesystem::exists(game.driver->dataDir() + "/Hint_.csv"));
    app.applicationWillEnterForeground();
    EXPECT_TRUE(engine::Director::getInstance().isAnimating());
}

}  // namespace
