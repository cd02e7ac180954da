// Every shipped board of both games reads whole, keeps the rules its game needs of a board, and
// can be won: a search finds a way on a model of the board, and that way, played with real taps on
// the real screen, clears the level.
#include <cmath>
#include <functional>
#include <set>
#include "game_fixture.h"
#include "../CaseName.h"
#include "game_maze_model.h"
#include "MiniGame/StreetTileBoard.h"
#include "MiniGame/TrafficLightBoard.h"
#include "Screen/SceneLoader.h"
#include "engine/Widget.h"

using namespace minigame_test;

namespace {

// ---- the traffic-light boards

/// The flowers the girl's box (20 x 20 at (0, -25)) meets at a point, against their boxes
/// (20 x 20 at (0, -15)).
std::set<int> flowersAt(const TrafficLightBoard& board, const engine::Vec2& p) {
    std::set<int> met;
    for (const TrafficLightBoard::Flower& f : board.flowers)
        if (std::abs(p.x - f.position.x) < 20 && std::abs((p.y - 25) - (f.position.y - 15)) < 20) met.insert(f.number);
    return met;
}

/// The girl's positions on a walk: a move of 0.5 s, one point a frame.
std::vector<engine::Vec2> walk(const engine::Vec2& from, const engine::Vec2& to) {
    std::vector<engine::Vec2> points;
    for (int k = 1; k <= 30; ++k) points.push_back(from + (to - from) * (k / 30.0f));
    return points;
}

/// The shortest winning trail (start light first), or empty when none exists.
std::vector<int> shortestTrail(const TrafficLightBoard& board) {
    const int goal = board.goal();
    std::vector<int> best, trail;
    std::function<void(int, std::vector<bool>&, std::set<int>)> explore = [&](int at, std::vector<bool>& walked,
                                                                           std::set<int> picked) {
        if (!best.empty() && trail.size() >= best.size()) return;
        if (at == goal && picked.size() == board.flowers.size()) {
            best = trail;
            return;
        }
        for (size_t i = 0; i < board.roads.size(); ++i) {
            const TrafficLightBoard::Road& road = board.roads[i];
            if (walked[i] || (road.a != at && road.b != at)) continue;
            int next = road.a == at ? road.b : road.a;
            std::set<int> now = picked;
            for (const engine::Vec2& p : walk(board.lights[at - 1].position, board.lights[next - 1].position))
                for (int f : flowersAt(board, p)) now.insert(f);
            walked[i] = true;
            trail.push_back(next);
            explore(next, walked, now);
            trail.pop_back();
            walked[i] = false;
        }
    };
    for (const TrafficLightBoard::Light& start : board.lights) {
        std::vector<bool> walked(board.roads.size(), false);
        trail = {start.number};
        explore(start.number, walked, flowersAt(board, start.position));
    }
    return best;
}

struct PathBoards : ArcadeFixture, ::testing::WithParamInterface<int> {};

TEST_P(PathBoards, ReadWholeKeepTheRulesAndAreWonByTheirShortestTrail) {
    const int level = GetParam();
    const std::string file = MiniGameLayer::boardFile(FirstGameLayer::BOARD_PREFIX, level);
    engine::Node* root = SceneLoader::load(file);
    ASSERT_NE(root, nullptr) << file;
    TrafficLightBoard board = TrafficLightBoard::read(root);
    ASSERT_TRUE(board.isPlayable()) << file << ": " << board.problems.front();
    ASSERT_GT(board.goal(), 0);
    ASSERT_FALSE(board.flowers.empty()) << "a board without flowers is won by a tap on the goal";
    EXPECT_FLOAT_EQ(root->getChildByName("girl")->getScale(), 1.0f) << "the model's boxes are unscaled";
    EXPECT_EQ(root->getChildByName("hint")->getOpacity(), 0);
    // No flower lies where the girl stands (a light, or her place before the first tap).
    for (const TrafficLightBoard::Light& light : board.lights)
        EXPECT_TRUE(flowersAt(board, light.position).empty()) << "light " << light.number;
    EXPECT_TRUE(flowersAt(board, board.girl).empty());
    // Every flower lies on a road short enough to be sampled inside its box, and some walk meets it.
    std::set<int> reachable;
    for (const TrafficLightBoard::Road& road : board.roads) {
        engine::Vec2 a = board.lights[road.a - 1].position, b = board.lights[road.b - 1].position;
        EXPECT_LE(a.distance(b), 400.0f) << road.a << "," << road.b;
        for (const engine::Vec2& p : walk(a, b))
            for (int f : flowersAt(board, p)) reachable.insert(f);
    }
    EXPECT_EQ(reachable.size(), board.flowers.size());

    std::vector<int> trail = shortestTrail(board);
    ASSERT_FALSE(trail.empty()) << file << " cannot be won";
    RecordProperty("roads", static_cast<int>(trail.size()) - 1);

    // The same trail, tapped on the real screen.
    if (level > 1) complete(2002);
    openArcade(1);
    chooseLevel(level);
    if (level == 1) {
        readTutorial();
        wait(3.2);
    } else {
        wait(1.0);
    }
    closeStartMessage();
    for (int light : trail) {
        ASSERT_TRUE(tap("@view/root/" + std::to_string(light)));
        wait(0.8);
    }
    EXPECT_TRUE(first()->isFinished());
    EXPECT_TRUE(cleared("1_" + std::to_string(level)));
    wait(8.2);
    EXPECT_TRUE(isComplete(2003));
    frame = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Levels, PathBoards, ::testing::Values(1, 2, 3, 4),
                         testnames::by([](int level) { return testnames::words("level", level); }));

// ---- the street-tile boards

struct MazeBoards : ArcadeFixture, ::testing::WithParamInterface<int> {
    /// Plays the plan with real taps: each tap of a tile at its frame (counted from the moment
    /// the model was taken), the quarter turns one after the other.
    void play(SecondGameLayer* screen, const std::vector<MazeModel::Tap>& plan, int lastFrame) {
        int now = 0;
        for (const MazeModel::Tap& t : plan) {
            if (t.frame - 1 > now) {
                driver->advanceFrames(t.frame - 1 - now);
                now = t.frame - 1;
            }
            engine::Widget* tile = screen->getTile(t.tile / screen->getBoardSize(), t.tile % screen->getBoardSize());
            for (int i = 0; i < t.turns; ++i) {
                engine::Vec2 at = driver->worldCentre(tile);
                driver->touchDown(at);
                driver->advanceFrames(1);
                driver->touchUp(at);
                driver->advanceFrames(8);
                now += 9;
            }
        }
        while (now < lastFrame + 30 && !screen->isFinished()) {
            driver->advanceFrames(1);
            ++now;
        }
    }
};

TEST_P(MazeBoards, ReadWholeNeedPlayAndAreWonByTheTapsTheSearchFinds) {
    const int level = GetParam();
    const std::string file = MiniGameLayer::boardFile(SecondGameLayer::BOARD_PREFIX, level);
    engine::Node* root = SceneLoader::load(file);
    ASSERT_NE(root, nullptr) << file;
    StreetTileBoard board = StreetTileBoard::read(root, level);
    ASSERT_TRUE(board.isPlayable()) << file << ": " << board.problems.front();
    EXPECT_NEAR(100 * board.girl.scale, 500.0f / board.size, 0.01f) << "100 s is the tile pitch";
    int straights = 0;
    for (const StreetTileBoard::Tile& t : board.tiles) straights += t.kind == StreetTileBoard::STRAIGHT;
    EXPECT_GT(straights, 0);
    EXPECT_LT(straights, board.size * board.size);

    if (level > 1) complete(2002);
    openArcade(2);
    chooseLevel(level);
    SecondGameLayer* screen = second();
    ASSERT_TRUE(screen->isBoardLoaded());
    // The board came 0.45 s ago: the fade's cover lifts in 0.3 s, and the first wave can darken a
    // tile under the girl 6.28 s after the board came.
    int earliest = 20;
    int limit = 340;
    if (level == 1) {
        readTutorial();
        wait(2.2);
        // The hint turns the darkness off for good and puts both back at their start.
        ASSERT_TRUE(tap("@view/hint"));
        wait(1.55);
        ASSERT_TRUE(screen->isHintUsed());
        EXPECT_EQ(screen->getDarkTileCount(), 0);
        earliest = 95;
        limit = 3600;
    }
    // Both are back in play once their fade ends.
    for (int frame = 0; frame < 600 && (screen->getGirl()->getOpacity() != 255 || screen->getEnemy()->getOpacity() != 255);
         ++frame)
        driver->advanceFrames(1);
    ASSERT_EQ(screen->getGirl()->getOpacity(), 255);
    ASSERT_EQ(screen->getEnemy()->getOpacity(), 255);
    MazeModel model = MazeModel::capture(*screen);

    // Left alone the girl never reaches the goal; on level 1, where she walks through the
    // tutorial for as long as the player reads, the wolf never meets her either.
    MazeModel alone = model;
    MazeModel::End untouched = alone.run(120 * 60);
    EXPECT_NE(untouched, MazeModel::End::WIN);
    if (level == 1) {
        EXPECT_EQ(untouched, MazeModel::End::NONE);
    }

    std::optional<std::vector<MazeModel::Tap>> plan = model.solve(earliest, limit, 6, 9);
    ASSERT_TRUE(plan.has_value()) << file << " cannot be won in time";
    int taps = 0;
    for (const MazeModel::Tap& t : *plan) taps += t.turns;
    RecordProperty("taps", taps);
    play(screen, *plan, limit);
    EXPECT_TRUE(screen->isFinished());
    EXPECT_TRUE(cleared("2_" + std::to_string(level))) << "the real screen followed the model";
    wait(8.2);
    EXPECT_TRUE(isComplete(2004));
    frame = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Levels, MazeBoards, ::testing::Values(1, 2, 3, 4),
                         testnames::by([](int level) { return testnames::words("level", level); }));

}  // namespace
