// The tutorial's course as a player plays it: each move and the instruction, step and view that
// follow it; what each room shows along the way; and the arrows of the room.
#include "TutorialFixture.h"
#include "Room/HomeLayer.h"
#include "Screen/SceneLoader.h"
#include "Tutorial/Opening.h"
#include "engine/Text.h"

using namespace tutorial_test;

namespace {

using Course = TutorialFixture;

TEST_F(Course, EachMoveLeadsToItsInstructionStepAndView) {
    ASSERT_NO_FATAL_FAILURE(beginTutorial());
    SentenceManager* sentences = SentenceManager::getInstance();
    for (const Move& move : course()) {
        SCOPED_TRACE(move.doing);
        // Its panel, step and view; the moves after a wrong one are not played.
        ASSERT_TRUE(playMove(move));
        if (move.panel == 0) continue;
        // The panel shows its own sentence, in the sentence font.
        auto* label = dynamic_cast<engine::Text*>(
            SceneLoader::find(instruction()->getPanels().at(static_cast<size_t>(move.panel - 1)), "label"));
        ASSERT_NE(label, nullptr);
        std::string sentence = sentences->getSentence(TutorialSentence::FIRST_SENTENCE + move.panel - 1);
        EXPECT_FALSE(sentence.empty());
        EXPECT_EQ(label->getString(), sentence);
        EXPECT_EQ(label->getFontName(), sentences->getFontName());
    }
    // The second tap on the open door leaves the room.
    ASSERT_EQ(opacity("@view/front/open"), 255);
    EXPECT_EQ(effects(SoundManager::fileName::DOOR_OPEN), 1u);
    tap("@view/front/open");
    EXPECT_EQ(step(), 0);
    EXPECT_TRUE(isComplete(2001));
}

TEST_F(Course, ItemsAndConditionsFollowTheCourse) {
    struct Mark {
        const char* after;
        std::vector<int> got, used, done, open;
    };
    const Mark marks[] = {
        {"the room starts", {1098}, {}, {}, {1099, 2095, 2096, 2001}},
        {"the code is set", {1098}, {}, {2095, 2096}, {1099}},
        {"the handle is taken", {1098, 1099}, {}, {2095, 2096}, {1097}},
        {"the blade is used on the zoomed handle", {1097, 1098, 1099}, {}, {}, {}},
        {"the screwdriver is used on the screw", {1097}, {1097}, {}, {2001}},
    };
    ASSERT_NO_FATAL_FAILURE(beginTutorial());
    int played = 0;
    ItemManager* items = ItemManager::getInstance();
    for (const Mark& mark : marks) {
        SCOPED_TRACE(mark.after);
        int upTo = moveIndex(mark.after) + 1;
        ASSERT_TRUE(playMoves(played, upTo));
        played = upTo;
        for (int id : mark.got) EXPECT_TRUE(items->getItem(id)->isGet()) << id;
        for (int id : mark.used) EXPECT_TRUE(items->getItem(id)->isUse()) << id;
        for (int id : mark.done) EXPECT_TRUE(isComplete(id)) << id;
        for (int id : mark.open) {
            if (id > 2000) EXPECT_FALSE(isComplete(id)) << id;
            else EXPECT_FALSE(items->getItem(id)->isGet()) << id;
        }
    }
    // The bar holds the screwdriver while it is made, then nothing.
    EXPECT_EQ(bar()->getCurrentItemCount(), 0);
}

TEST_F(Course, TheRoomShowsTheScrewOutAndTheDoorTakesTapsOnlyThen) {
    ASSERT_NO_FATAL_FAILURE(beginTutorial());
    int inRoom = moveIndex("the box opens");
    ASSERT_TRUE(playMoves(0, inRoom));
    auto* door = dynamic_cast<engine::Widget*>(node("@view/front/open"));
    auto* corn = dynamic_cast<engine::Widget*>(node("@view/front/corn"));
    ASSERT_NE(door, nullptr);
    ASSERT_NE(corn, nullptr);
    EXPECT_FALSE(door->isTouchEnabled());
    EXPECT_EQ(door->getOpacity(), 0);
    EXPECT_EQ(corn->getOpacity(), 0);
    EXPECT_TRUE(corn->isTouchEnabled());
    tap("@view/front/open");  // the closed door: nothing
    EXPECT_EQ(door->getOpacity(), 0);
    EXPECT_EQ(effects(SoundManager::fileName::DOOR_OPEN), 0u);
    EXPECT_EQ(topName(), "TutorialRoom");

    ASSERT_TRUE(playMoves(inRoom, moveIndex("the door opens")));
    // The screw view went back two views (it was opened from the box) to the room.
    ASSERT_EQ(game->getObjectLayers().size(), 1u);
    EXPECT_EQ(corn->getOpacity(), 255);
    EXPECT_FALSE(corn->isTouchEnabled());
    EXPECT_TRUE(door->isTouchEnabled());
    EXPECT_FALSE(node("@view/front/box")->isVisible());  // the screwdriver is made
    EXPECT_EQ(effects(SoundManager::fileName::FALL), 1u);
    EXPECT_EQ(effects(SoundManager::fileName::SCWREW), 1u);
    tap("@view/front/open");
    EXPECT_EQ(door->getOpacity(), 255);
    EXPECT_EQ(effects(SoundManager::fileName::DOOR_OPEN), 1u);
    EXPECT_EQ(step(), 6);  // the first tap only opens the door
    EXPECT_FALSE(room()->isLeaving());
}

TEST_F(Course, TheSecondInstructionComesOnlyOnTheFirstReturn) {
    ASSERT_NO_FATAL_FAILURE(beginTutorial());
    ASSERT_NO_FATAL_FAILURE(dismiss());
    const struct {
        const char* opened;
        const char* view;
        int panel;
    } returns[] = {{"@view/front/corn", "TutorialCorn", 2}, {"@view/front/box", "TutorialBox", 0},
                   {"@view/front/corn", "TutorialCorn", 0}};
    for (const auto& r : returns) {
        SCOPED_TRACE(r.opened);
        tap(r.opened);
        driver->advanceSeconds(0.6);
        EXPECT_EQ(topName(), r.view);
        back();
        driver->advanceSeconds(1.6);
        EXPECT_EQ(topName(), "TutorialRoom");
        EXPECT_EQ(panelUp(), r.panel);
        EXPECT_EQ(step(), 2);
        if (r.panel) dismiss();
    }
}

// The arrows of the room during the tutorial: none until the second instruction, then the right
// one 1.5 s after it; facing right only the left one; and a turn wraps round the two directions.
TEST_F(Course, TheArrowsComeWithTheSecondInstructionAndTurnBetweenTheTwoDirections) {
    ASSERT_NO_FATAL_FAILURE(beginTutorial());
    engine::Widget* left = game->getLeftButton();
    engine::Widget* right = game->getRightButton();
    EXPECT_FALSE(left->isVisible());
    EXPECT_FALSE(right->isVisible());
    EXPECT_FALSE(game->getBackButton()->isVisible());
    ASSERT_TRUE(playCourse("back in the room"));
    EXPECT_FALSE(right->isVisible());
    EXPECT_TRUE(game->getBackButton()->isVisible());
    back();
    driver->advanceSeconds(1.5);
    EXPECT_TRUE(right->isVisible());
    EXPECT_FALSE(left->isVisible());
    EXPECT_FALSE(game->getBackButton()->isVisible());
    ASSERT_NO_FATAL_FAILURE(dismiss());
    driver->tapNode(right);
    driver->advanceSeconds(0.6);
    EXPECT_EQ(room()->getCurrentDirection(), ObjectLayer::RIGHT);
    EXPECT_TRUE(node("@view/right")->isVisible());
    EXPECT_FALSE(node("@view/front")->isVisible());
    EXPECT_TRUE(left->isVisible());
    EXPECT_FALSE(right->isVisible());
    driver->tapNode(left);
    driver->advanceSeconds(0.6);
    EXPECT_EQ(room()->getCurrentDirection(), ObjectLayer::FRONT);
    EXPECT_FALSE(left->isVisible());
    EXPECT_TRUE(right->isVisible());

    // Turning on from either end comes back round, never past the room's two panels.
    const struct {
        ObjectLayer::Direction turn;
        ObjectLayer::Direction facing;
    } turns[] = {{ObjectLayer::LEFT, ObjectLayer::RIGHT},
                 {ObjectLayer::RIGHT, ObjectLayer::FRONT},
                 {ObjectLayer::RIGHT, ObjectLayer::RIGHT},
                 {ObjectLayer::RIGHT, ObjectLayer::FRONT}};
    for (const auto& t : turns) {
        room()->switchThePoint(t.turn);
        driver->advanceSeconds(0.6);
        EXPECT_EQ(room()->getCurrentDirection(), t.facing);
        EXPECT_TRUE(node(t.facing == ObjectLayer::FRONT ? "@view/front" : "@view/right")->isVisible());
        EXPECT_FALSE(node(t.facing == ObjectLayer::FRONT ? "@view/right" : "@view/front")->isVisible());
    }
}

TEST_F(Course, TheScrewViewGoesBackToTheRoomByTheWayItWasOpened) {
    const struct {
        const char* from;
        size_t stackBefore;
    } routes[] = {{"box", 3}, {"room", 2}};
    for (const auto& route : routes) {
        SCOPED_TRACE(route.from);
        restart("en");
        ASSERT_NO_FATAL_FAILURE(beginTutorial());
        ASSERT_TRUE(playCourse("the screw view opens from the box"));
        if (std::string(route.from) == "room") {
            back();  // from the box; the box has gone from the room with the screwdriver made
            driver->advanceSeconds(0.2);
            ASSERT_EQ(topName(), "TutorialRoom");
            EXPECT_FALSE(node("@view/front/box")->isVisible());
            tap("@view/front/corn");
            driver->advanceSeconds(1.6);
        } else {
            tap("@view/front/corn");
            driver->advanceSeconds(1.6);
        }
        ASSERT_EQ(topName(), "TutorialCorn");
        ASSERT_EQ(game->getObjectLayers().size(), route.stackBefore);
        EXPECT_EQ(panelUp(), 5);
        EXPECT_EQ(bar()->getCurrentItemType(), 0);  // the instruction clears the selection
        ASSERT_NO_FATAL_FAILURE(dismiss());
        ASSERT_NO_FATAL_FAILURE(select(1097));
        tap("@view/front/obj");
        EXPECT_TRUE(ItemManager::getInstance()->getItem(1097)->isUse());
        EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
        driver->advanceSeconds(1.45);
        EXPECT_EQ(topName(), "TutorialCorn");
        driver->advanceSeconds(0.2);
        EXPECT_EQ(topName(), "TutorialRoom");
        EXPECT_EQ(game->getObjectLayers().size(), 1u);
    }
}

TEST_F(Course, ABoxMadeAgainAfterTheLockShowsItsLidClosedUntilTapped) {
    ASSERT_NO_FATAL_FAILURE(beginTutorial());
    ASSERT_TRUE(playCourse("the handle is taken"));
    back();
    driver->advanceSeconds(0.2);
    tap("@view/front/box");
    driver->advanceSeconds(0.6);
    ASSERT_EQ(topName(), "TutorialBox");
    EXPECT_EQ(opacity("@view/front/open"), 0);
    EXPECT_FALSE(node("@view/front/item")->isVisible());
    size_t sounds = effects(SoundManager::fileName::OPEN_RANGE);
    driver->advanceSeconds(1.5);  // no opening by itself this time
    EXPECT_EQ(opacity("@view/front/open"), 0);
    tap("@view/front/open");
    EXPECT_EQ(topName(), "TutorialBox");  // not the lock
    EXPECT_EQ(opacity("@view/front/open"), 255);
    EXPECT_TRUE(node("@view/front/item")->isVisible());
    EXPECT_EQ(effects(SoundManager::fileName::OPEN_RANGE), sounds + 1);
}

TEST_F(Course, TheHandleIsTakenOnce) {
    ASSERT_NO_FATAL_FAILURE(beginTutorial());
    ASSERT_TRUE(playCourse("the handle is taken"));
    auto* handle = dynamic_cast<engine::Widget*>(node("@view/front/item"));
    ASSERT_NE(handle, nullptr);
    tap("@view/front/item");
    EXPECT_FALSE(handle->isTouchEnabled());
    driver->advanceSeconds(2.8);
    ASSERT_NO_FATAL_FAILURE(dismiss());
    ASSERT_EQ(step(), 4);
    driver->tapNode(handle);
    driver->advanceSeconds(2.8);
    EXPECT_EQ(step(), 4);
    EXPECT_EQ(instruction(), nullptr);
    EXPECT_EQ(bar()->getCurrentItemCount(), 2);  // the blade and the handle
    EXPECT_EQ(effects(SoundManager::fileName::ITEM_GET), 1u);
}

}  // namespace
