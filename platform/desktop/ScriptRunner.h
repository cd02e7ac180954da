#pragma once
// Plays a scenario script on the headless driver against the whole application, as a player
// would: taps and drags go through the normal touch dispatch, time advances by whole frames.
#include <functional>
#include <string>
#include "ScriptReader.h"

class GameScene;
namespace engine { class Widget; }
namespace engine::testing { class Driver; }

namespace scenario {

class Runner {
public:
    struct Result {
        /// 0 when every command ran and every expectation held.
        int exitCode = 0;
        /// Set by "restart": the index of the command to go on with in a new process.
        int restartAt = -1;
    };

    /// The driver must already run the application (launched by the caller).
    Runner(engine::testing::Driver& driver, const Script& script);
    /// Runs the commands from the index on; stops at the first failure or at "restart".
    Result run(size_t from = 0);

    /// Called for "background" and "foreground".
    void setLifecycle(std::function<void()> background, std::function<void()> foreground) {
        _background = std::move(background);
        _foreground = std::move(foreground);
    }

    /// Called for "screenshot FILE": false with the reason when the picture could not be written.
    /// Without it (a headless run) the command is logged and skipped.
    void setScreenshot(std::function<bool(const std::string& file, std::string& error)> screenshot) {
        _screenshot = std::move(screenshot);
    }
    /// Asked before each command and after the last: a reason ("the window was closed") ends the
    /// run there as a failure.
    void setInterruption(std::function<std::string()> interruption) { _interruption = std::move(interruption); }

    /// Plays one command ("restart" excepted: that is the caller's); false with the reason when
    /// it fails.
    bool play(const Command& c, std::string& error);
    /// Where the game is: "scene GameScene, view HomeLayer, time 12.50 s".
    std::string state() const;

private:
    // The families of commands that play() hands each command to, by its name.
    /// wait, tap (a path or a point), drag (two paths or two points).
    bool playTimeAndTouch(const Command& c, std::string& error);
    /// give, spend, complete: state set through the services, then one frame.
    bool playStoryState(const Command& c, std::string& error);
    /// select, use, back, left, right.
    bool playBarAndButtons(const Command& c, std::string& error);
    /// background, foreground, screenshot.
    bool playHost(const Command& c, std::string& error);
    /// arcade, phone, store (pushed on the game scene) and win.
    bool playPhoneAndArcade(const Command& c, std::string& error);
    /// Every "expect ..." command.
    bool playExpectation(const Command& c, std::string& error);

    /// The game scene; null with "not on the game scene" off it.
    GameScene* gameScene(std::string& error);
    /// Taps the node the path finds; fails when it finds none.
    bool tapPath(const std::string& path, std::string& error);
    /// Taps one of the game scene's buttons.
    bool tapGameButton(engine::Widget* (GameScene::*button)() const, std::string& error);
    /// "select ITEM": taps the item's slot in the bar unless it is selected already, as a player
    /// would; fails when the item is not in the bar or the tap did not select it.
    bool select(int item, std::string& error);
    /// True (told, with the state, and the result failed) when the interruption gives a reason.
    bool interrupted(const std::string& where, Result& result) const;
    engine::testing::Driver& _driver;
    const Script& _script;
    std::function<void()> _background;
    std::function<void()> _foreground;
    std::function<bool(const std::string&, std::string&)> _screenshot;
    std::function<std::string()> _interruption;
};

/// The class name of the current screen ("" without one).
std::string currentSceneName();
/// The class name of the game scene's top view ("" off the game scene or with an empty stack).
std::string currentViewName();
/// The id of the hint the hint button would give now; "" without a hint table.
std::string currentHintId();

}  // namespace scenario
