// The game's views in its window as a new player meets them: the game runs here, in this process,
// on the same headless game and script runner as `game --script` in the window, and a screenshot
// of each group of views (the field, its corners, the road, the house, the arcade machine, the
// overlays, the tutorial, the phone) is read back against the boxes of the nodes on screen:
// - the inventory: two different held items look different, a held slot differs from an empty
//   one, and the selected slot shows its item's picture and word, not the slot's frame;
// - a placeholder of an object carries the word a player uses for it (the table beside the scene
//   files), not its node's name; a background, a bar, a frame and a small state picture carry no
//   large word, and a state picture has no edge, so it does not look like a button;
// - a lock's dials and bars show their current faces from the first frame;
// - a button is darker while the finger is on it.
#ifdef VV_GAME_PROGRAM
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include "HeadlessGame.h"
#include "MiniGame/SmartPhoneLayer.h"
#include "PlaceholderReading.h"
#include "Screen/ObjectLayer.h"
#include "Screenshot.h"
#include "ScriptReader.h"
#include "ScriptRunner.h"
#include "ScriptWindow.h"
#include "XvfbSession.h"
#include "engine/sdl/Images.h"

namespace {

namespace fs = std::filesystem;
using sdltest::Shot;

// A large word is written at 14 pixels or more; one that reads shares this much of its ink with
// the box, a text that is not there much less.
constexpr int kLarge = 14;
constexpr double kReads = 0.5, kMisreads = 0.35;

// A first start up to the field, the tutorial declined and the opening skipped.
const std::string kToTheField =
    "wait 3.5\nwait 8\ntap fade\nwait 9.5\ntap No\nwait 2.5\nwait 16.5\ntap skip\nwait 1.5\nexpect view HomeLayer\n";
// The taxi gone (the sign painted), so the road leads to the post box and the house.
const std::string kIntoTheHouse = kToTheField +
                                  "give 1040\nspend 1040\ntap @view/front/house\nexpect view SignView\n"
                                  "tap @view/touch\nexpect view HouseDoor\ntap @view/touch\nwait 0.5\n"
                                  "tap @view/touch\nwait 2.5\nexpect view House\n";

class GameViewsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_XVFB();
        char pattern[] = "/tmp/vv_game_views_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        _dir = pattern;
        ScriptWindow::Options w;
        w.title = "game views";
        // Only the screenshots draw: the frames between them run as fast as headless ones.
        w.drawEvery = 1 << 30;
        _window = std::make_unique<ScriptWindow>(w);
        HeadlessGame::Options g;
        g.dataDir = (_dir / "data").string();
        g.language = "en";
        g.beforeLaunch = [this] { ASSERT_TRUE(_window->open()); };
        _game = std::make_unique<HeadlessGame>(g);
        _runner = std::make_unique<scenario::Runner>(_game->driver(), _script);
        _window->attach(*_game, *_runner);
    }
    void TearDown() override {
        // The window lets go of the game's driver before the game ends.
        _window.reset();
        _runner.reset();
        _game.reset();
        if (!_dir.empty() && !HasFailure()) fs::remove_all(_dir);
    }

    engine::testing::Driver& driver() { return _game->driver(); }

    void play(const std::string& text) {
        scenario::Script script = scenario::readScript(text);
        ASSERT_TRUE(script.ok()) << script.errors.front();
        for (const scenario::Command& c : script.commands) {
            std::string error;
            ASSERT_TRUE(_runner->play(c, error)) << scenario::describe(c) << ": " << error << "\n  " << _runner->state();
        }
    }
    // What is on screen now, as a PNG of the design canvas read back.
    Shot shot(const std::string& name) {
        const std::string file = (_dir / (name + ".png")).string();
        play("screenshot " + file + "\n");
        Shot s = sdltest::loadPng(file);
        EXPECT_EQ(s.width, static_cast<int>(engine::kDesignWidth)) << name;
        return s;
    }
    // The node's box in world design points.
    engine::Rect box(const std::string& path) {
        engine::Node* node = driver().find(path);
        EXPECT_NE(node, nullptr) << path;
        if (!node) return engine::Rect();
        engine::Size size = node->getContentSize();
        engine::Vec2 a = node->convertToWorldSpace(engine::Vec2(0, 0));
        engine::Vec2 b = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
        return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    }

    // The node's placeholder reads as the word, written large (14 pixels and more), and not as the
    // other text (its node's name).
    void expectWord(const Shot& s, const std::string& path, const std::string& word, const std::string& notThis,
                    int minPx = kLarge, int maxPx = 32) {
        SCOPED_TRACE(path + " reads \"" + word + "\"");
        const engine::Rect r = box(path);
        EXPECT_GT(sdltest::wordScore(s, r, word, minPx, maxPx), kReads);
        if (!notThis.empty()) {
            EXPECT_LT(sdltest::wordScore(s, r, notThis, kLarge), kMisreads) << "it reads \"" << notThis << "\"";
        }
    }
    // Neither the node's word nor its name is written large on it (the names along an edge are
    // smaller).
    void expectQuiet(const Shot& s, const std::string& path, const std::string& word) {
        SCOPED_TRACE(path + " is quiet");
        engine::Node* node = driver().find(path);
        ASSERT_NE(node, nullptr);
        const engine::Rect r = box(path);
        for (const std::string& text : {word, node->getName()}) {
            if (text.empty()) continue;
            EXPECT_LT(sdltest::wordScore(s, r, text, kLarge), kMisreads) << "it reads \"" << text << "\"";
        }
    }
    // Label ink in the middle of the node's box (a fifth in from each side, away from the names
    // along its edge): a dial's or a bar's face.
    int faceInk(const Shot& s, const std::string& path) {
        const engine::Rect r = box(path);
        const engine::Rect middle(r.getMinX() + r.size.width / 5, r.getMinY() + r.size.height / 5, r.size.width * 0.6f,
                                  r.size.height * 0.6f);
        const sdltest::InkMap m = sdltest::inkOf(s, sdltest::pixelBox(s, middle));
        int n = 0;
        for (uint8_t v : m.ink) n += v;
        return n;
    }
    // The four dials @view/1 to @view/4 of the lock on screen start blank (nothing large on them,
    // in particular not their number); once `turn` is tapped it shows its face and `other` stays
    // blank.
    void expectDialsBlankUntilTurned(const std::string& name, const std::string& turn, const std::string& other) {
        Shot lock = shot(name);
        for (const char* dial : {"@view/1", "@view/2", "@view/3", "@view/4"}) {
            expectQuiet(lock, dial, "dial");
            EXPECT_LT(faceInk(lock, dial), 10) << dial << " is not blank";
        }
        play("tap " + turn + "\nwait 0.2\n");
        Shot turned = shot(name + "-turned");
        EXPECT_GT(faceInk(turned, turn), 100) << "the turned dial shows its face";
        EXPECT_LT(faceInk(turned, other), 10);
    }
    // The button is darker while a finger is on it than before, and as it was once the finger
    // has gone away from it (the finger slides off, so the tap does nothing).
    void expectDarkerWhilePressed(const std::string& path) {
        SCOPED_TRACE(path + " pressed");
        const engine::Rect r = box(path);
        const double released = sdltest::brightness(shot("released"), r);
        const engine::Vec2 centre(r.getMidX(), r.getMidY());
        driver().touchDown(centre);
        driver().advanceFrames(1);
        const double pressed = sdltest::brightness(shot("pressed"), r);
        EXPECT_LT(pressed, released * 0.8) << "released " << released << ", pressed " << pressed;
        driver().touchMove(engine::Vec2(centre.x, centre.y + 400));
        driver().touchUp(engine::Vec2(centre.x, centre.y + 400));
        driver().advanceFrames(2);
        EXPECT_NEAR(sdltest::brightness(shot("let-go"), r), released, released * 0.02);
    }

    fs::path _dir;
    scenario::Script _script;
    std::unique_ptr<ScriptWindow> _window;
    std::unique_ptr<HeadlessGame> _game;
    std::unique_ptr<scenario::Runner> _runner;
};

// The field, with three items in the bar, the oil selected.
TEST_F(GameViewsWindowTest, TheFieldAndTheInventoryBar) {
    play(kToTheField + "give 1006\ngive 1021\ngive 1032\nselect 1021\n");
    Shot s = shot("field");
    // The slots: the scoop and the carrot (held), the oil (held and selected), the fifth empty.
    const engine::Rect scoop = box("@items/item1"), carrot = box("@items/item3"), empty = box("@items/item5");
    EXPECT_GT(sdltest::difference(s, scoop, carrot), 6) << "two different held items look alike";
    EXPECT_GT(sdltest::difference(s, scoop, empty), 6) << "a held slot looks like an empty one";
    EXPECT_GT(sdltest::difference(s, carrot, empty), 6) << "a held slot looks like an empty one";
    EXPECT_LT(sdltest::difference(s, empty, box("@items/item6")), 1) << "two empty slots differ";
    // The selected slot shows its item's picture (not the slot's frame over it) and its word.
    const engine::Color3B oilColour = engine::sdl::placeholderColor("Oil 2.png");
    const engine::Rect picture = box("@items/item2/itemImage");
    EXPECT_TRUE(sdltest::near(sdltest::designPixel(s, picture.getMinX() + 6, picture.getMinY() + 6), oilColour))
        << sdltest::designPixel(s, picture.getMinX() + 6, picture.getMinY() + 6);
    expectWord(s, "@items/item2/itemImage", "oil", "itemImage");
    expectQuiet(s, "@items/item5", "slot");
    // The field's objects read as a player calls them.
    expectWord(s, "@view/front/bear", "bear", "");
    expectWord(s, "@view/front/mole_cone", "traffic cone", "mole_cone");
    expectWord(s, "@view/front/leaves", "heap of leaves", "leaves");
    // The backdrop, the bars: no large word.
    expectQuiet(s, "@view/front/front_bg", "field");
    expectQuiet(s, "@view/front/obj_top", "");
    expectQuiet(s, "footer/footerBar", "");
    expectQuiet(s, "header/headerBar", "");
    // The small state pictures along the bottom: no large word and no edge, unlike an object.
    for (auto [state, word] : {std::pair{"@view/front/taxi", "taxi"}, {"@view/front/fish", "fish"},
                               {"@view/front/red", "red paint"}}) {
        SCOPED_TRACE(state);
        expectQuiet(s, state, word);
        const engine::Rect r = box(state);
        const sdltest::Pixel edge = sdltest::designPixel(s, r.getMinX() + 0.5f, r.getMidY()),
                             inside = sdltest::designPixel(s, r.getMinX() + 6, r.getMidY());
        EXPECT_LT(std::abs(sdltest::sum(edge) - sdltest::sum(inside)), 12) << edge << " " << inside;
    }
    const engine::Rect bear = box("@view/front/bear");
    EXPECT_LT(sdltest::sum(sdltest::designPixel(s, bear.getMinX() + 0.5f, bear.getMidY())),
              sdltest::sum(sdltest::designPixel(s, bear.getMinX() + 6, bear.getMidY())) * 0.7)
        << "an object has its darker edge";
    expectDarkerWhilePressed("footer/right");
}

// Corners of the field: the picnic mat, the toolbox's lock with its blank dials, a dial showing
// the face it was turned to.
TEST_F(GameViewsWindowTest, TheFieldsCornersAndTheToolboxDials) {
    play(kToTheField + "right\nwait 0.6\ntap @view/right/mat\nexpect view PicnicView\n");
    Shot mat = shot("picnic");
    expectWord(mat, "@view/box", "toolbox", "box");
    expectWord(mat, "@view/man", "man", "");
    play("tap @view/box\nexpect view ToolboxInput\n");
    expectDialsBlankUntilTurned("toolbox-lock", "@view/2", "@view/1");
    expectDarkerWhilePressed("@view/3");
    // Its leaves and the laundry line, from the back of the field.
    play("back\nwait 0.5\nback\nwait 0.5\nright\nwait 0.6\ntap @view/back/well\nexpect view Well\n");
    Shot well = shot("well");
    expectWord(well, "@view/touch", "water", "touch");
}

// The road: the taxi and the sign; with the taxi gone, the post box and its buttons.
TEST_F(GameViewsWindowTest, TheRoadAndThePostBox) {
    play(kToTheField + "tap @view/front/house\nexpect view SignView\n");
    Shot road = shot("road");
    expectWord(road, "@view/taxi", "taxi", "");
    expectWord(road, "@view/sign", "road sign", "sign");
    play("back\nwait 0.5\ngive 1040\nspend 1040\ntap @view/front/house\nexpect view SignView\ntap @view/post\nexpect view Post\n");
    Shot post = shot("post-box");
    expectWord(post, "@view/touch", "post box", "touch");
    play("tap @view/touch\nexpect view PostInput\n");
    Shot buttons = shot("post-box-lock");
    for (const char* button : {"@view/1", "@view/2", "@view/3"}) {
        // Each button shows its number (its title), not its node's or picture's name large.
        const std::string number = std::string(button).substr(6);
        expectWord(buttons, button, number, "PostButton", 60, 84);
    }
    expectDarkerWhilePressed("@view/2");
}

// The house: the room, the bed with the guitar beside it, the drawers' first lock.
TEST_F(GameViewsWindowTest, TheHouseTheBedAndTheDrawerBars) {
    play(kIntoTheHouse);
    Shot room = shot("house");
    expectWord(room, "@view/bba_chair", "grandmother", "bba_chair");
    // The bed, the chair and the arcade machine are tap areas over the figures on them: quiet
    // frames that let what lies inside show.
    expectQuiet(room, "@view/center", "bed");
    expectQuiet(room, "@view/chair", "chair");
    play("tap @view/center\nexpect view BedView\n");
    Shot bed = shot("bed");
    expectWord(bed, "@view/guitar", "guitar", "touch");
    expectWord(bed, "@view/drawer", "drawers", "drawer");
    play("tap @view/drawer\nexpect view BedDrawerView\ntap @view/touch\nexpect view BedDrawer\n"
         "tap @view/drawer_top\nexpect view BedDrawerInputTop\n");
    Shot bars = shot("drawer-lock");
    for (const char* bar : {"@view/1", "@view/2", "@view/3", "@view/4", "@view/5"}) {
        SCOPED_TRACE(bar);
        // Every bar starts up: its face reads "up", and the bar itself carries no large word.
        expectWord(bars, std::string(bar) + "/1", "up", "1");
        const engine::Rect r = box(bar), face = box(std::string(bar) + "/1");
        EXPECT_LT(sdltest::wordScore(bars, engine::Rect(r.getMinX(), r.getMinY(), r.size.width, face.getMinY() - r.getMinY()),
                                     "1", kLarge),
                  kMisreads)
            << "the bar is labelled with its number";
    }
}

// The arcade machine in the house: its front panel's coin slot.
TEST_F(GameViewsWindowTest, TheArcadeMachine) {
    play(kIntoTheHouse + "tap @view/game\nexpect view GameMachineView\n");
    Shot machine = shot("arcade-machine");
    expectQuiet(machine, "@view/pocket", "pocket");
    play("tap @view/game\nexpect view GameMachine\n");
    Shot panel = shot("arcade-panel");
    expectWord(panel, "@view/coin", "coin slot", "coin");
    play("tap @view/coin\nexpect view GameCoinInsert\n");
    Shot slot = shot("coin-slot");
    expectWord(slot, "@view/touch", "coin slot", "touch");
}

// The overlays over the field: an item's zoom view, the menu, the settings card.
TEST_F(GameViewsWindowTest, TheOverlays) {
    play(kToTheField + "right\nwait 0.6\ntap @view/right/mat\ntap @view/box\n"
                       "tap @view/1\ntap @view/1\ntap @view/3\ntap @view/3\ntap @view/3\ntap @view/4\nwait 2.6\n"
                       "expect view PicnicView\ntap @view/scoop\nwait 0.5\nexpect item 1006 got\n");
    Shot zoom = shot("item-zoom");
    expectWord(zoom, "itemViewLayer/obj", "scoop", "obj");
    play("tap itemViewLayer/close\nwait 0.5\ntap @items/menu\nwait 0.6\nexpect visible MenuLayer/hint\n");
    Shot menu = shot("menu");
    expectWord(menu, "MenuLayer/memo", "memo", "");
    expectWord(menu, "MenuLayer/share", "share", "");
    expectDarkerWhilePressed("MenuLayer/review");
}

// The tutorial room: its door and box, and the dial lock's bars, blank from the first frame.
TEST_F(GameViewsWindowTest, TheTutorial) {
    play("wait 3.5\nwait 8\ntap fade\nwait 9.5\nwait 1.5\ntap Yes\nwait 4.2\nexpect view TutorialRoom\n"
         "tap TutorialSentence/1\nwait 0.6\n");
    Shot room = shot("tutorial-room");
    expectWord(room, "@view/front/door", "door", "");
    play("tap @view/front/box\nwait 0.6\nexpect view TutorialBox\nback\nwait 1.6\ntap TutorialSentence/2\nwait 0.6\n"
         "tap @view/front/box\nwait 0.6\ntap @view/front/open\nwait 1.6\nexpect view TutorialInput\n"
         "tap TutorialSentence/3\nwait 0.6\n");
    expectDialsBlankUntilTurned("tutorial-lock", "@view/1", "@view/2");
}

// The phone, which nothing in the story opens, pushed over the field as a view.
TEST_F(GameViewsWindowTest, ThePhone) {
    play(kToTheField);
    ObjectLayer::showNextLayer(SmartPhoneLayer::create());
    driver().advanceFrames(2);
    ASSERT_EQ(scenario::currentViewName(), "SmartPhoneLayer");
    Shot phone = shot("phone");
    // The phone and its screen are the frame and the backdrop of what it shows: its lock screen,
    // whose dots show their first state.
    expectQuiet(phone, "@view/front/phone", "phone");
    expectQuiet(phone, "@view/front/screen", "phone screen");
    for (const char* dot : {"@view/PassCodeDisplay/1/1", "@view/PassCodeDisplay/5/1", "@view/PassCodeDisplay/9/1"})
        expectWord(phone, dot, "dot", "1");
}

}  // namespace
#endif
