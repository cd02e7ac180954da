/*
 * Plays the commands of a script in order against the running game and stops at the first one that
 * fails. run walks the list, play routes a command by its name to a family method, and that method
 * acts through the driver or the game's managers, returning false when the command fails. run then
 * prints the reason with the script line and a summary of the game's state, and sets the exit
 * code. The current screen, view and hint are looked up afresh whenever they are needed, because a
 * command may have changed them.
 */
#include "ScriptRunner.h"

#include <cstdio>
#include <map>
#include "Driver.h"
#include "Manager/Condition.h"
#include "Manager/Hint.h"
#include "Manager/Item.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "MiniGame/GameLayer.h"
#include "MiniGame/PineappleStore.h"
#include "MiniGame/SmartPhoneLayer.h"
#include "Overlay/ItemListLayer.h"
#include "Screen/GameScene.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Widget.h"

namespace scenario {

namespace {
// Visible on screen: the node and every ancestor.
bool visibleInTree(const engine::Node* node) {
    // The climb starts at the node itself, so one hidden parent is enough for false. A null node
    // would give true without a single test, which is why the callers check for null first.
    for (const engine::Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}
}  // namespace

// An empty name stands for no current screen. state() prints that as "(none)", while "expect
// scene" compares the type name exactly, case included.
std::string currentSceneName() {
    Tessel::Scene* screen = SceneManager::getInstance()->currentScene;
    return screen ? screen->getTypeName() : "";
}

std::string currentViewName() {
    ObjectLayer* view = SceneManager::getInstance()->getTopView();
    return view ? view->getTypeName() : "";
}

// Empty when the progress manager has no hint to give; "expect hint" uses that to tell a missing
// hint from a different one in its message.
std::string currentHintId() {
    Hint* hint = ProgressManager::getInstance()->getHint();
    return hint ? hint->getId() : "";
}

Runner::Runner(engine::testing::Driver& driver, const Script& script)
    : _driver(driver), _script(script) {}

// One line for failure messages, for example "scene GameScene, view (none), time 12.50 s". The
// time is the driver's own, and a running transition is mentioned because the screen may be about
// to change.
std::string Runner::state() const {
    char time[32];
    std::snprintf(time, sizeof time, "%.2f", _driver.time());
    std::string s = "scene " + (currentSceneName().empty() ? "(none)" : currentSceneName());
    s += ", view " + (currentViewName().empty() ? "(none)" : currentViewName());
    s += ", time " + std::string(time) + " s";
    if (engine::Director::getInstance().isInTransition()) s += ", in a transition";
    return s;
}

// Selects the way a player does, by a tap on the slot, and then asks the bar whether the selection
// took. The item must already be in the bar and its slot visible along with its ancestors;
// otherwise error says which condition failed and nothing is tapped.
bool Runner::select(int item, std::string& error) {
    GameScene* game = SceneManager::getInstance()->getGameScene();
    ItemListLayer* bar = game ? game->getItemListLayer() : nullptr;
    if (!bar) {
        error = "not on the game scene";
        return false;
    }
    // A slot is matched by its tag, which holds the item number. The loop ends at the first match,
    // and a position without a slot is passed over.
    engine::Button* slot = nullptr;
    for (int i = 0; i < ItemListLayer::SLOT_COUNT && !slot; ++i)
        if (bar->getSlot(i) && bar->getSlot(i)->getTag() == item) slot = bar->getSlot(i);
    if (!slot) {
        error = "item " + std::to_string(item) + " is not in the bar";
        return false;
    }
    if (!visibleInTree(slot)) {
        error = "the slot of item " + std::to_string(item) + " is hidden";
        return false;
    }
    // A player taps only a slot that is not drawn selected: a tap on the selected one zooms it.
    if (bar->getCurrentItemType() == item && slot->getColor() == engine::Color3B::WHITE) return true;
    // The tap's own effect is not taken for granted: the bar is read again, and a tap that left
    // another item current makes the command fail.
    _driver.tapNode(slot);
    if (bar->getCurrentItemType() == item) return true;
    error = "a tap on its slot did not select it";
    return false;
}

// Starts at the command with index from, so a run can resume after a restart. The interruption is
// asked for before a command is played, so a problem caused by one command is reported at the line
// of the next.
Runner::Result Runner::run(size_t from) {
    Result result;
    for (size_t i = from; i < _script.commands.size(); ++i) {
        const Command& c = _script.commands[i];
        if (interrupted("line " + std::to_string(c.line) + ": " + describe(c), result)) return result;
        // A restart ends this run without playing anything further and leaves the index of the
        // command after it. With the restart at index 2, restartAt is 3; if it is the last
        // command, the index equals the list's size and a run from there only makes the closing
        // interruption check.
        if (c.name == "restart") {
            result.restartAt = static_cast<int>(i + 1);
            return result;
        }
        std::string error;
        if (!play(c, error)) {
            std::fprintf(stderr, "line %d: %s: %s\n  state: %s\n", c.line, describe(c).c_str(),
                         error.c_str(), state().c_str());
            result.exitCode = 1;
            return result;
        }
    }
    // There is no next command to catch an interruption that the last one caused, so it is asked
    // for once more here. The return value is not needed, as result already carries the exit code.
    interrupted("after the last line", result);
    return result;
}

// An empty text from the callback means go on, and so does having no callback. Any other text is
// printed with the place and the state, and turns the result into exit code 1.
bool Runner::interrupted(const std::string& where, Result& result) const {
    std::string why = _interruption ? _interruption() : "";
    if (why.empty()) return false;
    std::fprintf(stderr, "%s: %s\n  state: %s\n", where.c_str(), why.c_str(), state().c_str());
    result.exitCode = 1;
    return true;
}

// A name that is added to the reader must be added to this table too, or the command fails as
// unknown when it is played. The families end in a fallthrough for their last name, so a name
// routed to the wrong one would be played as something else.
bool Runner::play(const Command& c, std::string& error) {
    // Each command belongs to one family; a family plays only the names routed to it here.
    using Family = bool (Runner::*)(const Command&, std::string&);
    static const std::map<std::string, Family> families = {
        {"wait", &Runner::playTimeAndTouch},
        {"tap", &Runner::playTimeAndTouch},
        {"drag", &Runner::playTimeAndTouch},
        {"give", &Runner::playStoryState},
        {"spend", &Runner::playStoryState},
        {"complete", &Runner::playStoryState},
        {"select", &Runner::playBarAndButtons},
        {"use", &Runner::playBarAndButtons},
        {"back", &Runner::playBarAndButtons},
        {"left", &Runner::playBarAndButtons},
        {"right", &Runner::playBarAndButtons},
        {"background", &Runner::playHost},
        {"foreground", &Runner::playHost},
        {"screenshot", &Runner::playHost},
        {"arcade", &Runner::playPhoneAndArcade},
        {"phone", &Runner::playPhoneAndArcade},
        {"store", &Runner::playPhoneAndArcade},
        {"win", &Runner::playPhoneAndArcade},
        {"expect item", &Runner::playExpectation},
        {"expect condition", &Runner::playExpectation},
        {"expect hint", &Runner::playExpectation},
        {"expect scene", &Runner::playExpectation},
        {"expect view", &Runner::playExpectation},
        {"expect visible", &Runner::playExpectation},
        {"expect hidden", &Runner::playExpectation},
        {"expect seen", &Runner::playExpectation},
    };
    // restart has no entry because run handles it before calling play; it gets a message of its
    // own for a direct call.
    auto family = families.find(c.name);
    if (family != families.end()) return (this->*family->second)(c, error);
    error = c.name == "restart" ? "a restart needs a new process" : "unknown command";
    return false;
}

GameScene* Runner::gameScene(std::string& error) {
    GameScene* game = SceneManager::getInstance()->getGameScene();
    if (!game) error = "not on the game scene";
    return game;
}

// The path is looked up at the moment of the tap, so it sees the nodes that earlier commands have
// created or removed.
bool Runner::tapPath(const std::string& path, std::string& error) {
    engine::Node* node = _driver.find(path);
    if (!node) {
        error = "the path " + path + " matches nothing";
        return false;
    }
    _driver.tapNode(node);
    return true;
}

// Takes the getter as a member pointer so that back, left and right share the same checks. The
// getter is called only once a game scene is known to exist, and error is set on both ways to
// fail.
bool Runner::tapGameButton(engine::Widget* (GameScene::*button)() const, std::string& error) {
    GameScene* game = gameScene(error);
    if (!game) return false;
    engine::Widget* widget = (game->*button)();
    if (!widget) {
        error = "the game scene has no such button";
        return false;
    }
    _driver.tapNode(widget);
    return true;
}

// The number of points tells the two forms apart: two for a tap, four for a drag, none when the
// arguments are paths. The tests run in that order, so whatever passes the tap branches is a drag.
bool Runner::playTimeAndTouch(const Command& c, std::string& error) {
    const std::string& n = c.name;
    if (n == "wait") {
        _driver.advanceSeconds(c.number);
        return true;
    }
    if (n == "tap" && c.points.size() == 2) {
        _driver.tapAt(engine::Vec2(float(c.points[0]), float(c.points[1])));
        return true;
    }
    if (n == "tap") return tapPath(c.args[0], error);
    if (c.points.size() == 4) {
        _driver.dragPoints(engine::Vec2(float(c.points[0]), float(c.points[1])),
                           engine::Vec2(float(c.points[2]), float(c.points[3])));
        return true;
    }
    // Both ends are looked up before the drag begins, so a missing one is named in the message and
    // no touch is sent.
    for (const std::string& path : c.args) {
        if (!_driver.find(path)) {
            error = "the path " + path + " matches nothing";
            return false;
        }
    }
    return _driver.drag(c.args[0], c.args[1]);
}

// State that other corners of the story would have set, through the services.
bool Runner::playStoryState(const Command& c, std::string& error) {
    const std::string& n = c.name;
    const int id = static_cast<int>(c.number);
    if (n == "complete") {
        // An entry with an empty id counts as no condition, just like null, so a mistyped number
        // fails here before anything is changed.
        Condition* condition = ProgressManager::getInstance()->getCondition(id);
        if (!condition || condition->getId().empty()) {
            error = "there is no condition " + c.args[0];
            return false;
        }
        ProgressManager::getInstance()->complateCondition(id);
        // One frame runs so that the game can react to the new state before the next command looks
        // at it.
        _driver.advanceFrames(1);
        return true;
    }
    Item* item = ItemManager::getInstance()->getItem(id);
    if (!item || item->getId().empty()) {
        error = "there is no item " + c.args[0];
        return false;
    }
    GameScene* game = SceneManager::getInstance()->getGameScene();
    if (n == "spend") {
        // Removal comes first and the used flag is read afterwards: an item that is still not
        // marked as used was not held, and the command fails with that reason.
        ItemManager::getInstance()->removeItem(id);
        if (!item->isUse()) {
            error = "the item is not held, so it cannot be used up";
            return false;
        }
    } else if (game && game->getItemListLayer()) {
        // With an item bar on screen the item goes in through the bar, so that a later "select"
        // can find its slot. Without one, only the item manager is told.
        game->getItemListLayer()->addItem(id, false);
    } else {
        ItemManager::getInstance()->addItem(id);
    }
    _driver.advanceFrames(1);
    return true;
}

bool Runner::playBarAndButtons(const Command& c, std::string& error) {
    const std::string& n = c.name;
    if (n == "select") return select(static_cast<int>(c.number), error);
    // The path is tapped only if the selection succeeded, so a failed "use 5 door" never touches
    // the door and error keeps the reason from select.
    if (n == "use") return select(static_cast<int>(c.number), error) && tapPath(c.args[1], error);
    if (n == "back") return tapGameButton(&GameScene::getBackButton, error);
    if (n == "left") return tapGameButton(&GameScene::getLeftButton, error);
    return tapGameButton(&GameScene::getRightButton, error);
}

bool Runner::playHost(const Command& c, std::string& error) {
    const std::string& n = c.name;
    if (n == "screenshot") {
        // With a screenshot callback, its result decides whether the command passes. Without one
        // the command counts as passed, so the same script can run in a window and headless.
        if (_screenshot) return _screenshot(c.args[0], error);
        std::fprintf(stderr, "line %d: %s: skipped, a headless run draws nothing\n", c.line, describe(c).c_str());
        return true;
    }
    // A missing callback is no failure: the frame below still runs and the command passes.
    const std::function<void()>& hook = n == "background" ? _background : _foreground;
    if (hook) hook();
    // The frame that follows the event, as the platform runs one before anything else.
    _driver.advanceFrames(1);
    return true;
}

bool Runner::playPhoneAndArcade(const Command& c, std::string& error) {
    const std::string& n = c.name;
    if (n == "win") {
        // The cast gives null both when there is no top view and when the top view is of another
        // type, so one test covers the two cases.
        auto* frame = dynamic_cast<GameLayer*>(SceneManager::getInstance()->getTopView());
        if (!frame) {
            error = "no game frame on top";
            return false;
        }
        if (frame->winCurrentLevel()) return true;
        error = "the level has its result already";
        return false;
    }
    GameScene* game = gameScene(error);
    if (!game) return false;
    ObjectLayer* view = nullptr;
    if (n == "arcade") {
        view = GameLayer::createWithItemType(static_cast<int>(c.number));
        if (!view) error = "the game frame could not be made";
    } else {
        // The casts give both branches the common type ObjectLayer*, which the conditional needs
        // because the two classes differ.
        view = n == "phone" ? static_cast<ObjectLayer*>(SmartPhoneLayer::create())
                            : static_cast<ObjectLayer*>(PineappleStore::create());
        if (!view) error = "the " + n + " could not be made";
    }
    if (!view) return false;
    game->addObjectLayer(view);
    return true;
}

// Compares the game's present state with the command and changes nothing. It does not wait either:
// an expectation that needs time to come true must have a "wait" before it. On a mismatch error
// holds the actual value.
bool Runner::playExpectation(const Command& c, std::string& error) {
    const std::string& n = c.name;
    if (n == "expect item") {
        Item* item = ItemManager::getInstance()->getItem(static_cast<int>(c.number));
        // A number outside the table would read as "none" and let a typo pass.
        if (!item || item->getId().empty()) {
            error = "there is no item " + c.args[0];
            return false;
        }
        // Used is tested before got, so an item with both flags set reads as "used" and "expect
        // item 5 got" fails for it.
        std::string actual = item->isUse() ? "used" : item->isGet() ? "got" : "none";
        if (actual == c.args[1]) return true;
        error = "the item is " + actual;
        return false;
    }
    if (n == "expect condition") {
        Condition* condition = ProgressManager::getInstance()->getCondition(static_cast<int>(c.number));
        if (!condition || condition->getId().empty()) {
            error = "there is no condition " + c.args[0];
            return false;
        }
        std::string actual = condition->isComplate() ? "done" : "open";
        if (actual == c.args[1]) return true;
        error = "the condition is " + actual;
        return false;
    }
    if (n == "expect hint") {
        std::string actual = currentHintId();
        // Going through the number drops leading zeros, so "expect hint 03000" matches the id
        // "3000".
        if (actual == std::to_string(static_cast<long>(c.number))) return true;
        error = actual.empty() ? "there is no hint" : "the hint is " + actual;
        return false;
    }
    if (n == "expect scene") {
        if (currentSceneName() == c.args[0]) return true;
        error = "the scene is " + currentSceneName();
        return false;
    }
    if (n == "expect view") {
        if (currentViewName() == c.args[0]) return true;
        error = "the view is " + (currentViewName().empty() ? "(none)" : currentViewName());
        return false;
    }
    if (n == "expect visible" || n == "expect hidden") {
        engine::Node* node = _driver.find(c.args[0]);
        // A path that matches nothing fails "expect hidden" as well, so a mistyped path cannot
        // pass as a hidden node.
        if (!node) {
            error = "the path " + c.args[0] + " matches nothing";
            return false;
        }
        bool visible = visibleInTree(node);
        // One comparison serves both names: a visible node satisfies "expect visible" (true ==
        // true) and a hidden one satisfies "expect hidden" (false == false).
        if (visible == (n == "expect visible")) return true;
        error = visible ? "it is visible" : "it is hidden";
        return false;
    }
    // Only "expect seen" gets this far. The driver resolves the path and judges the sight itself,
    // and its reason is passed on unchanged.
    engine::testing::Sight sight = _driver.sight(c.args[0]);
    if (sight.seen) return true;
    error = sight.why;
    return false;
}

}  // namespace scenario
