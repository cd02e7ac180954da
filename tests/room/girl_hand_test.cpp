// The girl's hand and the ending: the axe starts it, with the movie while the music is on and
// with five still pictures while it is off, each on its own clock up to the clear scene; taps and
// drops during the ending start nothing more; the second panel's bars follow the screen's height;
// and the form of the ending that nothing starts.
#include <filesystem>
#include "RoomFixture.h"
#include "Room/GirlHand.h"
#include "Screen/Scene.h"
#include "engine/Director.h"
#include "engine/ImageView.h"
#include "engine/VideoPlayer.h"

using namespace room_test;

namespace {

struct Ending : RoomFixture {
    void SetUp() override {
        RoomFixture::SetUp();
        play();
    }
    GirlHand* hand = nullptr;
    void openHand() {
        hand = open(GirlHand::create());
        ASSERT_NE(hand, nullptr);
    }
    std::string screenName() const {
        Tessel::Scene* screen = SceneManager::getInstance()->currentScene;
        return screen ? screen->getTypeName() : "(none)";
    }
    std::vector<engine::VideoPlayer*> players() const { return childrenOfType<engine::VideoPlayer>(game); }
    engine::ImageView* stills() { return nodeAs<engine::ImageView>(hand, "image"); }
    engine::Node* right() { return hand->getDirectionList().at(1); }
    /// The clear scene has faded in: the engine runs the scene the scene service built last.
    bool clearSceneRuns() const {
        return screenName() == "ClearScene" &&
               engine::Director::getInstance().getRunningScene() == SceneManager::getInstance()->physicsScene;
    }
};

TEST_F(Ending, WithTheMusicOnTheMovieEndsInTheClearSceneAtEighteenSeconds) {
    openHand();
    EXPECT_EQ(opacity("@view/ax"), 0);
    // The game music, from the fixtures' sound folder.
    engine::Files::getInstance().addSearchPath(screen_test::kFixtures + "/manager/sound");
    SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
    ASSERT_TRUE(engine::Audio::getInstance().isMusicPlaying());
    use(1031, "@view/touch");
    clock();
    EXPECT_TRUE(hand->isEnding());
    EXPECT_EQ(host->count("hideFooterBanner"), 1u);
    EXPECT_EQ(host->count("hideHeaderBanner"), 1u);
    EXPECT_TRUE(blocked());
    EXPECT_TRUE(buttonsHidden());
    at(0.5);
    EXPECT_GT(opacity("@view/ax"), 0);
    at(1.95);
    EXPECT_EQ(right()->getOpacity(), 0);
    at(2.5);
    EXPECT_GT(right()->getOpacity(), 0);
    at(3.95);
    EXPECT_FALSE(shows(hand, "odoroki"));
    at(4.05);
    EXPECT_TRUE(shows(hand, "odoroki"));
    at(5.95);
    EXPECT_TRUE(engine::Audio::getInstance().isMusicPlaying());
    EXPECT_EQ(right()->getColor(), engine::Color3B::WHITE);
    at(7.1);
    EXPECT_FALSE(engine::Audio::getInstance().isMusicPlaying()) << "the music fades out over 1 s from 6 s";
    at(8.05);
    EXPECT_EQ(right()->getColor(), engine::Color3B::BLACK);
    EXPECT_TRUE(players().empty());
    at(9.05);
    ASSERT_EQ(players().size(), 1u);
    EXPECT_EQ(players().front()->getFileName(), GirlHand::MOVIE);
    EXPECT_TRUE(players().front()->isPlaying());
    EXPECT_EQ(host->count("createView"), 1u);
    EXPECT_FALSE(shows(hand, "image"));
    at(15.95);
    EXPECT_EQ(hand->getColor(), engine::Color3B::WHITE);
    at(17.05);
    EXPECT_EQ(hand->getColor(), engine::Color3B::BLACK);
    at(17.95);
    EXPECT_FALSE(used(1031));
    EXPECT_EQ(screenName(), "GameScene");
    EXPECT_TRUE(blocked());
    at(18.05);
    EXPECT_TRUE(used(1031));
    EXPECT_EQ(screenName(), "ClearScene");
    EXPECT_TRUE(isComplete(2002));
    EXPECT_FALSE(clearSceneRuns());
    at(19.95);
    EXPECT_FALSE(clearSceneRuns());
    at(20.05);
    EXPECT_TRUE(clearSceneRuns());
}

TEST_F(Ending, WithTheMusicOffTheStillsEndInTheClearSceneAtSixteenSeconds) {
    DataManager::getInstance()->saveBgmVolume(0);
    openHand();
    use(1031, "@view/touch");
    clock();
    at(8.95);
    EXPECT_FALSE(shows(hand, "image"));
    at(9.05);
    ASSERT_TRUE(shows(hand, "image"));
    EXPECT_EQ(stills()->getTextureFile(), "Ending1.jpg");
    EXPECT_TRUE(stills()->isTouchEnabled());
    for (int i = 1; i < GirlHand::STILLS; ++i) {
        double change = 9 + i * GirlHand::STILL_SECONDS;
        at(change - 0.05);
        EXPECT_EQ(stills()->getTextureFile(), "Ending" + std::to_string(i) + ".jpg") << change;
        at(change + 0.05);
        EXPECT_EQ(stills()->getTextureFile(), "Ending" + std::to_string(i + 1) + ".jpg") << change;
    }
    EXPECT_TRUE(players().empty());
    EXPECT_EQ(host->count("createView"), 0u);
    at(13.95);
    EXPECT_EQ(hand->getColor(), engine::Color3B::WHITE);
    at(15.95);
    EXPECT_FALSE(used(1031));
    EXPECT_EQ(screenName(), "GameScene");
    EXPECT_TRUE(blocked());
    at(16.05);
    EXPECT_TRUE(used(1031));
    EXPECT_EQ(screenName(), "ClearScene");
    at(17.95);
    EXPECT_FALSE(clearSceneRuns());
    at(18.05);
    EXPECT_TRUE(clearSceneRuns());
}

// The axe stays in the inventory until the scene change. Taps with it on the hand while the
// ending plays, and drops that bypass the tap, start nothing more: one movie, one scene change.
struct SecondTries : Ending {
    /// Starts the ending by a tap or a drop, tries again at 1, 5 and 10 s both ways, and checks
    /// that one ending ran to the clear scene.
    void endAndTryAgain(bool dropped) {
        openHand();
        hold(1031);
        if (dropped) {
            ASSERT_TRUE(driver.drag("@items/#1031", "@view/touch"));
        } else {
            select(1031);
            tap("@view/touch");
        }
        clock();
        for (double t : {1.0, 5.0, 10.0}) {
            at(t);
            tap("@view/touch");
            driver.drag("@items/#1031", "@view/touch");
        }
        // A drop's use comes 0.7 s after the finger lifts.
        at(dropped ? 19.5 : 18.8);
        EXPECT_EQ(host->count("createView"), 1u);
        EXPECT_EQ(screenName(), "ClearScene");
        Tessel::Scene* clear = SceneManager::getInstance()->currentScene;
        at(30);
        EXPECT_EQ(SceneManager::getInstance()->currentScene, clear) << "no second scene change";
        EXPECT_TRUE(clearSceneRuns());
        EXPECT_EQ(host->count("createView"), 1u);
    }
};

TEST_F(SecondTries, AfterATap) { endAndTryAgain(false); }
TEST_F(SecondTries, AfterADrop) { endAndTryAgain(true); }

TEST_F(Ending, OnlyTheAxeStartsTheEnding) {
    openHand();
    tap("@view/touch");
    use(1021, "@view/touch");
    driver.advanceSeconds(10);
    EXPECT_FALSE(hand->isEnding());
    EXPECT_FALSE(blocked());
    EXPECT_EQ(host->count("createView"), 0u);
    EXPECT_EQ(screenName(), "GameScene");
    EXPECT_EQ(right()->getOpacity(), 0);
}

// The second panel lies transparent over the first and is scaled with it; on a screen with short
// bands its bars show the ending's own pictures, on one with tall bands the file's.
TEST_F(Ending, TheSecondPanelFollowsTheScreensHeight) {
    struct Case {
        float frameOut;
        float scale;         // of both panels
        const char* topBar;  // the second panel's
        bool blackBars;
    };
    const Case cases[] = {
        {0, 1, "_Action 3.jpg", false},
        {100, 1, "_Action 3.jpg", false},
        {124.6f, (1385 - 2 * 124.6f) / 1024, "_Action 3.jpg", true},
        {130, 1, "GirlHand 3.jpg", false},
    };
    for (const Case& c : cases) {
        host->frameOutHeight = c.frameOut;
        openHand();
        engine::Node* front = hand->getDirectionList().front();
        EXPECT_TRUE(right()->isVisible());
        EXPECT_EQ(right()->getOpacity(), 0);
        EXPECT_FLOAT_EQ(front->getScale(), c.scale) << c.frameOut;
        EXPECT_FLOAT_EQ(right()->getScaleX(), c.scale) << c.frameOut;
        EXPECT_FLOAT_EQ(right()->getScaleY(), c.scale) << c.frameOut;
        auto* top = dynamic_cast<engine::ImageView*>(right()->getChildByName("obj_top"));
        auto* bottom = dynamic_cast<engine::ImageView*>(right()->getChildByName("object_bottom"));
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->getTextureFile(), c.topBar) << c.frameOut;
        EXPECT_EQ(bottom->getTextureFile(), std::string(c.topBar).replace(std::string(c.topBar).size() - 5, 1, "4"))
            << c.frameOut;
        EXPECT_EQ(top->getColor(), c.blackBars ? engine::Color3B::BLACK : engine::Color3B::WHITE) << c.frameOut;
        goBack();
    }
}

// A hand whose second panel has no bars is still shown, with a line saying so, and plays its
// ending.
TEST_F(Ending, AHandFileWithoutTheSecondPanelsBarsIsStillPlayable) {
    const std::string folder = driver.dataDir() + "hand_override/";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(std::string(VV_FIXTURE_SCENE_DIR) + "/GoodGirlHandBare.csb",
                               folder + GirlHand::LAYER_NAME);
    engine::Files::getInstance().addSearchPath(folder);
    openHand();
    EXPECT_TRUE(driver.log().contains("\"right\" lacks obj_top or object_bottom"));
    use(1031, "@view/touch");
    driver.advanceSeconds(18.1);
    EXPECT_EQ(screenName(), "ClearScene");
}

TEST_F(Ending, TheEscapeWhitensTheScreenAndFadesToTheClearScene) {
    openHand();
    hand->escape();
    clock();
    EXPECT_TRUE(blocked());
    EXPECT_FALSE(game->getBackButton()->isVisibleInTree());
    at(2.5);
    EXPECT_FLOAT_EQ(hand->getDirectionList().front()->getScale(), 1.5f);
    EXPECT_EQ(screenName(), "GameScene");
    at(4.95);
    EXPECT_EQ(screenName(), "GameScene");
    at(5.05);
    EXPECT_EQ(screenName(), "ClearScene");
    EXPECT_FALSE(blocked());
    at(7.1);
    EXPECT_TRUE(clearSceneRuns());
}

}  // namespace
