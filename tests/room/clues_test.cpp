// The clue of every code lock of the story is drawn in the view the player opens for it, in the
// round in which the lock takes its answer, and it shows that answer: what the picture says is
// read off the view's nodes (the marks, the dots, the rabbits' places, the numbers), and each
// part is in sight (nothing opaque over it, inside the canvas).
#include "RoomFixture.h"
#include "Common/LockAnswers.h"
#include "Room/BedGrandmother.h"
#include "Room/Bone.h"
#include "Room/GameMachine.h"
#include "Room/House.h"
#include "Room/Mushrooms.h"
#include "Room/Sign.h"
#include "Room/TaxiNumber.h"
#include "Room/Well.h"
#include "engine/Text.h"

using namespace room_test;

namespace {

using ConditionId::STORY_CLEARED;

// The faces of the symbol dials and of the dot dials, as the lock views draw them.
const char* const kSymbols[] = {"", "\u25cf", "\u25b2", "\u25a0", "\u2605"};  // blank circle triangle square star
std::string dots(int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += "\u2022";
    return out;
}

template <size_t N>
std::vector<std::string> faces(const std::array<int, N>& answer, const std::function<std::string(int)>& face) {
    std::vector<std::string> out;
    for (int v : answer) out.push_back(face(v));
    return out;
}

struct Clue {
    const char* lock;
    bool secondRound;
    std::function<ObjectLayer*()> view;
    const char* picture;  // the node that holds the clue
    std::vector<std::string> expected;
    // The parts of the picture that show the faces, one per control, in order.
    std::function<std::vector<engine::Node*>(engine::Node*)> parts;
    // What one part shows.
    std::function<std::string(engine::Node*)> face;
};

// The picture's children of the name, in order.
std::function<std::vector<engine::Node*>(engine::Node*)> children(const std::string& name) {
    return [=](engine::Node* picture) {
        std::vector<engine::Node*> out;
        for (engine::Node* child : picture->getChildren())
            if (child->getName() == name) out.push_back(child);
        return out;
    };
}

// The named nodes under the picture.
std::function<std::vector<engine::Node*>(engine::Node*)> nodes(const std::vector<std::string>& names) {
    return [=](engine::Node* picture) {
        std::vector<engine::Node*> out;
        for (const std::string& name : names) out.push_back(picture->getChildByName(name));
        return out;
    };
}

// The text of the part, or of its child text of the name ("" without one).
std::function<std::string(engine::Node*)> textOf(const std::string& name = "") {
    return [=](engine::Node* part) -> std::string {
        engine::Node* holder = name.empty() ? part : part->getChildByName(name);
        auto* t = dynamic_cast<engine::Text*>(holder);
        return t ? t->getString() : "";
    };
}

struct Clues : RoomFixture {};

TEST_F(Clues, EveryLockShowsItsAnswerWhereThePlayerLooks) {
    const std::vector<Clue> clues = {
        // Rows from the top; a rabbit's place across its row: 1 left, 2 middle, 3 right.
        {"SuitcaseInput", false, [] { return House::create(); }, "painting",
         faces(LockAnswers::SUITCASE, [](int v) { return std::to_string(v); }), children("rabbit"),
         [](engine::Node* rabbit) {
             const float third = rabbit->getParent()->getContentSize().width / 3;
             return std::to_string(1 + static_cast<int>(rabbit->getBoundingBox().getMidX() / third));
         }},
        {"SuitcaseInput2", true, [] { return BedGrandmother::create(); }, "quilt",
         faces(LockAnswers::SUITCASE_2, dots), children("patch"), textOf("dots")},
        {"ToolboxInput", false, [] { return Well::create(); }, "stones",
         faces(LockAnswers::TOOLBOX, [](int v) { return std::string(kSymbols[v]); }), children("stone"),
         textOf("mark")},
        {"ToolboxInput2", true, [] { return Mushrooms::create(); }, "mushrooms",
         faces(LockAnswers::TOOLBOX_2, [](int v) { return std::string(kSymbols[v]); }), children("mushroom"),
         textOf("mark")},
        {"PostInput", false, [] { return Sign::create(); }, "front",
         faces(LockAnswers::POST, [](int v) { return std::to_string(v); }),
         nodes({"bird1", "bird2", "bird3", "bird4", "bird5"}), textOf("number")},
        {"PostInput2", true, [] { return TaxiNumber::create(); }, "plate", {"725"}, nodes({"number"}), textOf()},
        // The bones hang from one line over the columns of the drawer's bars: a long one reaches
        // down (2), a short one stays up (1).
        {"BedDrawerInputTop", false, [] { return Bone::create(); }, "bones",
         faces(LockAnswers::BED_DRAWER_TOP, [](int v) { return std::to_string(v); }), children("bone"),
         [](engine::Node* bone) {
             const float reach = bone->getParent()->getContentSize().height / 2;
             return std::string(bone->getBoundingBox().size.height > reach ? "2" : "1");
         }},
        // The digits of the score lines (the word is the player's language's).
        {"BedDrawerInputTop2", true, [] { return GameMachine::create(); }, "front", {"40719", "40719"},
         nodes({"score1", "score2"}),
         [](engine::Node* line) {
             std::string digits;
             for (char ch : textOf()(line))
                 if (ch >= '0' && ch <= '9') digits += ch;
             return digits;
         }},
    };
    for (const Clue& clue : clues) {
        SCOPED_TRACE(clue.lock);
        newGame();
        if (clue.secondRound) {
            ProgressManager::getInstance()->complateCondition(STORY_CLEARED);
            // The coins went into the arcade machine in the first round.
            markUsed(1004);
            markUsed(1005);
        } else {
            markUsed(1040);  // the sign painted: the house and the suitcase are open
        }
        if (!game) play();
        backTo(1);
        ObjectLayer* view = open(clue.view());
        ASSERT_NE(view, nullptr);
        engine::Node* picture = find(std::string("@view/") + clue.picture);
        ASSERT_NE(picture, nullptr);
        engine::testing::Sight sight = engine::testing::sightOf(picture);
        EXPECT_TRUE(sight.seen) << clue.picture << ": " << sight.why;
        std::vector<std::string> shown;
        for (engine::Node* part : clue.parts(picture)) {
            ASSERT_NE(part, nullptr);
            shown.push_back(clue.face(part));
            // Each part, and the face drawn on it, is in sight.
            sight = engine::testing::sightOf(part);
            EXPECT_TRUE(sight.seen) << part->getName() << ": " << sight.why;
            for (engine::Node* face : part->getChildren()) {
                sight = engine::testing::sightOf(face);
                EXPECT_TRUE(sight.seen) << part->getName() << "/" << face->getName() << ": " << sight.why;
            }
        }
        EXPECT_EQ(shown, clue.expected);
    }
}

// The high score shows on a screen once its coin is in: under the dark cover of a locked screen
// it cannot be read.
TEST_F(Clues, TheHighScoreIsReadOnAnUnlockedScreen) {
    play();
    backTo(1);
    open(GameMachine::create());
    EXPECT_FALSE(driver.sight("@view/score1").seen);
    EXPECT_EQ(driver.sight("@view/score2").why, "covered by ImageView \"2\" (GameScene/layer/GameMachine/front/2)");
    backTo(1);
    markUsed(1004);
    open(GameMachine::create());
    EXPECT_TRUE(driver.sight("@view/score1").seen) << driver.sight("@view/score1").why;
    EXPECT_FALSE(driver.sight("@view/score2").seen);
}

}  // namespace
