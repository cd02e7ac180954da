#pragma once
// The whole application headless, played through scenario commands as the desktop program plays
// a script: every command goes through the same runner, so what a test does here a script can do.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include "HeadlessGame.h"
#include "ScriptReader.h"
#include "ScriptRunner.h"

namespace e2e {

class GameSession {
public:
    explicit GameSession(const HeadlessGame::Options& options = HeadlessGame::Options())
        : _game(options) {}

    HeadlessGame& game() { return _game; }
    engine::testing::Driver& driver() { return _game.driver(); }

    /// Plays one command; "restart" restarts the game on its data folder. False, with the
    /// reason, when the command cannot be read or fails.
    bool play(const scenario::Command& command, std::string& error) {
        if (command.name == "restart") {
            _game.restart();
            return true;
        }
        scenario::Script none;
        scenario::Runner runner(_game.driver(), none);
        runner.setLifecycle([this] { _game.background(); }, [this] { _game.foreground(); });
        if (runner.play(command, error)) return true;
        error += " (" + runner.state() + ")";
        return false;
    }

    /// Plays the lines of a script; the first line that cannot be read or fails is a test failure
    /// naming the line, and the rest is not played. True when every line held.
    bool playLines(const std::string& text) {
        scenario::Script script = scenario::readScript(text);
        if (!script.ok()) {
            ADD_FAILURE() << script.errors.front();
            return false;
        }
        for (const scenario::Command& c : script.commands) {
            std::string error;
            if (!play(c, error)) {
                ADD_FAILURE() << "line " << c.line << ": " << scenario::describe(c) << ": " << error;
                return false;
            }
        }
        return true;
    }

    /// The error of one line that is expected to fail ("" when it held).
    std::string failureOf(const std::string& line) {
        scenario::Script script = scenario::readScript(line);
        if (!script.ok()) return script.errors.front();
        std::string error;
        for (const scenario::Command& c : script.commands)
            if (!play(c, error)) return error;
        return "";
    }

    /// A first start up to the field under the opening: splash, title, the tutorial question
    /// declined.
    bool startNewGameWithoutTutorial() {
        return playLines("wait 3.5\nexpect scene TitleScene\nwait 8\ntap fade\nwait 9.5\n"
                         "expect scene GameScene\nwait 1.5\ntap No\nwait 2.5\nexpect view Opening\n");
    }

    /// A first start up to the field with the bars up: as above, then the opening's end and the
    /// tutorial pictures skipped.
    bool reachTheField() {
        return startNewGameWithoutTutorial() &&
               playLines("wait 16.5\ntap skip\nwait 1.5\nexpect view HomeLayer\nexpect visible footer\n");
    }

private:
    HeadlessGame _game;
};

}  // namespace e2e
