// The traffic-light game as a player meets it on the shipped level 1 (lights 1 to 4 at the
// corners, the goal 5 in the middle, flowers on the roads 1-2 and 3-4): the level choice, the
// tutorial, the start message, walks, picks, the three outcomes and what each leaves behind.
#include "game_fixture.h"
#include "Room/HomeLayer.h"
#include "engine/Button.h"
#include "engine/ParticleSystem.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

using namespace minigame_test;

namespace {

// Lights are numbered from 1 in the board's node names and in these helpers, while getLights()
// counts from 0, so light n is always read at n - 1.
struct PathGame : ArcadeFixture {
    /// Level 1 chosen, its tutorial read and the start message closed: waiting for the first light.
    void startLevel1() {
        openArcade(1);
        chooseLevel(1);
        readTutorial();
        // The start message comes up only some time after the last tutorial page is tapped away,
        // so the wait has to come before the message can be closed.
        wait(3.2);
        closeStartMessage();
    }
    bool blue(int light) const {
        engine::Node* node = first()->getLights().at(light - 1)->getChildByName("blue");
        return node->isVisible();
    }
    bool red(int light) const { return first()->getLights().at(light - 1)->getChildByName("red")->isVisible(); }
    /// The lights that show blue, in order.
    std::vector<int> blueLights() const {
        // Lights are tried in rising number, so tests can compare the result with a plain sorted
        // list whatever order the walks took.
        std::vector<int> out;
        for (int n = 1; n <= static_cast<int>(first()->getLights().size()); ++n)
            if (blue(n)) out.push_back(n);
        return out;
    }
    // The ASSERT leaves only this helper when it fails; the calling test runs on. A tap on a red
    // light still returns true, because it checks that the node was hit, not that the game
    // accepted it. The wait covers a whole walk along a road, so the next tap finds the girl
    // standing on a light.
    void tapLight(int n) {
        ASSERT_TRUE(tap("@view/root/" + std::to_string(n)));
        wait(0.8);
    }
    // Road names put the smaller light first whichever way the girl walks: going from 5 to 1 greys
    // "1,5".
    engine::Node* road(const std::string& name) const { return first()->getBoard()->getChildByName(name); }
};

TEST_F(PathGame, BeforeTheStoryIsClearedOnlyLevelOneCanBeChosen) {
    openArcade(1);
    for (int n = 1; n <= 4; ++n) {
        auto* button = dynamic_cast<engine::Button*>(driver->find("@view/button" + std::to_string(n)));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->isTouchEnabled(), n == 1) << n;
        EXPECT_EQ(button->getColor(), n == 1 ? engine::Color3B::WHITE : engine::Color3B(128, 128, 128)) << n;
        EXPECT_EQ(button->getNormalFile(), "frame_btn_white.png") << "every button keeps its own picture";
        EXPECT_EQ(button->getTitleText(), "Level " + std::to_string(n));
    }
    // The tap itself succeeds even on a disabled button, so the proof is in the state afterwards:
    // no board loaded and the button layer still showing.
    ASSERT_TRUE(tap("@view/button3"));
    wait(1.2);
    EXPECT_FALSE(first()->isBoardLoaded()) << "a grey button ignores the tap";
    EXPECT_TRUE(driver->find("@view/buttonLayer")->isVisible());
}

TEST_F(PathGame, AfterTheStoryEveryLevelOpensInItsColourAndShowsItsClearMark) {
    complete(2002);
    // The keys read as game, then level. "1_3" must light the mark on button 3, while "2_2"
    // belongs to the second game and must leave button 2 without one.
    engine::KeyValueStore::getInstance().setBoolForKey("1_3", true);
    engine::KeyValueStore::getInstance().setBoolForKey("2_2", true);
    openArcade(1);
    const char* colours[4] = {"frame_btn_green.png", "frame_btn_yellow.png", "frame_btn_red.png", "frame_btn_purple.png"};
    for (int n = 1; n <= 4; ++n) {
        auto* button = dynamic_cast<engine::Button*>(driver->find("@view/button" + std::to_string(n)));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isTouchEnabled());
        EXPECT_EQ(button->getNormalFile(), colours[n - 1]);
        auto* mark = button->getChildByName<engine::Text>("clear");
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->isVisible(), n == 3) << "only the first game's own marks count";
        EXPECT_EQ(mark->getString(), "CLEAR!");
    }
}

// A level title wider than 170 points widens its button to the title and 20 more, 90 high.
TEST_F(PathGame, AWideLevelTitleWidensItsButton) {
    // The edited table goes into the driver's own data folder, so the shipped file stays
    // untouched.
    const std::string folder = driver->dataDir() + "sentences/";
    std::filesystem::create_directories(folder);
    auto shipped = engine::Files::getInstance().getContents(engine::Files::getInstance().fullPathForFilename("Sentence2.csv"));
    ASSERT_TRUE(shipped.has_value());
    std::string table = *shipped;
    // The leading newline ties the match to the start of a row, so a row such as 125 cannot be
    // taken for row 25. The replacement puts the newline back.
    size_t row = table.find("\n25,Level 1,");
    ASSERT_NE(row, std::string::npos);
    table.replace(row, std::string("\n25,Level 1,").size(), "\n25,The first and easiest level,");
    ASSERT_TRUE(engine::Files::getInstance().writeAtomic(folder + "Sentence2.csv", table));
    useBoards(folder);
    openArcade(1);
    auto* wide = dynamic_cast<engine::Button*>(driver->find("@view/button1"));
    auto* plain = dynamic_cast<engine::Button*>(driver->find("@view/button2"));
    ASSERT_NE(wide, nullptr);
    ASSERT_EQ(wide->getTitleText(), "The first and easiest level");
    // The title is measured with the button's own font and size, so the expected width follows the
    // font instead of a fixed number.
    float width = engine::Text::create(wide->getTitleText(), wide->getTitleFontName(), wide->getTitleFontSize())
                      ->getContentSize()
                      .width;
    // Guards the next check: at 170 points or less the button would not widen, and the test would
    // prove nothing about the rule.
    ASSERT_GT(width, 170.0f);
    EXPECT_EQ(wide->getContentSize(), engine::Size(width + 20, 90));
    EXPECT_EQ(plain->getContentSize(), engine::Size(260, 80)) << "a narrow title keeps the file's size";
}

TEST_F(PathGame, LevelOneTeachesThreePagesThenAsksForAStartLight) {
    openArcade(1);
    chooseLevel(1);
    const auto& pages = first()->getTutorialPages();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages.at(0)->getOpacity(), 255);
    EXPECT_EQ(first()->getBoard()->getName(), "root");
    EXPECT_TRUE(first()->isBoardLoaded());
    EXPECT_FALSE(driver->find("@view/buttonLayer")->isVisible());
    EXPECT_TRUE(driver->find("@view/hint")->isVisible());
    // A tap while the next page still fades in does nothing.
    ASSERT_TRUE(tap("@view/black"));
    wait(0.8);
    ASSERT_TRUE(tap("@view/black"));
    // Two taps were made but only the first counted, so the page is 1 and not 2.
    EXPECT_EQ(first()->getTutorialPage(), 1);
    wait(1.0);
    EXPECT_EQ(pages.at(1)->getOpacity(), 255);
    ASSERT_TRUE(tap("@view/black"));
    wait(1.6);
    ASSERT_TRUE(tap("@view/black"));
    wait(1.0);
    // Pages count from 0, so 3 lies past the last page, number 2: three of the four taps were
    // accepted.
    EXPECT_EQ(first()->getTutorialPage(), 3);
    EXPECT_EQ(dialog(), nullptr);
    wait(2.6);
    FrameLayer* message = dialog();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getMessageText()->getString(), "Tap a traffic light to choose where to start!");
    // Only the panel's inner frame is hidden: its OK button stays and closes the message.
    EXPECT_TRUE(message->getFrameSprite()->isVisible());
    EXPECT_FALSE(message->getFrameSprite()->getChildByName("frame")->isVisible());
    EXPECT_TRUE(message->yesButton->isVisible());
    wait(1.0);
    ASSERT_TRUE(driver->tapNode(message->yesButton));
    wait(0.2);
    EXPECT_EQ(dialog(), nullptr);
    // -1 means that no light is chosen yet; closing the message must not pick one.
    EXPECT_EQ(first()->getCurrentLight(), -1);
}

TEST_F(PathGame, TheFirstTapPlacesTheGirlOnAnyLightAndAWalkGreysItsRoad) {
    startLevel1();
    EXPECT_EQ(blueLights(), (std::vector<int>{1, 2, 3, 4, 5})) << "every light is blue before the first tap";
    tapLight(5);
    EXPECT_EQ(first()->getCurrentLight(), 5);
    EXPECT_EQ(first()->getGirl()->getPosition(), first()->getLights().at(4)->getPosition());
    EXPECT_EQ(first()->getGirl()->getOpacity(), 255);
    // Blue marks the lights an unwalked road leads to. From 5 these are 1 and 3, so 2 and 4 turn
    // red.
    EXPECT_EQ(blueLights(), (std::vector<int>{1, 3}));
    EXPECT_TRUE(red(2));
    tapLight(2);  // red: nothing
    EXPECT_EQ(first()->getCurrentLight(), 5);
    tapLight(1);
    EXPECT_EQ(first()->getCurrentLight(), 1);
    EXPECT_EQ(road("1,5")->getColor(), engine::Color3B(128, 128, 128));
    EXPECT_EQ(road("1,2")->getColor(), engine::Color3B::WHITE);
    // Light 1 has roads to 2, 4 and 5. The one to 5 was just walked, which leaves 2 and 4.
    EXPECT_EQ(blueLights(), (std::vector<int>{2, 4})) << "a walked road leads nowhere";
}

TEST_F(PathGame, PassingOverAFlowerPicksItWithASparkleAndASound) {
    startLevel1();
    tapLight(1);
    engine::Audio::getInstance().clearCalls();
    engine::Widget* flower = first()->getFlowers().at(0);
    EXPECT_EQ(flower->getOpacity(), 255);
    // Tapped directly and not through tapLight, whose 0.8 s wait would run past the moment when
    // the girl reaches the flower.
    ASSERT_TRUE(tap("@view/root/2"));
    wait(0.35);  // half-way along the road
    EXPECT_LT(flower->getOpacity(), 255);
    EXPECT_EQ(effects(SoundManager::fileName::ITEM_GET2), 1u);
    engine::Node* sparkle = nullptr;
    for (engine::Node* child : first()->getBase()->getChildren())
        if (auto* system = dynamic_cast<engine::ParticleSystem*>(child)) sparkle = system;
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(static_cast<engine::ParticleSystem*>(sparkle)->getFile(), "alice.plist");
    EXPECT_EQ(sparkle->getLocalZOrder(), 100);
    EXPECT_FLOAT_EQ(sparkle->getScale(), 0.2f);
    wait(0.5);
    EXPECT_EQ(flower->getOpacity(), 0);
    EXPECT_EQ(first()->getFlowers().at(1)->getOpacity(), 255);
    wait(2.0);
    for (engine::Node* child : first()->getBase()->getChildren())
        EXPECT_EQ(dynamic_cast<engine::ParticleSystem*>(child), nullptr) << "the sparkle is gone after 2 s";
}

// Walks on level 1, each from a fresh start, and how the game stands after the last one.
enum class Outcome { PLAYING, LOST, CLEARED };
// The first light only places the girl; each later one is a walk along the road from the light
// before it.
struct Walk {
    const char* name;
    std::vector<int> lights;
    Outcome outcome;
};

struct PathWalks : PathGame, ::testing::WithParamInterface<Walk> {};

TEST_P(PathWalks, EndAsTheBoardSays) {
    const Walk& walk = GetParam();
    startLevel1();
    for (int light : walk.lights) tapLight(light);
    FirstGameLayer* screen = first();
    // Shows that the last tap was accepted; a refused walk would leave the girl on an earlier
    // light.
    EXPECT_EQ(screen->getCurrentLight(), walk.lights.back());
    switch (walk.outcome) {
        case Outcome::PLAYING:
            EXPECT_FALSE(screen->isFinished());
            EXPECT_FALSE(blueLights().empty());
            break;
        case Outcome::LOST:
            EXPECT_TRUE(screen->isFinished());
            EXPECT_FALSE(cleared("1_1"));
            wait(0.6);
            EXPECT_EQ(screen->getLights().at(0)->getChildByName("red")->getOpacity(), 0) << "the red lights blink";
            // Four seconds after the loss a fade puts the board back and asks for a start light.
            wait(5.0);
            EXPECT_FALSE(screen->isFinished());
            EXPECT_EQ(screen->getCurrentLight(), -1);
            EXPECT_EQ(blueLights(), (std::vector<int>{1, 2, 3, 4, 5}));
            for (engine::Widget* r : screen->getRoads()) EXPECT_EQ(r->getColor(), engine::Color3B::WHITE);
            for (engine::Widget* f : screen->getFlowers()) EXPECT_EQ(f->getOpacity(), 255);
            EXPECT_NE(dialog(), nullptr);
            EXPECT_FALSE(isComplete(2003));
            break;
        case Outcome::CLEARED:
            EXPECT_TRUE(screen->isFinished());
            EXPECT_TRUE(cleared("1_1"));
            EXPECT_FALSE(cleared("1_2"));
            wait(1.2);
            EXPECT_EQ(screen->getGirl()->getPosition(), screen->getBoard()->getChildByName("babaa")->getPosition());
            EXPECT_FALSE(isComplete(2003));
            wait(7.0);
            EXPECT_EQ(effects(SoundManager::fileName::CLAP), 1u);
            EXPECT_TRUE(isComplete(2003));
            EXPECT_NE(dynamic_cast<HomeLayer*>(game->getCurrentObjectLayer()), nullptr);
            // HomeLayer has replaced the arcade screen by now, so the fixture's pointer is
            // cleared, and screen must not be used after this point either.
            frame = nullptr;
            break;
    }
}

// A walk is won on light 5 with both flowers picked, and lost when no unwalked road is left.
// 5,1,2,3,5 picks the flower on 1-2 but not the one on 3-4, and both roads at 5 are used up: lost.
// 5,3,4,1,2,3 picks both flowers but ends on 3, whose roads to 2, 4 and 5 are all walked: lost.
// 5,1,2,3,4 also has both flowers, yet the road from 4 to 1 is still open, so play goes on.
INSTANTIATE_TEST_SUITE_P(
    LevelOne, PathWalks,
    ::testing::Values(Walk{"OnTheGoalWithFlowersLeft", {5}, Outcome::PLAYING},
                      Walk{"OnTheGoalWithAFlowerLeftAndNoRoad", {5, 1, 2, 3, 5}, Outcome::LOST},
                      Walk{"NoRoadLeadsOn", {5, 3, 4, 1, 2, 3}, Outcome::LOST},
                      Walk{"EveryFlowerThenTheGoal", {4, 3, 2, 1, 5}, Outcome::CLEARED},
                      Walk{"AroundTheCorners", {5, 1, 2, 3, 4}, Outcome::PLAYING}),
    [](const ::testing::TestParamInfo<Walk>& info) { return std::string(info.param.name); });

TEST_F(PathGame, TheResetButtonPutsTheBoardBackAfterAShortFade) {
    startLevel1();
    tapLight(4);
    tapLight(3);
    ASSERT_EQ(road("3,4")->getColor(), engine::Color3B(128, 128, 128));
    ASSERT_TRUE(tap("@view/reset"));
    wait(0.5);
    // Half a second in, the old state must still stand; 0.4 s later it is gone. The two checks
    // bracket the moment of the reset.
    EXPECT_EQ(first()->getCurrentLight(), 3) << "the reset runs in the dark of the fade";
    wait(0.4);
    EXPECT_EQ(first()->getCurrentLight(), -1);
    EXPECT_EQ(road("3,4")->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(blueLights(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(first()->getGirl()->getOpacity(), 0);
    EXPECT_NE(dialog(), nullptr);
}

TEST_F(PathGame, TheHintShowsTheBoardsPictureAndCanBeUsedAgain) {
    startLevel1();
    engine::Node* picture = first()->getBoard()->getChildByName("hint");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getOpacity(), 0);
    ASSERT_TRUE(tap("@view/hint"));
    wait(1.4);
    EXPECT_EQ(picture->getOpacity(), 0) << "the picture shows in the dark of the fade";
    wait(1.2);
    EXPECT_EQ(picture->getOpacity(), 255);
    wait(2.0);
    ASSERT_TRUE(tap("@view/hint"));
    wait(3.0);
    EXPECT_EQ(picture->getOpacity(), 255);
    // A refused hint writes "ignored" to the log, as the next test shows, so its absence means
    // that the second hint was accepted too.
    EXPECT_FALSE(driver->log().contains("ignored"));
}

TEST_F(PathGame, AHintBeforeALevelIsChosenIsIgnored) {
    openArcade(1);
    // A board with a hint picture exists even before a level is chosen, so a hint let through here
    // would have something to show.
    engine::Node* preview = first()->getBoard()->getChildByName("hint");
    ASSERT_NE(preview, nullptr);
    frame->incentive();
    wait(3);
    EXPECT_EQ(preview->getOpacity(), 0);
    // An invisible picture alone would also fit a hint that never arrived; the log line shows that
    // it arrived and was turned down.
    EXPECT_TRUE(driver->log().contains("a hint before a level is chosen is ignored"));
}

}  // namespace
