// Board files are outside input: what makes a board unplayable is found when it is read, a bad or
// missing board is logged and its level does not start, and nothing breaks. Also the one board
// rule the game itself must keep: a flower put back by a reset is picked again.
#include <functional>
#include "game_fixture.h"
#include "../CaseName.h"
#include "MiniGame/StreetTileBoard.h"
#include "MiniGame/TrafficLightBoard.h"
#include "Screen/SceneLoader.h"
#include "engine/ImageView.h"
#include "engine/Widget.h"

using namespace minigame_test;

namespace {

engine::Node* child(engine::Node* parent, const std::string& name, int tag = -1, engine::Vec2 at = {}) {
    engine::Widget* node = engine::Widget::create();
    node->setName(name);
    node->setTag(tag);
    node->setPosition(at);
    parent->addChild(node);
    return node;
}

/// A good path board: lights 1 (goal) and 2, one road, one flower, girl, grandmother, hint.
engine::Node* pathBoard() {
    engine::Node* root = engine::Node::create();
    for (int n : {1, 2}) {
        engine::Node* light = child(root, std::to_string(n), n == 1 ? 123 : -1, engine::Vec2(100.0f * n, 100));
        child(light, "blue");
        child(light, "red");
    }
    child(root, "1,2", 1);
    child(root, "flower1", -1, engine::Vec2(150, 90));
    for (const char* name : {"girl", "babaa", "hint"}) child(root, name);
    return root;
}

/// A fault put into a good board, and the words of the problem the reading must report.
struct BoardFault {
    const char* name;
    std::function<void(engine::Node*)> spoil;
    const char* problem;
};
std::string faultName(const ::testing::TestParamInfo<BoardFault>& info) { return info.param.name; }

/// Reads the good board, spoils it and reads it again: the fault must be found and named.
template <typename Board, typename Read>
void expectFound(engine::Node* root, const BoardFault& fault, Read read) {
    ASSERT_TRUE(read(root).isPlayable());
    fault.spoil(root);
    Board board = read(root);
    ASSERT_FALSE(board.isPlayable());
    bool named = false;
    for (const std::string& p : board.problems) named = named || p.find(fault.problem) != std::string::npos;
    EXPECT_TRUE(named) << board.problems.front();
}

class PathBoardFaults : public ::testing::TestWithParam<BoardFault> {};

TEST_P(PathBoardFaults, AreFoundWhenTheBoardIsRead) {
    engine::testing::Driver driver;
    expectFound<TrafficLightBoard>(pathBoard(), GetParam(), [](engine::Node* r) { return TrafficLightBoard::read(r); });
}

INSTANTIATE_TEST_SUITE_P(
    Boards, PathBoardFaults,
    ::testing::Values(
        BoardFault{"NoGoal", [](engine::Node* r) { r->getChildByName("1")->setTag(-1); }, "0 goal lights"},
        BoardFault{"TwoGoals", [](engine::Node* r) { r->getChildByName("2")->setTag(123); }, "2 goal lights"},
        BoardFault{"RoadToNowhere", [](engine::Node* r) { r->getChildByTag(1)->setName("1,7"); }, "does not exist"},
        BoardFault{"RoadToItself", [](engine::Node* r) { r->getChildByTag(1)->setName("2,2"); }, "to itself"},
        BoardFault{"TwoRoadsOnePair", [](engine::Node* r) { child(r, "2,1", 2); }, "another road joins"},
        BoardFault{"NotARoadName", [](engine::Node* r) { r->getChildByTag(1)->setName("1;2"); }, "is no road"},
        BoardFault{"TaggedLikeARoad", [](engine::Node* r) { r->getChildByName("girl")->setTag(2); }, "is no road"},
        BoardFault{"LightWithoutRed", [](engine::Node* r) { r->getChildByName("2")->removeChildByName("red"); },
                  "no \"red\""},
        BoardFault{"NumberPastAGap", [](engine::Node* r) { child(r, "flower5", -1); }, "past the gap"},
        BoardFault{"NoGrandmother", [](engine::Node* r) { r->removeChildByName("babaa"); }, "no node babaa"}),
    faultName);

TEST(PathBoardRead, AMissingBoardIsNotPlayable) {
    EXPECT_FALSE(TrafficLightBoard::read(nullptr).isPlayable());
    EXPECT_FALSE(StreetTileBoard::read(nullptr, 1).isPlayable());
}

TEST(PathBoardRead, RoadNamesAreReadStrictly) {
    int a = 0, b = 0;
    EXPECT_TRUE(TrafficLightBoard::parseRoadName("12,3", a, b));
    EXPECT_EQ(a, 12);
    EXPECT_EQ(b, 3);
    for (const char* bad : {"", ",", "1,", ",2", "1,2,3", "a,b", "1, 2", "-1,2", "0,2", "1,2x", "99999,1"})
        EXPECT_FALSE(TrafficLightBoard::parseRoadName(bad, a, b)) << bad;
}

/// A good maze board of level 1 (5 x 5), with every tile a straight at 0 in its cell.
engine::Node* mazeBoard() {
    engine::Node* root = engine::Node::create();
    for (int k = 1; k <= 25; ++k) {
        engine::ImageView* tile = engine::ImageView::create(StreetTileBoard::STRAIGHT_TEXTURE);
        tile->setName(std::to_string(k));
        tile->setPosition(50.0f + 100 * ((k - 1) % 5), 50.0f + 100 * ((k - 1) / 5));
        root->addChild(tile);
    }
    for (const char* name : {"girl", "enemy1"}) {
        engine::ImageView* walker = engine::ImageView::create();
        walker->setName(name);
        walker->setTag(1);
        walker->setPosition(50, 50);
        root->addChild(walker);
    }
    child(root, "goal", -1, engine::Vec2(450, 450));
    child(root, "hint");
    return root;
}

class MazeBoardFaults : public ::testing::TestWithParam<BoardFault> {};

TEST_P(MazeBoardFaults, AreFoundWhenTheBoardIsRead) {
    engine::testing::Driver driver;
    expectFound<StreetTileBoard>(mazeBoard(), GetParam(), [](engine::Node* r) { return StreetTileBoard::read(r, 1); });
}

INSTANTIATE_TEST_SUITE_P(
    Boards, MazeBoardFaults,
    ::testing::Values(
        BoardFault{"MissingTile", [](engine::Node* r) { r->removeChildByName("13"); }, "no tile picture 13"},
        BoardFault{"TileOutOfItsCell", [](engine::Node* r) { r->getChildByName("7")->setPosition(450, 450); },
                  "does not lie in its row"},
        BoardFault{"TileTurnedOddly", [](engine::Node* r) { r->getChildByName("4")->setRotation(45); },
                  "multiple of 90"},
        BoardFault{"NoWolf", [](engine::Node* r) { r->removeChildByName("enemy1"); }, "no picture enemy1"},
        BoardFault{"NoDirection", [](engine::Node* r) { r->getChildByName("girl")->setTag(4); }, "no direction"},
        BoardFault{"GirlOutside", [](engine::Node* r) { r->getChildByName("girl")->setPosition(-10, 50); },
                  "outside the field"},
        BoardFault{"NoGoal", [](engine::Node* r) { r->removeChildByName("goal"); }, "no node goal"}),
    faultName);

// ---- on the screen

using BadBoards = ArcadeFixture;

struct RefusedLevel : ArcadeFixture, ::testing::WithParamInterface<int> {};

// A board file that is not a scene at all: logged, and the level choice stays, for either game.
TEST_P(RefusedLevel, ABrokenBoardFileKeepsTheLevelChoice) {
    const int type = GetParam();
    const std::string folder = driver->dataDir() + "boards/";
    std::filesystem::create_directories(folder);
    const std::string file = MiniGameLayer::boardFile(type == 2 ? SecondGameLayer::BOARD_PREFIX : FirstGameLayer::BOARD_PREFIX, 2);
    ASSERT_TRUE(engine::Files::getInstance().writeAtomic(folder + file, "not a scene file"));
    useBoards(folder);
    complete(2002);
    openArcade(type);
    ASSERT_TRUE(tap("@view/button2"));
    wait(1.2);
    MiniGameLayer* screen = frame->getMiniGame();
    EXPECT_FALSE(screen->isBoardLoaded());
    EXPECT_TRUE(driver->log().contains("level 2 does not start"));
    EXPECT_TRUE(driver->find("@view/buttonLayer")->isVisible());
    EXPECT_FALSE(driver->find("@view/hint")->isVisible());
    EXPECT_FALSE(driver->find("@view/reset")->isVisible());
    EXPECT_EQ(dialog(), nullptr) << "no start message for a level that did not start";
    // The menu's hint finds no board and does nothing.
    frame->incentive();
    wait(3);
    // Another level still starts.
    ASSERT_TRUE(tap("@view/button3"));
    wait(1.2);
    EXPECT_TRUE(screen->isBoardLoaded());
    EXPECT_EQ(screen->getLevel(), 3);
}

INSTANTIATE_TEST_SUITE_P(Games, RefusedLevel, ::testing::Values(1, 2),
                         testnames::by([](int game) { return testnames::words("game", game); }));

// A restart puts the flower on light 1 back while the girl, who lost the game there, still
// stands on it: she is taken off the board, so choosing light 1 again picks the flower again.
TEST_F(BadBoards, AFlowerPutBackUnderTheGirlIsPickedAgain) {
    useBoards(fixtureBoards("flower_at_light"));
    complete(2002);
    openArcade(1);
    chooseLevel(2);
    wait(1.0);
    closeStartMessage();
    FirstGameLayer* screen = first();
    engine::Widget* flower = screen->getFlowers().at(0);
    ASSERT_TRUE(tap("@view/root/2"));
    wait(0.8);
    ASSERT_TRUE(tap("@view/root/1"));
    wait(0.8);
    ASSERT_EQ(screen->getCurrentLight(), 1);
    EXPECT_LT(flower->getOpacity(), 255);
    ASSERT_TRUE(screen->isFinished()) << "no road leads on from light 1";
    wait(5.6);
    ASSERT_EQ(flower->getOpacity(), 255);
    EXPECT_NE(screen->getGirl()->getPosition(), screen->getLights().at(0)->getPosition());
    closeStartMessage();
    engine::Audio::getInstance().clearCalls();
    ASSERT_TRUE(tap("@view/root/1"));
    wait(0.4);
    EXPECT_LT(flower->getOpacity(), 255);
    EXPECT_EQ(effects(SoundManager::fileName::ITEM_GET2), 1u);
}

}  // namespace
