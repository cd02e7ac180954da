// The memo sheet as the player uses it: the swipe that opens it, strokes drawn with the finger,
// undo and clear, the typed note, the sheet's opacity (which outlives the process), closing and
// opening again, and what leaving the game scene does to it.
#include "OverlayFixture.h"

#include "Common/DataManager.h"
#include "Manager/SoundManager.h"
#include "Overlay/MemoLayer.h"
#include "Overlay/MenuLayer.h"
#include "engine/Button.h"
#include "engine/DrawNode.h"
#include "engine/KeyValueStore.h"
#include "engine/Text.h"
#include "engine/TextField.h"

using namespace overlay_test;

namespace {

// Drives the memo through real touches and reads the results back from the nodes, the key-value
// store and the audio log. A test settles the game first, then opens the memo, since the helpers
// below work on whatever memo holds.
struct Memo : OverlayFixture {
    // Not owned here. A restart or a new game scene calls for a fresh lookup, which swipeOpen does
    // by setting it again.
    MemoLayer* memo = nullptr;

    /// The swipe from the right edge over the game, as the player opens the memo; then the slide.
    MemoLayer* swipeOpen() {
        driver->dragPoints(engine::Vec2(620, 700), engine::Vec2(560, 700));
        // The cast gives null when no memo of that name is on the screen, so a swipe that opened
        // nothing shows up as a null result, which callers assert on.
        memo = dynamic_cast<MemoLayer*>(screen()->getChildByName("MemoLayer"));
        driver->advanceSeconds(0.35);
        return memo;
    }
    // The sheet also holds the note box, so its children are filtered by type. The order is that
    // of the children, which lets tests take the first piece as the oldest. A missing memo is
    // reported with ADD_FAILURE because the ASSERT macros return without a value and cannot be
    // used in a function that returns one.
    std::vector<engine::DrawNode*> pieces() const {
        std::vector<engine::DrawNode*> found;
        if (!memo) {
            ADD_FAILURE() << "no memo is open";
            return found;
        }
        for (engine::Node* child : memo->getSheet()->getChildren())
            if (auto* piece = dynamic_cast<engine::DrawNode*>(child)) found.push_back(piece);
        return found;
    }
    // A piece carries the zero-based number of its stroke as its tag, so the newest stroke is
    // getStrokeCount() - 1. Each comparison adds 0 or 1.
    size_t piecesOfStroke(int k) const {
        size_t n = 0;
        for (engine::DrawNode* piece : pieces()) n += piece->getTag() == k;
        return n;
    }
    // The default of 6 moves leaves 5 segments, because the first move only records its point.
    void line(engine::Vec2 from, engine::Vec2 to, int steps = 6) { driver->dragPoints(from, to, steps); }
    void dot(engine::Vec2 at) { driver->tapAt(at); }
    /// An open memo with a line drawn and a note typed through its write button.
    void lineAndNote(const std::string& note) {
        // A failed ASSERT leaves only this helper, not the test, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE. On return the memo still counts as editing for 0.1 s, and a
        // touch in that time draws nothing.
        settledGame();
        ASSERT_NE(swipeOpen(), nullptr);
        line({100, 700}, {500, 700});
        tap("MemoLayer/obj/label");
        driver->typeText(note);
        driver->pressReturn();
    }
    // Reads the store itself, not the sheet, so a test sees what the next process will find.
    static int storedOpacity() { return engine::KeyValueStore::getInstance().getIntegerForKey("memo_opacity"); }
};

TEST_F(Memo, ASwipeFromTheRightEdgeSlidesTheMemoIn) {
    settledGame();
    // The swipe is written out because swipeOpen also runs the slide to its end, and the checks
    // below need the state in mid-slide.
    driver->dragPoints(engine::Vec2(620, 700), engine::Vec2(560, 700));
    memo = dynamic_cast<MemoLayer*>(screen()->getChildByName("MemoLayer"));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->getLocalZOrder(), 200);
    EXPECT_TRUE(memo->isVisible());
    EXPECT_GT(memo->getPositionX(), 0) << "still sliding in from the right";
    EXPECT_TRUE(GameManager::isTouch) << "widget taps wait for the slide";
    EXPECT_EQ(blocks(), 1);
    EXPECT_EQ(effects(SoundManager::fileName::PAPER), 1u);
    EXPECT_FLOAT_EQ(lastEffectVolume(SoundManager::fileName::PAPER), 0.7f);
    EXPECT_EQ(storedOpacity(), MemoLayer::DIM_OPACITY) << "a fresh installation starts at 178";
    EXPECT_EQ(memo->getSheet()->getOpacity(), MemoLayer::DIM_OPACITY);
    driver->advanceSeconds(0.35);
    EXPECT_EQ(memo->getPositionX(), 0);
    EXPECT_FALSE(GameManager::isTouch);
    EXPECT_EQ(blocks(), 0);
    EXPECT_FALSE(driver->log().contains("MemoLayer.csb has no"));
    EXPECT_FLOAT_EQ(memo->getStrokeRadius(), 3);
    EXPECT_FLOAT_EQ(driver->find("MemoLayer/obj")->getPositionY(), game->getFooter()->getPositionY());

    // Swiping again over an open memo changes nothing.
    driver->dragPoints(engine::Vec2(620, 700), engine::Vec2(560, 700));
    // The position alone would not show a second opening, as a finished slide also ends at 0. The
    // audio calls were not cleared, so a replayed opening would raise the paper count to 2.
    EXPECT_EQ(memo->getPositionX(), 0);
    EXPECT_EQ(effects(SoundManager::fileName::PAPER), 1u);
}

TEST_F(Memo, ATapLeavesADotAndADragALineOfSegments) {
    settledGame();
    ASSERT_NE(swipeOpen(), nullptr);
    struct Stroke {
        const char* what;
        engine::Vec2 from, to;
        int steps;          // moves of the finger; 0: a tap
        size_t pieces;      // the first move only records its point
        engine::DrawNode::ShapeKind kind;
        uint8_t opacity;
    };
    // Six moves make 5 segments. One move makes none, so the stroke falls back to a single dot,
    // just as a tap does. Segments are drawn at opacity 216 and dots at 255.
    const Stroke strokes[] = {
        {"a tap", {300, 800}, {300, 800}, 0, 1, engine::DrawNode::ShapeKind::DOT, 255},
        {"a drag", {100, 600}, {400, 600}, 6, 5, engine::DrawNode::ShapeKind::SEGMENT, 216},
        {"a drag of one move", {100, 500}, {150, 500}, 1, 1, engine::DrawNode::ShapeKind::DOT, 255},
        {"a second tap", {500, 900}, {500, 900}, 0, 1, engine::DrawNode::ShapeKind::DOT, 255},
    };
    int k = 0;
    for (const Stroke& s : strokes) {
        SCOPED_TRACE(s.what);
        if (s.steps == 0) dot(s.from);
        else line(s.from, s.to, s.steps);
        // After the increment k is the expected count, and k - 1 is the tag on the pieces of the
        // stroke just made.
        ++k;
        EXPECT_EQ(memo->getStrokeCount(), k);
        EXPECT_EQ(piecesOfStroke(k - 1), s.pieces);
        for (engine::DrawNode* piece : pieces()) {
            if (piece->getTag() != k - 1) continue;
            ASSERT_EQ(piece->getShapes().size(), 1u);
            const engine::DrawNode::Shape& shape = piece->getShapes().front();
            EXPECT_EQ(shape.kind, s.kind);
            EXPECT_FLOAT_EQ(shape.radius, 3);
            EXPECT_FLOAT_EQ(shape.fillColor.a, 1);
            EXPECT_FLOAT_EQ(shape.fillColor.r + shape.fillColor.g + shape.fillColor.b, 0) << "black";
            EXPECT_EQ(piece->getOpacity(), s.opacity);
            EXPECT_EQ(piece->getLocalZOrder(), MemoLayer::STROKE_Z);
        }
    }
    // The segments join up under the finger: each starts where the last one ended.
    std::vector<engine::Vec2> ends;
    // Tag 1 is the second stroke, the six-move drag from x 100 to x 400 at height 600.
    for (engine::DrawNode* piece : pieces())
        if (piece->getTag() == 1) ends.push_back(piece->getShapes().front().points.back());
    for (engine::DrawNode* piece : pieces()) {
        if (piece->getTag() != 1) continue;
        const std::vector<engine::Vec2>& points = piece->getShapes().front().points;
        EXPECT_EQ(points.front().y, 600);
        EXPECT_LT(points.front().x, points.back().x);
    }
    // Pieces come in drawing order, so the last end collected is where the finger was lifted.
    EXPECT_EQ(ends.back(), engine::Vec2(400, 600));
    // A dot lies where the finger was.
    EXPECT_EQ(pieces().front()->getShapes().front().points.front(), engine::Vec2(300, 800));
}

TEST_F(Memo, UndoTakesTheWholeLastStrokeAndClearTakesEverything) {
    settledGame();
    ASSERT_NE(swipeOpen(), nullptr);
    // Tapped before anything is drawn: the count must stop at 0 and not go to -1, or the next
    // stroke would get a wrong number.
    tap("MemoLayer/obj/back");
    EXPECT_EQ(memo->getStrokeCount(), 0) << "undo with no strokes changes nothing";
    dot({200, 900});
    line({100, 700}, {500, 700});
    line({100, 400}, {500, 450});
    ASSERT_EQ(memo->getStrokeCount(), 3);
    // One dot and two lines of 5 segments make 11 pieces. Undo takes the 5 of the last line and
    // leaves 6.
    size_t all = pieces().size();
    size_t last = piecesOfStroke(2);
    // With a last stroke of one piece, an undo that removed only a single piece would pass
    // unnoticed.
    ASSERT_GT(last, 1u);
    tap("MemoLayer/obj/back");
    EXPECT_EQ(memo->getStrokeCount(), 2);
    EXPECT_EQ(pieces().size(), all - last);
    EXPECT_EQ(piecesOfStroke(2), 0u);
    EXPECT_EQ(piecesOfStroke(0), 1u);
    line({100, 300}, {500, 300});
    EXPECT_EQ(memo->getStrokeCount(), 3) << "a new stroke takes the freed number";
    EXPECT_GT(piecesOfStroke(2), 0u);

    engine::Audio::getInstance().clearCalls();
    tap("MemoLayer/obj/trash");
    EXPECT_EQ(memo->getStrokeCount(), 0);
    EXPECT_TRUE(pieces().empty());
    // The note box is a child of the same sheet as the strokes, so clearing must pick out the
    // strokes and not empty the sheet.
    EXPECT_NE(memo->getSheet()->getChildByTag(MemoLayer::EDIT_BOX_TAG), nullptr) << "the note box stays";
    EXPECT_EQ(effects(SoundManager::fileName::TRASH), 1u);
    EXPECT_FLOAT_EQ(lastEffectVolume(SoundManager::fileName::TRASH), 1.0f);
    // The clear button rests for 1 s.
    dot({200, 900});
    // The dot is stroke one. This tap falls within the button's rest and lands on the sheet as
    // stroke two.
    tap("MemoLayer/obj/trash");
    EXPECT_EQ(memo->getStrokeCount(), 2) << "the resting button lets the tap through to the sheet";
    driver->advanceSeconds(1.0);
    tap("MemoLayer/obj/trash");
    EXPECT_EQ(memo->getStrokeCount(), 0);
}

TEST_F(Memo, TheNoteIsTypedThroughTheKeyboardAndShownOnTheSheet) {
    settledGame();
    ASSERT_NE(swipeOpen(), nullptr);
    engine::TextField* box = memo->getEditBox();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(box->getMaxLength(), MemoLayer::NOTE_LIMIT);
    EXPECT_EQ(box->getContentSize(), engine::Size(640, 250));
    EXPECT_FLOAT_EQ(box->getPositionY(), game->getHeader()->getPositionY() - 100);
    EXPECT_FLOAT_EQ(memo->getTextDisplay()->getPositionY(), box->getPositionY() - 10);
    // This cover is a direct child of the layer and shares its name with the close button, which
    // is found under obj.
    engine::Node* cover = driver->find("MemoLayer/close");
    ASSERT_NE(cover, nullptr);
    EXPECT_FALSE(cover->isVisible());

    tap("MemoLayer/obj/label");
    EXPECT_TRUE(box->isEditing());
    EXPECT_TRUE(memo->isEditing());
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(memo->getTextDisplay()->isVisible());
    EXPECT_TRUE(cover->isVisible());
    EXPECT_LT(cover->getOpacity(), 255) << "the cover fades in";
    driver->advanceSeconds(0.25);
    EXPECT_EQ(cover->getOpacity(), 255);

    // A touch while the keyboard is up draws nothing but counts as a stroke; undo lowers the count.
    dot({300, 700});
    line({100, 600}, {400, 600});
    // The count follows touches, not pieces: both strokes have numbers though neither left
    // anything on the sheet.
    EXPECT_EQ(memo->getStrokeCount(), 2);
    EXPECT_TRUE(pieces().empty());

    ASSERT_TRUE(driver->typeText("Key under the mat"));
    ASSERT_TRUE(driver->pressReturn());
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(cover->isVisible());
    EXPECT_TRUE(memo->getTextDisplay()->isVisible());
    EXPECT_EQ(memo->getTextDisplay()->getString(), "Key under the mat");
    EXPECT_FLOAT_EQ(memo->getTextDisplay()->getScaleY(), 1);
    EXPECT_TRUE(memo->isEditing()) << "for 0.1 s after the keyboard goes";
    // Still within the 0.1 s, so this third touch gets number 2 and no piece. The one after the
    // wait is number 3 and is drawn.
    dot({300, 700});
    EXPECT_TRUE(pieces().empty());
    driver->advanceSeconds(0.1);
    EXPECT_FALSE(memo->isEditing());
    dot({300, 700});
    EXPECT_EQ(piecesOfStroke(3), 1u);
    // The first undo takes the drawn dot, from 4 strokes to 3. The second takes the blank touch
    // before it, from 3 to 2.
    tap("MemoLayer/obj/back");
    tap("MemoLayer/obj/back");
    EXPECT_EQ(memo->getStrokeCount(), 2);
    EXPECT_TRUE(pieces().empty()) << "the undone touch of the editing time had nothing to take";

    // Clearing empties the shown text and the box, so the old note does not come back at the next
    // edit.
    tap("MemoLayer/obj/trash");
    EXPECT_EQ(memo->getTextDisplay()->getString(), "");
    EXPECT_EQ(box->getText(), "");
}

TEST_F(Memo, ATallNoteIsScaledToFitAndTheNoteHoldsAThousandCharacters) {
    settledGame();
    ASSERT_NE(swipeOpen(), nullptr);
    struct Case {
        const char* what;
        int lines;
        // The height that fits divided by the note's height, at most 1: 52 lines are 1872 high, so
        // 936 / 1872 = 0.5, and 40 lines are 1440 high, so 0.65.
        float scale;
    };
    // Lines of size 30 are 36 points high: 26 fit into 936.
    for (const Case c : {Case{"26 lines", 26, 1}, Case{"52 lines", 52, 0.5f}, Case{"40 lines", 40, 936.0f / 1440}}) {
        SCOPED_TRACE(c.what);
        tap("MemoLayer/obj/label");
        // Typing adds to what the box holds, so without this each case would be measured with the
        // lines of the one before.
        memo->getEditBox()->setText("");
        std::string note = "line";
        for (int i = 1; i < c.lines; ++i) note += "\nline";
        driver->typeText(note);
        driver->pressReturn();
        EXPECT_FLOAT_EQ(memo->getTextDisplay()->getScaleY(), c.scale);
        // Outlasts the 0.1 s in which the memo still counts as editing, before the write button is
        // tapped again.
        driver->advanceSeconds(0.2);
    }
    tap("MemoLayer/obj/label");
    memo->getEditBox()->setText("");
    driver->typeText(std::string(990, 'a'));
    // 990 and 20 make 1010 characters. The first 10 of this second batch fit and the rest are
    // dropped, so an overlong entry is cut, not refused whole.
    driver->typeText(std::string(20, 'b'));
    driver->pressReturn();
    EXPECT_EQ(memo->getTextDisplay()->getString(), std::string(990, 'a') + std::string(10, 'b'));
}

TEST_F(Memo, ClosingHidesTheSheetAndOpeningAgainKeepsStrokesAndNote) {
    ASSERT_NO_FATAL_FAILURE(lineAndNote("note"));
    driver->advanceSeconds(0.2);
    size_t drawn = pieces().size();

    // Opening the memo played the same paper sound, so the calls are cleared to count only the one
    // from closing.
    engine::Audio::getInstance().clearCalls();
    host->clear();
    tap("MemoLayer/obj/close");
    EXPECT_EQ(effects(SoundManager::fileName::PAPER), 1u);
    EXPECT_TRUE(memo->isVisible()) << "it slides out first";
    driver->advanceSeconds(0.35);
    EXPECT_FALSE(memo->isVisible());
    EXPECT_EQ(memo->getPositionX(), 640);
    EXPECT_EQ(host->count("hideHeaderBanner"), 1u) << "the banner area comes back (hidden, as banners are)";
    // Hidden, it takes no touches: the game beneath counts the tap.
    int touches = game->getTouchCount();
    driver->tapAt(engine::Vec2(320, 500));
    EXPECT_EQ(game->getTouchCount(), touches + 1);
    EXPECT_EQ(memo->getStrokeCount(), 1);

    ASSERT_EQ(swipeOpen(), memo) << "the same memo comes back";
    // The line and the note both survive: still one stroke, with as many pieces as before closing.
    EXPECT_EQ(memo->getStrokeCount(), 1);
    EXPECT_EQ(pieces().size(), drawn);
    EXPECT_EQ(memo->getTextDisplay()->getString(), "note");
}

TEST_F(Memo, TheOpacityToggleAlternatesAndOutlivesTheProcess) {
    settledGame();
    ASSERT_NE(swipeOpen(), nullptr);
    // A fresh installation opens at 178, so the first tap gives 255. Three taps end on 255, which
    // differs from the default, so the check after the restart can tell a stored value from a
    // default one.
    const int expected[] = {255, 178, 255};
    for (int opacity : expected) {
        tap("MemoLayer/obj/white");
        EXPECT_EQ(memo->getSheet()->getOpacity(), opacity);
        EXPECT_EQ(storedOpacity(), opacity);
    }
    restartProcess();
    settledGame();
    ASSERT_NE(swipeOpen(), nullptr);
    EXPECT_EQ(memo->getSheet()->getOpacity(), 255) << "as the last run left it";
    // Stores 178 over the 255. A toggle that failed to save would bring 255 back after the next
    // restart.
    tap("MemoLayer/obj/white");
    restartProcess();
    settledGame();
    ASSERT_NE(swipeOpen(), nullptr);
    EXPECT_EQ(memo->getSheet()->getOpacity(), 178);
}

TEST_F(Memo, AStoredOpacityThatCannotBeAnOpacityReadsAsNotChosen) {
    // One value above 255 and one below 0. Cut to eight bits they would pass for opacities, 300 as
    // 44 and -40 as 216, so the range has to be checked on the full integer.
    for (int stored : {300, -40}) {
        SCOPED_TRACE(stored);
        restart("en");
        settledGame();
        // Set before the swipe, since opening the memo is what reads the value and replaces a bad
        // one.
        engine::KeyValueStore::getInstance().setIntegerForKey("memo_opacity", stored);
        ASSERT_NE(swipeOpen(), nullptr);
        EXPECT_EQ(memo->getSheet()->getOpacity(), MemoLayer::DIM_OPACITY);
        EXPECT_EQ(storedOpacity(), MemoLayer::DIM_OPACITY) << "the first opening stored the default";
        EXPECT_TRUE(driver->log().contains("memo_opacity " + std::to_string(stored) + " is out of range"));
    }
}

TEST_F(Memo, TheMemoStaysShutWhileTheMenuIsOpenAndItsButtonOpensIt) {
    settledGame();
    screen()->addChild(MenuLayer::create());
    driver->advanceSeconds(0.6);
    // Asks the manager directly, without a swipe, so it is the manager's own refusal that is
    // tested and not a menu that swallowed the touch.
    MemoManager::getInstance()->show();
    EXPECT_EQ(screen()->getChildByName("MemoLayer"), nullptr);
    tap("MenuLayer/memo");
    EXPECT_EQ(countOnScreen<MenuLayer>(), 0) << "the menu is put away";
    // Looked up by hand because the button opened the memo, not swipeOpen.
    memo = dynamic_cast<MemoLayer*>(screen()->getChildByName("MemoLayer"));
    ASSERT_NE(memo, nullptr);
    driver->advanceSeconds(0.35);
    EXPECT_TRUE(memo->isVisible());
    EXPECT_EQ(memo->getPositionX(), 0);
    EXPECT_FALSE(GameManager::getInstance()->isMenuLayer());
    EXPECT_TRUE(MemoManager::getInstance()->enabled);
}

TEST_F(Memo, LeavingTheGameSceneDiscardsStrokesAndNote) {
    ASSERT_NO_FATAL_FAILURE(lineAndNote("note"));
    tap("MemoLayer/obj/close");
    driver->advanceSeconds(0.35);
    // Back to the title through the menu, and into the game again.
    screen()->addChild(MenuLayer::create());
    driver->advanceSeconds(0.6);
    tap("MenuLayer/back");
    tap("Yes");
    driver->advanceSeconds(2.5);
    ASSERT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::TITLE);
    EXPECT_FALSE(MemoManager::getInstance()->enabled);
    // Goes straight to the game scene, without the title's own buttons.
    SceneManager::getInstance()->sceneWithFade(SceneManager::GAME);
    driver->advanceSeconds(4.5);
    // The fixture's pointer still names the scene that was left, so it is replaced before anything
    // uses the game again.
    game = SceneManager::getInstance()->getGameScene();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(MemoManager::getInstance()->enabled);
    ASSERT_NE(swipeOpen(), nullptr);
    EXPECT_EQ(memo->getStrokeCount(), 0);
    EXPECT_TRUE(pieces().empty());
    EXPECT_EQ(memo->getTextDisplay()->getString(), "");
}

TEST_F(Memo, OnATabletStrokesAreThinnerAndTheToolsScaleToTheScreen) {
    // The host's values are set before the game and the memo are built, so both are laid out for a
    // tablet.
    host->tablet = true;
    host->frameOutHeight = 40;
    settledGame();
    ASSERT_NE(swipeOpen(), nullptr);
    EXPECT_FLOAT_EQ(memo->getStrokeRadius(), 2);
    // The 40 is taken off twice, leaving 1305 of 1385, and 1305 / 1136 is about 1.149.
    float s = (1385 - 2 * 40) / 1136.0f;
    for (const char* tool : {"close", "white", "trash", "back", "label"})
        EXPECT_FLOAT_EQ(driver->find(std::string("MemoLayer/obj/") + tool)->getScaleX(), s) << tool;
    dot({300, 800});
    // The radius is checked on a drawn dot too, so the thinner setting is known to reach the
    // sheet.
    EXPECT_FLOAT_EQ(pieces().front()->getShapes().front().radius, 2);
}

}  // namespace
