#pragma once
// The room views on a settled game scene (past the tutorial and the opening, the field at the
// bottom): the screen fixture with the class-wide state of the views put back to its start, and
// the steps a player takes: hold an item, select it in the bar, tap a node of the top view, go
// back (one view, to a depth, to the field), wait to an absolute time, and check that a timed use
// holds input exactly as long as it says.
#include <algorithm>
#include "../screen/ScreenFixture.h"
#include "Room/Sign.h"
#include "Room/StoneTree.h"
#include "Room/SuitcaseInput.h"
#include "Room/SuitcaseInput2.h"
#include "Room/ToolboxInput.h"
#include "Room/ToolboxInput2.h"
#include "Overlay/ItemListLayer.h"
#include "Screen/SceneLoader.h"
#include "engine/Widget.h"

namespace room_test {

using screen_test::ScreenFixture;

struct RoomFixture : ScreenFixture {
    GameScene* game = nullptr;

    void SetUp() override {
        ScreenFixture::SetUp();
        resetViewState();
    }
    void TearDown() override {
        for (engine::Ref* view : kept) view->release();
        kept.clear();
        resetViewState();
        ScreenFixture::TearDown();
    }
    /// What the views keep for the run of the app, at its start.
    static void resetViewState() {
        StoneTree::breakCount = 0;
        ProgressManager::resetCodeInputs();
    }
    /// The settled game scene, with the state set up before it is built.
    GameScene* play() {
        game = settledGame();
        return game;
    }
    /// Pushes the view on the game scene and lets it settle a frame; the view, or null. The view
    /// is held until the test ends, so that a test that reads it after it has left the stack
    /// (when a fault took it away early) fails on what it reads instead of reading freed memory.
    template <typename T>
    T* open(T* view) {
        if (view) {
            view->retain();
            kept.push_back(view);
            game->addObjectLayer(view);
        }
        driver.advanceFrames(1);
        return view;
    }
    std::vector<engine::Ref*> kept;

    /// Times from now on: at(s) advances to s seconds after this call.
    void clock() { t0 = driver.time(); }
    void at(double seconds) { driver.advanceSeconds(t0 + seconds - driver.time()); }
    double t0 = 0;

    /// A node of a view by path ("left/wolf"), or null.
    static engine::Node* nodeOf(engine::Node* view, const std::string& path) { return SceneLoader::find(view, path); }
    /// The same node as a T (a particle system, an image), or null.
    template <typename T>
    static T* nodeAs(engine::Node* view, const std::string& path) {
        return dynamic_cast<T*>(nodeOf(view, path));
    }
    static bool shows(engine::Node* view, const std::string& path) {
        engine::Node* node = nodeOf(view, path);
        return node && node->isVisible();
    }
    /// Every item and condition back to a new game's (the tables, the tape, the stones).
    static void newGame() {
        ProgressManager::getInstance()->resetAllData();
        resetViewState();
    }

    // The state, set up as the views of other corners would have left it.
    static Item* item(int id) { return ItemManager::getInstance()->getItem(id); }
    static bool got(int id) { return item(id)->isGet(); }
    static bool used(int id) { return item(id)->isUse(); }
    /// Got (not in the bar: for items that are only read).
    static void markGot(int id) { item(id)->obtainItem(); }
    /// Got and used up.
    static void markUsed(int id) {
        item(id)->obtainItem();
        item(id)->use();
    }
    /// In the inventory bar, without opening its item view.
    void hold(int id) { game->getItemListLayer()->addItem(id, false); }
    /// Selects the item in the bar, as a player taps its slot.
    bool select(int id) { return driver.tap("@items/#" + std::to_string(id)); }
    /// Holds the item, selects it and taps the node of the top view.
    bool use(int id, const std::string& path) {
        hold(id);
        return select(id) && driver.tap(path);
    }
    /// Taps the node with the item selected, or with nothing selected for 0.
    bool tapWith(int id, const std::string& path) {
        ItemManager::getInstance()->resetCurrentItemType();
        return id ? use(id, path) : driver.tap(path);
    }
    /// Holds the item and drags it from its slot onto the node of the top view, where the finger
    /// lifts (the bar then asks the view whether the item fits).
    bool drop(int id, const std::string& path) {
        hold(id);
        return driver.drag("@items/#" + std::to_string(id), path);
    }
    bool tap(const std::string& path) { return driver.tap(path); }
    engine::Node* find(const std::string& path) { return driver.find(path); }
    /// The item zoom view that a pick-up opens goes away.
    void closeItemView() {
        ItemManager::getInstance()->closeItemViewLayer();
        driver.advanceSeconds(0.3);
    }
    /// When the effect was played, in seconds from clock().
    std::vector<double> effectTimes(const std::string& file) const {
        std::vector<double> times;
        for (const engine::AudioCall& call : engine::Audio::getInstance().calls())
            if (call.op == "playEffect" && call.file == file) times.push_back(call.time - t0);
        return times;
    }
    /// The game scene's back button.
    void back() { driver.tapNode(game->getBackButton()); }
    /// The back button, and two frames for the view below to settle.
    void goBack() {
        back();
        driver.advanceFrames(2);
    }
    /// The back button, and a fifth of a second for the view to go.
    void leave() {
        back();
        driver.advanceSeconds(0.2);
    }
    /// Goes back until the stack holds `depth` views, waiting out the blocks of timed uses on the
    /// way; a view that the back button has not left within kBackLimit seconds fails the test and
    /// stays where it is.
    void backTo(size_t depth) {
        double start = driver.time();
        while (stackSize() > depth) {
            if (driver.time() - start > kBackLimit) {
                ADD_FAILURE() << "the back button left " << topName() << " in none of " << kBackLimit
                              << " s (" << stackSize() << " views, " << depth << " wanted)";
                return;
            }
            goBack();
        }
    }
    /// Longer than the longest block of a timed use.
    static constexpr double kBackLimit = 15;
    /// Back to the field at the bottom of the stack.
    void home() { backTo(1); }
    /// The back button does nothing just before the end of a use's block and goes back just
    /// after it.
    void expectBlockedUntil(double end, ObjectLayer* view) {
        at(end - 0.05);
        back();
        EXPECT_EQ(top(), view) << "back before " << end;
        at(end + 0.05);
        EXPECT_FALSE(blocked());
    }
    ObjectLayer* top() const { return game->getCurrentObjectLayer(); }
    std::string topName() const { return top() ? top()->getTypeName() : "(none)"; }
    size_t stackSize() const { return game->getObjectLayers().size(); }
    bool blocked() const { return GameManager::getInstance()->isIgnoringInteractionEvents(); }
    bool buttonsHidden() const { return GameManager::getInstance()->isButtonsHidden(); }
    bool visible(const std::string& path) {
        engine::Node* node = find(path);
        return node && node->isVisible();
    }
    int opacity(const std::string& path) {
        engine::Node* node = find(path);
        return node ? node->getOpacity() : -1;
    }
    /// One row of a timeline: at `at` seconds from clock(), the node at `path` has the opacity,
    /// give or take `within` (for the middle of a fade). A use that a tap starts has run a frame
    /// when clock() is read after the tap.
    struct Look {
        double at;
        std::string path;
        int opacity;
        int within = 0;
    };
    /// Walks the timeline in order of time and checks each row, naming the time and the node of
    /// any that differs.
    void expectLooks(std::vector<Look> looks) {
        std::stable_sort(looks.begin(), looks.end(), [](const Look& a, const Look& b) { return a.at < b.at; });
        for (const Look& look : looks) {
            at(look.at);
            int seen = opacity(look.path);
            EXPECT_NEAR(seen, look.opacity, look.within) << look.path << " at " << look.at << " s";
        }
    }
};

}  // namespace room_test
