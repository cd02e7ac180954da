// The street-tile maze as a player meets it: walking and turning on the fixture boards of
// tests/fixtures/minigame, taps on tiles, the darkness waves, the hint, reset and retry, and how a
// game ends.
#include <set>
#include "game_fixture.h"
#include "../CaseName.h"
#include "Common/DataManager.h"
#include "Screen/SceneLoader.h"
#include "engine/ImageView.h"
#include "engine/ParticleSystem.h"

using namespace minigame_test;

namespace {

struct Maze : ArcadeFixture {
    SecondGameLayer* screen = nullptr;

    /// The level chosen (the story cleared first for levels 2 to 4), with the boards of a fixture
    /// folder when one is named; returns once the board is shown.
    void startLevel(int level, const std::string& boards = "") {
        if (!boards.empty()) useBoards(fixtureBoards(boards));
        if (level > 1) complete(2002);
        openArcade(2);
        ASSERT_TRUE(tap("@view/button" + std::to_string(level)));
        wait(0.77);
        screen = second();
        ASSERT_TRUE(screen->isBoardLoaded());
    }
    engine::Widget* girl() const { return screen->getGirl(); }
    engine::Widget* wolf() const { return screen->getEnemy(); }
    /// Tile n, numbered from 1 row by row from the bottom left.
    engine::Widget* tile(int n) const {
        return screen->getTile((n - 1) / screen->getBoardSize(), (n - 1) % screen->getBoardSize());
    }
    /// Advances frame by frame until the condition holds (true) or the frames run out (false).
    bool until(const std::function<bool()>& condition, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (condition()) return true;
            driver->advanceFrames(1);
        }
        return condition();
    }
    /// The tiles that are not white now, by number.
    std::set<int> tinted() const {
        std::set<int> out;
        int n = screen->getBoardSize();
        for (int k = 1; k <= n * n; ++k)
            if (tile(k)->getColor() != engine::Color3B::WHITE) out.insert(k);
        return out;
    }
};

// The walking rules on a board of lanes, on both sizes: the girl walks right along row 0, turns up
// on the curve of column 2, turns back at the top edge, turns left on the same curve coming down
// and turns back at once at the closed side of the straight in the corner.
struct MazeWalks : Maze, ::testing::WithParamInterface<int> {};

TEST_P(MazeWalks, TurnOnCurvesAndTurnBackAtClosedSidesAndEdges) {
    startLevel(GetParam(), "walks");
    const int n = screen->getBoardSize();
    const float pitch = 500.0f / n, closed = n == 5 ? 45.0f : 37.0f;
    engine::Widget* curve = tile(3);
    const engine::Vec2 centre = curve->getPosition();

    // Right, then up on the curve: just past its centre, snapped onto it, named after it.
    ASSERT_EQ(girl()->getTag(), 1);
    ASSERT_TRUE(until([&] { return girl()->getTag() != 1; }, 600));
    EXPECT_EQ(girl()->getTag(), 0);
    EXPECT_EQ(girl()->getPosition(), centre);
    EXPECT_EQ(girl()->getName(), "3");
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(girl())->getTextureFile(), "Mirellinchan_back.png");
    // Up to the top edge, where she turns back as soon as she has left the field.
    float lastY = 0;
    ASSERT_TRUE(until([&] {
        if (girl()->getTag() == 0) lastY = girl()->getPositionY();
        return girl()->getTag() != 0;
    }, 1200));
    EXPECT_EQ(girl()->getTag(), 2);
    EXPECT_GT(lastY + 1.6f, 500.0f);
    EXPECT_LE(lastY, 500.0f);
    EXPECT_EQ(girl()->getOpacity(), 254) << "a turn back holds for 0.1 s";
    wait(0.12);
    EXPECT_EQ(girl()->getOpacity(), 255);
    // Down onto the curve again: a new visit, so it turns her once more, now to the left.
    ASSERT_TRUE(until([&] { return girl()->getTag() != 2; }, 1200));
    EXPECT_EQ(girl()->getTag(), 3);
    EXPECT_EQ(girl()->getPosition(), centre);
    // Left into the corner, whose straight opens only up and down: back at once.
    ASSERT_TRUE(until([&] { return girl()->getTag() != 3; }, 1200));
    EXPECT_EQ(girl()->getTag(), 1);
    float dx = girl()->getPositionX() - tile(1)->getPositionX();
    EXPECT_GT(dx, closed) << "she turns back while still more than the distance from the centre";
    EXPECT_LT(dx, pitch / 2 + 1.6f);
    // The wolf bounces in its own column all the while.
    EXPECT_EQ(wolf()->getPositionX(), tile(n)->getPositionX());
    EXPECT_FALSE(screen->isFinished());
}

INSTANTIATE_TEST_SUITE_P(Sizes, MazeWalks, ::testing::Values(2, 3),
                         testnames::by([](int level) { return testnames::words("level", level); }));

// The girl walks up from a straight that is closed at the top into another one: she turns back at
// its closed bottom and, held for 0.1 s, walks on through the closed top of the first.
TEST_F(Maze, ATurnBackHoldsForATenthOfASecond) {
    startLevel(2, "pocket");
    ASSERT_EQ(girl()->getTag(), 0);
    ASSERT_TRUE(until([&] { return girl()->getTag() != 0; }, 600));
    float turnedAt = girl()->getPositionY();
    EXPECT_GE(turnedAt, 200.0f);
    EXPECT_LT(turnedAt, 205.0f);
    ASSERT_TRUE(until([&] { return girl()->getPositionY() < 190; }, 60));
    EXPECT_EQ(girl()->getTag(), 2) << "no second turn back within 0.1 s";
    // At the bottom edge she turns back, and the closed bottom of her first tile sends her down.
    ASSERT_TRUE(until([&] { return girl()->getTag() != 2; }, 600));
    EXPECT_LT(girl()->getPositionY(), 0.0f);
    ASSERT_TRUE(until([&] { return girl()->getTag() != 0; }, 600));
    EXPECT_GE(girl()->getPositionY(), 100.0f);
    EXPECT_LT(girl()->getPositionY(), 105.0f);
}

TEST_F(Maze, ATapTurnsAFreeTileAQuarterAndFourBringItBackToNought) {
    DataManager::getInstance()->saveVibFlg(true);
    startLevel(2, "walks");
    wait(0.8);  // the fade's cover is gone
    engine::Widget* free = tile(7);
    ASSERT_EQ(free->getRotation(), 90);
    engine::Audio::getInstance().clearCalls();
    ASSERT_TRUE(driver->tapNode(free));
    EXPECT_FALSE(free->isTouchEnabled()) << "no second tap during the turn";
    EXPECT_EQ(free->getGlobalZOrder(), 100);
    wait(0.15);
    EXPECT_EQ(free->getRotation(), 180);
    EXPECT_TRUE(free->isTouchEnabled());
    EXPECT_EQ(free->getGlobalZOrder(), 0);
    EXPECT_FLOAT_EQ(free->getScale(), 1.0f);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(driver->tapNode(free));
        wait(0.15);
    }
    EXPECT_EQ(free->getRotation(), 0) << "never 360";
    ASSERT_TRUE(driver->tapNode(free));
    wait(0.15);
    EXPECT_EQ(free->getRotation(), 90) << "four taps bring it back";
    EXPECT_EQ(effects(SoundManager::fileName::PUZZLE), 4u);
    EXPECT_EQ(host->count("vibration"), 4u);
}

TEST_F(Maze, TapsOnATileUnderACharacterOrOnAGreyTileDoNothing) {
    startLevel(2, "dark");
    wait(0.8);
    engine::Widget* underWolf = screen->tileOf(wolf());
    float before = underWolf->getRotation();
    ASSERT_TRUE(driver->tapNode(underWolf));
    wait(0.15);
    EXPECT_EQ(underWolf->getRotation(), before);
    engine::Widget* grey = tile(9);
    ASSERT_EQ(grey->getColor().r, 120);
    before = grey->getRotation();
    ASSERT_TRUE(driver->tapNode(grey));
    wait(0.15);
    EXPECT_EQ(grey->getRotation(), before);
    EXPECT_EQ(effects(SoundManager::fileName::PUZZLE), 0u);
}

// The tile on which the girl or the wolf stands takes no tap: it does not turn, buzz or sound, and
// takes the next tap as before once the character has left it.
TEST_F(Maze, ATapOnTheTileUnderTheGirlOrTheWolfIsRefused) {
    struct Case {
        const char* who;
        bool girl;
    };
    for (const Case& c : {Case{"the girl", true}, Case{"the wolf", false}}) {
        SCOPED_TRACE(c.who);
        frame = nullptr;
        stopGame();
        startGame();
        DataManager::getInstance()->saveVibFlg(true);
        startLevel(2, "walks");
        wait(0.8);
        engine::Widget* character = c.girl ? girl() : wolf();
        engine::Widget* under = screen->tileOf(character);
        ASSERT_NE(under, nullptr);
        float before = under->getRotation();
        engine::Audio::getInstance().clearCalls();
        host->clear();
        ASSERT_TRUE(driver->tapNode(under));
        EXPECT_TRUE(under->isTouchEnabled()) << "no turn has started";
        wait(0.15);
        ASSERT_FALSE(screen->isFinished());
        EXPECT_EQ(under->getRotation(), before);
        EXPECT_EQ(effects(SoundManager::fileName::PUZZLE), 0u);
        EXPECT_EQ(host->count("vibration"), 0u);
    }
}

TEST_F(Maze, ADarkTileTurnsTheWolfBackAndKillsTheGirl) {
    startLevel(2, "dark");
    ASSERT_TRUE(until([&] { return wolf()->getTag() == 2 || screen->isFinished(); }, 120));
    EXPECT_EQ(wolf()->getTag(), 2);
    EXPECT_GE(wolf()->getPositionY(), 300.0f);
    EXPECT_LT(wolf()->getPositionY(), 301.6f);
    EXPECT_FALSE(screen->isFinished());
    ASSERT_TRUE(until([&] { return screen->isFinished(); }, 120));
    EXPECT_EQ(screen->tileOf(girl()), tile(7)) << "she died on the dark tile";
    EXPECT_FALSE(cleared("2_2"));
    float wolfY = wolf()->getPositionY();
    wait(2.0);
    EXPECT_EQ(wolf()->getPositionY(), wolfY) << "the walk stops with the game";
}

// Game over: the girl fades, the board dims behind the retry button, and retry starts again.
TEST_F(Maze, GameOverOffersARetryThatPutsTheBoardBack) {
    startLevel(2, "dark");
    ASSERT_TRUE(until([&] { return screen->isFinished(); }, 120));
    engine::Widget* black = screen->getBlack();
    engine::Widget* retry = screen->getRetry();
    EXPECT_TRUE(black->isTouchEnabled());
    EXPECT_EQ(black->getLocalZOrder(), 2);
    EXPECT_TRUE(retry->isVisible());
    EXPECT_EQ(retry->getLocalZOrder(), 520);
    wait(3.1);
    EXPECT_EQ(girl()->getOpacity(), 0);
    EXPECT_EQ(black->getOpacity(), 204);
    EXPECT_EQ(retry->getOpacity(), 255);
    ASSERT_TRUE(driver->tapNode(retry));
    wait(1.0);
    EXPECT_TRUE(screen->isFinished()) << "the board is put back in the dark of the fade";
    ASSERT_TRUE(until([&] { return !screen->isFinished(); }, 60));
    EXPECT_EQ(girl()->getOpacity(), 255);
    EXPECT_EQ(girl()->getPosition(), tile(6)->getPosition());
    EXPECT_EQ(girl()->getTag(), 3);
    EXPECT_EQ(black->getOpacity(), 0);
    EXPECT_FALSE(black->isTouchEnabled());
    EXPECT_FALSE(retry->isVisible());
    EXPECT_EQ(tile(7)->getColor(), engine::Color3B::WHITE) << "a reset whitens every tile";
    engine::Vec2 at = girl()->getPosition();
    wait(0.2);
    EXPECT_NE(girl()->getPosition(), at) << "she walks again";
}

// Reset during play: the walk stops at once, so nothing of the attempt can end it under the
// fade, and the board, the tiles' turns and both characters go back to their start.
TEST_F(Maze, ResetStopsTheWalkAtOnceAndPutsTheBoardBack) {
    startLevel(2);
    wait(0.8);
    engine::Widget* turned = tile(25);
    float start = turned->getRotation();
    ASSERT_TRUE(driver->tapNode(turned));
    wait(0.2);
    ASSERT_NE(turned->getRotation(), start);
    engine::Vec2 startGirl = SceneLoader::load(screen->boardFile(2))->getChildByName("girl")->getPosition();
    wait(1.0);
    ASSERT_TRUE(tap("@view/reset"));
    engine::Vec2 frozen = girl()->getPosition();
    wait(1.3);
    EXPECT_EQ(girl()->getPosition(), frozen);
    ASSERT_TRUE(until([&] { return girl()->getPosition() != frozen; }, 30));
    EXPECT_EQ(turned->getRotation(), start);
    EXPECT_EQ(girl()->getPosition(), startGirl);
    EXPECT_EQ(screen->getDarkTimer() < 0.5f, true) << "darkness counts again from the reset";
    wait(0.2);
    EXPECT_NE(girl()->getPosition(), startGirl);
}

// The wolf meeting the girl in the same step as the goal: the first result stands, so the game is
// lost and the level is not marked cleared.
TEST_F(Maze, TheFirstResultOfAnAttemptStands) {
    startLevel(2, "tie");
    wait(0.3);
    EXPECT_TRUE(screen->isFinished());
    EXPECT_TRUE(screen->getRetry()->isVisible()) << "the wolf's contact came first";
    EXPECT_FALSE(cleared("2_2"));
    // The star burst, a fifth of its size, where the girl met the wolf, for two seconds.
    auto star = [&]() -> engine::ParticleSystem* {
        for (engine::Node* child : screen->getBase()->getChildren())
            if (auto* system = dynamic_cast<engine::ParticleSystem*>(child); system && system->getFile() == "star.plist")
                return system;
        return nullptr;
    };
    engine::ParticleSystem* burst = star();
    ASSERT_NE(burst, nullptr);
    EXPECT_FLOAT_EQ(burst->getScale(), 0.2f);
    EXPECT_EQ(burst->getPosition(), girl()->getPosition());
    wait(1.6);
    EXPECT_NE(star(), nullptr);
    wait(0.3);
    EXPECT_EQ(star(), nullptr) << "gone two seconds after it came";
    EXPECT_EQ(effects(SoundManager::fileName::COLLISION), 1u);
    wait(9);
    EXPECT_FALSE(isComplete(2004));
}

TEST_F(Maze, WavesBeginFiveSecondsAfterTheBoardAndLastNineSeconds) {
    startLevel(2);
    EXPECT_EQ(screen->getDarkTileCount(), 3);
    wait(4.9);
    EXPECT_TRUE(tinted().empty());
    wait(0.3);
    std::set<int> first = tinted();
    EXPECT_FALSE(first.empty());
    EXPECT_LE(first.size(), 3u);
    if (screen->isFinished()) return;  // the girl walked onto a dark tile: no later wave
    wait(9.0);
    EXPECT_TRUE(tinted().empty() || screen->isFinished()) << "a wave lasts 9 s";
}

// Waves come 5 s after play begins and then every 15 s, each darkening its tiles over 3 s, holding
// them dark 3 s and lightening them over 3 s. On this board only three tiles away from both walks
// are white, so each wave (three draws on level 2, a tile drawn twice counting once) darkens some
// of those three and nothing else.
TEST_F(Maze, AWaveComesEveryFifteenSeconds) {
    startLevel(2, "waves");
    const std::set<int> wave = {7, 12, 17};
    auto darkened = [&] {
        std::set<int> out;
        for (int k : wave)
            if (tile(k)->getColor().r < 255) out.insert(k);
        return out;
    };
    double t0 = driver->time();
    auto at = [&](double t) { driver->advanceSeconds(t0 + t - driver->time()); };
    for (double start : {5.0, 20.0, 35.0}) {
        SCOPED_TRACE(start);
        at(start - 0.1);
        EXPECT_TRUE(darkened().empty());
        at(start + 0.2);
        std::set<int> dark = darkened();
        EXPECT_FALSE(dark.empty());
        for (int k = 1; k <= 25; ++k) {
            if (!wave.count(k)) {
                EXPECT_EQ(tile(k)->getColor().r, 254) << "tile " << k;
            }
        }
        at(start + 4.5);
        for (int k : dark) EXPECT_LT(tile(k)->getColor().r, 64) << "dark at its darkest, tile " << k;
        at(start + 9.1);
        EXPECT_TRUE(darkened().empty()) << "light again after 9 s";
        ASSERT_FALSE(screen->isFinished());
    }
}

TEST_F(Maze, WavesOnASixBySixBoardNeverReachItsLastRowOrColumn) {
    startLevel(3);
    std::set<int> seen;
    // Two minutes of waves; a lost game is retried as soon as the retry button shows.
    for (int frameCount = 0; frameCount < 120 * 60; ++frameCount) {
        driver->advanceFrames(1);
        for (int k : tinted()) seen.insert(k);
        if (screen->isFinished() && screen->getRetry()->getOpacity() == 255) driver->tapNode(screen->getRetry());
    }
    EXPECT_GE(seen.size(), 8u);
    for (int k : seen) {
        EXPECT_NE((k - 1) / 6, 5) << k;
        EXPECT_NE((k - 1) % 6, 5) << k;
    }
}

// Without a white tile a wave picks nothing and ends, instead of drawing for ever.
TEST_F(Maze, AWaveWithoutAWhiteTileEnds) {
    startLevel(2, "walks");
    wait(5.3);
    EXPECT_TRUE(driver->log().contains("no white tile left for the wave"));
    EXPECT_GT(driver->time(), 5.0);
}

TEST_F(Maze, LevelOneWaitsInTheDarkForNothingUntilTheTutorialEnds) {
    startLevel(1);
    wait(30);
    EXPECT_TRUE(tinted().empty());
    EXPECT_LT(screen->getDarkTimer(), -9000.0f) << "no wave for hours";
    EXPECT_FALSE(screen->isFinished()) << "the girl is safe while the player reads";
    wait(3);
    readTutorial();
    wait(1.6);
    EXPECT_GE(screen->getDarkTimer(), 0.0f);
    EXPECT_LT(screen->getDarkTimer(), 0.6f);
}

// The hint: once per screen and only with a board; it lowers the tiles of a wave by the level and
// never below none, and on level 1 that is none for good.
TEST_F(Maze, TheHintWorksOnceAndOnlyOnABoard) {
    complete(2002);
    openArcade(2);
    frame->incentive();
    wait(3);
    EXPECT_TRUE(driver->log().contains("a hint before a level is chosen is ignored"));
    ASSERT_TRUE(tap("@view/button1"));
    wait(0.77);
    screen = second();
    EXPECT_EQ(screen->getDarkTileCount(), 1);
    engine::Node* picture = screen->getBoard()->getChildByName("hint");
    engine::Node* file = SceneLoader::load(screen->boardFile(1));
    engine::Vec2 startGirl = file->getChildByName("girl")->getPosition();
    engine::Vec2 startWolf = file->getChildByName("enemy1")->getPosition();
    wait(3);
    frame->incentive();  // the menu's hint during the tutorial
    EXPECT_EQ(screen->getDarkTileCount(), 0);
    auto* button = dynamic_cast<engine::Widget*>(driver->find("@view/hint"));
    EXPECT_FALSE(button->isTouchEnabled());
    EXPECT_EQ(button->getColor(), engine::Color3B(128, 128, 128));
    ASSERT_TRUE(until([&] { return girl()->getPosition() == startGirl; }, 120)) << "back at her start";
    EXPECT_EQ(wolf()->getPosition(), startWolf);
    wait(1.1);
    EXPECT_EQ(picture->getOpacity(), 255);
    frame->incentive();
    EXPECT_EQ(screen->getDarkTileCount(), 0);
    EXPECT_TRUE(driver->log().contains("the hint of this screen was used already"));
    readTutorial();
    wait(40);
    EXPECT_TRUE(tinted().empty()) << "no tile darkens after the hint on level 1";
}

}  // namespace
