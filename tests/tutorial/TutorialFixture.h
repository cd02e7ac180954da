#pragma once
// A new game on the game's own content that answers "Yes" to the tutorial question, and the
// steps a player takes in the tutorial room: tap a node, go back, tap an instruction away, select
// an item, set the dial lock, and the course itself as a list of moves that a test can play up to
// any point.
#include <functional>
#include <string>
#include <vector>
#include "../overlay/OverlayFixture.h"
#include "Manager/ItemManager.h"
#include "Manager/SentenceManager.h"
#include "Manager/SoundManager.h"
#include "Overlay/ItemLayer.h"
#include "Overlay/ItemListLayer.h"
#include "Overlay/ItemViewLayer.h"
#include "Tutorial/TutorialInput.h"
#include "Tutorial/TutorialRoom.h"
#include "Tutorial/TutorialSentence.h"
#include "engine/Director.h"
#include "engine/ImageView.h"

namespace tutorial_test {

struct TutorialFixture : overlay_test::OverlayFixture {
    /// One move of the course and what the player sees once it has settled.
    struct Move {
        const char* doing;
        std::function<void(TutorialFixture&)> act;
        double settle;      // seconds waited after the move
        int panel;          // the instruction panel up ("1" to "5"), 0 for none
        int step;           // TutorialSentence::count afterwards
        const char* view;   // the top view
    };

    void SetUp() override {
        OverlayFixture::SetUp();
        TutorialInput::currentBarList = TutorialInput::DEFAULT_BAR_LIST;
    }
    void TearDown() override {
        TutorialInput::currentBarList = TutorialInput::DEFAULT_BAR_LIST;
        OverlayFixture::TearDown();
    }

    /// A first start: the question, "Yes", the dip to black and the room with its first
    /// instruction up and tappable.
    void beginTutorial() {
        driver->runScene(SceneManager::getInstance()->scene(SceneManager::GAME));
        game = SceneManager::getInstance()->getGameScene();
        driver->advanceSeconds(1.1);
        ASSERT_TRUE(tap("Yes"));
        driver->advanceSeconds(4.2);
        ASSERT_EQ(topName(), "TutorialRoom");
    }

    /// The moves from the first instruction to the door, in order.
    static const std::vector<Move>& course() {
        static const std::vector<Move> moves = {
            {"the room starts", nullptr, 0, 1, 1, "TutorialRoom"},
            {"the first instruction is tapped away", &TutorialFixture::dismiss, 0, 0, 1, "TutorialRoom"},
            {"the box opens", [](TutorialFixture& f) { f.tap("@view/front/box"); }, 0.6, 0, 1, "TutorialBox"},
            {"back in the room", &TutorialFixture::back, 1.6, 2, 2, "TutorialRoom"},
            {"the second instruction is tapped away", &TutorialFixture::dismiss, 0, 0, 2, "TutorialRoom"},
            {"the box again", [](TutorialFixture& f) { f.tap("@view/front/box"); }, 0.6, 0, 2, "TutorialBox"},
            {"the closed lid leads to the lock", [](TutorialFixture& f) { f.tap("@view/front/open"); }, 1.6, 3, 3,
             "TutorialInput"},
            {"the third instruction is tapped away", &TutorialFixture::dismiss, 0, 0, 3, "TutorialInput"},
            {"the code is set", [](TutorialFixture& f) { f.enterCode(TutorialInput::CORRECT_BAR_LIST); }, 2.5, 0, 3,
             "TutorialBox"},
            {"the handle is taken", [](TutorialFixture& f) { f.tap("@view/front/item"); }, 2.8, 4, 4, "TutorialBox"},
            {"the fourth instruction is tapped away", &TutorialFixture::dismiss, 0, 0, 4, "TutorialBox"},
            {"the blade is used on the zoomed handle",
             [](TutorialFixture& f) {
                 f.select(1098);
                 ASSERT_NE(f.zoomedModel(), nullptr) << "no item is zoomed";
                 f.driver->tapNode(f.zoomedModel());
             },
             0.6, 0, 5, "TutorialBox"},
            {"the zoom view is closed",
             [](TutorialFixture& f) {
                 ASSERT_NE(f.zoomView(), nullptr) << "no zoom view is open";
                 f.driver->tapNode(f.zoomView()->getCloseButton());
             },
             0.5, 0, 5, "TutorialBox"},
            {"the screw view opens from the box", [](TutorialFixture& f) { f.tap("@view/front/corn"); }, 1.6, 5, 6,
             "TutorialCorn"},
            {"the fifth instruction is tapped away", &TutorialFixture::dismiss, 0, 0, 6, "TutorialCorn"},
            {"the screwdriver is used on the screw",
             [](TutorialFixture& f) {
                 f.select(1097);
                 f.tap("@view/front/obj");
             },
             1.7, 0, 6, "TutorialRoom"},
            {"the door opens", [](TutorialFixture& f) { f.tap("@view/front/open"); }, 0.2, 0, 6, "TutorialRoom"},
        };
        return moves;
    }
    /// Plays the course's moves from `from` up to the one at `until` (not included; -1: to the
    /// end). A move that does not end where the course says (its panel, step and view) fails the
    /// test and ends the play there, so the moves after it are not tried on the wrong view.
    [[nodiscard]] bool playMoves(int from, int until) {
        const auto& moves = course();
        if (from < 0) return false;
        size_t end = until < 0 ? moves.size() : static_cast<size_t>(until);
        for (size_t i = static_cast<size_t>(from); i < end && i < moves.size(); ++i)
            if (!playMove(moves[i])) return false;
        return true;
    }
    /// Plays one move and checks that it ended where the course says; false (with a failure
    /// naming the move) when it did not.
    bool playMove(const Move& move) {
        if (move.act) move.act(*this);
        if (::testing::Test::HasFatalFailure()) {
            ADD_FAILURE() << "the move \"" << move.doing << "\" could not be played";
            return false;
        }
        driver->advanceSeconds(move.settle);
        bool there = panelUp() == move.panel && step() == move.step && topName() == move.view;
        if (!there)
            ADD_FAILURE() << "after \"" << move.doing << "\": panel " << panelUp() << ", step " << step() << ", view "
                          << topName() << "; the course says panel " << move.panel << ", step " << move.step
                          << ", view " << move.view;
        return there;
    }
    /// Plays the course from its start up to the move named (not included); false when a move
    /// went wrong on the way.
    [[nodiscard]] bool playCourse(const std::string& until) {
        int index = moveIndex(until);
        return index >= 0 && playMoves(0, index);
    }
    /// The index of the move in the course.
    static int moveIndex(const std::string& doing) {
        const auto& moves = course();
        for (size_t i = 0; i < moves.size(); ++i)
            if (doing == moves[i].doing) return static_cast<int>(i);
        ADD_FAILURE() << "no move " << doing;
        return -1;
    }

    // What the player sees.

    static int step() { return TutorialSentence::count; }
    std::string topName() const {
        ObjectLayer* view = SceneManager::getInstance()->getTopView();
        return view ? view->getTypeName() : "(none)";
    }
    /// The instruction layer on the screen, or null.
    static TutorialSentence* instruction() { return onScreen<TutorialSentence>(); }
    /// The panel ("1" to "5") that takes taps now, 0 when none does.
    static int panelUp() {
        TutorialSentence* layer = instruction();
        if (!layer) return 0;
        const auto& panels = layer->getPanels();
        for (size_t i = 0; i < panels.size(); ++i)
            if (panels.at(i)->isTouchEnabled() && panels.at(i)->isVisible()) return static_cast<int>(i) + 1;
        return 0;
    }
    TutorialRoom* room() const { return TutorialRoom::onStack(); }
    ItemListLayer* bar() const { return game->getItemListLayer(); }
    ItemViewLayer* zoomView() const { return bar()->getItemViewLayer(); }
    engine::Widget* zoomedModel() const { return zoomView() ? zoomView()->getItemModel() : nullptr; }
    engine::Node* node(const std::string& path) const { return driver->find(path); }
    int opacity(const std::string& path) const {
        engine::Node* n = node(path);
        return n ? n->getOpacity() : -1;
    }

    // What the player does.

    /// Taps the instruction up and waits for it to go.
    void dismiss() {
        int panel = panelUp();
        ASSERT_NE(panel, 0) << "no instruction is up";
        ASSERT_TRUE(tap("TutorialSentence/" + std::to_string(panel)));
        driver->advanceSeconds(0.6);
    }
    void back() {
        driver->tapNode(game->getBackButton());
        driver->advanceSeconds(0.1);
    }
    /// Taps the item's slot in the bar (it selects the item).
    void select(int item) {
        ASSERT_TRUE(tap("@items/#" + std::to_string(item)));
        ASSERT_EQ(bar()->getCurrentItemType(), item);
    }
    /// The lock's bar (1 to 4).
    engine::Widget* lockBar(int i) const { return dynamic_cast<engine::Widget*>(node("@view/" + std::to_string(i))); }
    /// Taps each bar of the lock until it shows the state.
    void enterCode(const std::vector<int>& code) {
        for (size_t i = 0; i < code.size(); ++i) {
            engine::Widget* bar = lockBar(static_cast<int>(i) + 1);
            ASSERT_NE(bar, nullptr) << "the top view " << topName() << " has no lock bar " << i + 1;
            for (int taps = 0; taps < 5 && bar->getTag() != code[i]; ++taps) tap("@view/" + std::to_string(i + 1));
        }
    }
    /// Takes away every input block, as if their timers had run out, so that a further tap reaches
    /// the game.
    void liftBlocks() {
        GameManager::getInstance()->endIgnoringInteractionEvents();
        std::vector<engine::Node*> found;
        for (engine::Node* child : screen()->getChildren())
            if (child->getContentSize() == engine::Size(2000, 2000)) found.push_back(child);
        for (engine::Node* block : found) block->removeFromParent();
        driver->advanceFrames(1);
    }
};

}  // namespace tutorial_test
