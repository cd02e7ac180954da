// Scenario scripts played in the game's window under a private Xvfb, as `game --script FILE`
// plays them with a display: the scenario scripts of the field, the overlays, the tutorial, the
// arcade, the house and the lifecycle (with its restart) pass there as they pass headless, a
// failing script fails with the same message and exit code, a screenshot shows what the script
// expects on screen, and closing the window stops the script. --fast draws every tenth frame, so each takes seconds.
#ifdef VV_GAME_PROGRAM
#include <signal.h>
#include <unistd.h>
#include <gtest/gtest.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>
#include "Driver.h"
#include "GameProgram.h"
#include "HeadlessGame.h"
#include "Screenshot.h"
#include "ScriptReader.h"
#include "ScriptRunner.h"
#include "XvfbSession.h"
#include "engine/ImageView.h"
#include "engine/sdl/Images.h"

namespace {

namespace fs = std::filesystem;
using sdltest::distinctColours;
using sdltest::readFile;

class ScriptWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_XVFB();
        char pattern[] = "/tmp/vv_script_window_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        _dir = pattern;
        fs::create_directories(_dir / "data");
    }
    void TearDown() override {
        if (!_dir.empty() && !HasFailure()) fs::remove_all(_dir);
    }

    // Starts the game on the script's text, in the test's folder (where a screenshot's relative
    // name lands), on its data folder, in English; its output goes to game.log.
    pid_t start(const std::string& text, std::vector<std::string> extra = {}) {
        std::ofstream(_dir / "script.txt", std::ios::binary) << text;
        std::vector<std::string> args = {VV_GAME_PROGRAM, "--script", "script.txt", "--data-dir",
                                         (_dir / "data").string(), "--lang", "English"};
        args.insert(args.end(), extra.begin(), extra.end());
        return sdltest::startProgram(args, (_dir / "game.log").string(), _dir.string());
    }
    int play(const std::string& text, std::vector<std::string> extra = {"--fast", "10"}) {
        return sdltest::waitProgram(start(text, std::move(extra)));
    }
    std::string log() const { return readFile(_dir / "game.log"); }

    fs::path _dir;
};

std::string scenarioScript(const std::string& name) {
    return readFile(fs::path(VV_SOURCE_DIR) / "tests/scenarios" / (name + ".txt"));
}

class ScenarioInWindow : public ScriptWindowTest, public ::testing::WithParamInterface<const char*> {};

// The script passes in the window; the screenshot added at its end is written there (headless it
// would be skipped), after a restart too, so the whole script played in the window.
TEST_P(ScenarioInWindow, PassesAsItDoesHeadless) {
    std::string text = scenarioScript(GetParam());
    ASSERT_FALSE(text.empty()) << GetParam();
    text += "\nscreenshot end.png\n";
    ASSERT_EQ(play(text), 0) << log();
    EXPECT_NE(log().find("script.txt passed"), std::string::npos) << log();
    EXPECT_EQ(log().find("headless"), std::string::npos) << log();
    sdltest::Shot end = sdltest::loadPng((_dir / "end.png").string());
    EXPECT_EQ(end.width, static_cast<int>(engine::kDesignWidth));
    EXPECT_EQ(end.height, static_cast<int>(engine::kDesignHeight));
    EXPECT_GT(distinctColours(end), 4u) << "a blank or one-colour screen";
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ScenarioInWindow,
                         ::testing::Values("field_first_run", "overlays", "tutorial_door", "arcade_level_one",
                                           "house_first_run", "lifecycle"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// A script that fails in the window fails as it does headless: the line, the command, why and the
// state, and the same exit code; so does one that cannot be read.
TEST_F(ScriptWindowTest, FailuresAreTheSameAsHeadless) {
    struct Case {
        const char* text;
        int code;
        const char* message;
    };
    const Case cases[] = {
        {"wait 1\nexpect scene GameScene\n", 1,
         "line 2: expect scene GameScene: the scene is SplashScene\n  state: scene SplashScene, view (none), time 1.00 s\n"},
        {"wait 1\ntap nowhere\n", 1, "line 2: tap nowhere: the path nowhere matches nothing\n"},
        {"wait 1\nscreenshot no/such/folder/a.png\n", 1,
         "line 2: screenshot no/such/folder/a.png: the picture could not be written\n"},
        {"wait 1\njump\n", 2, "script.txt: line 2: unknown command: jump\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(play(c.text), c.code) << log();
        EXPECT_NE(log().find(c.message), std::string::npos) << log();
    }
}

// What the script expects on screen before each screenshot is drawn there: every node it expects
// visible shows the placeholder of its picture at its place (the same script played headless in
// this process says where and which), with the picture's name written on it.
TEST_F(ScriptWindowTest, TheScreenshotShowsWhatTheScriptExpectsOnScreen) {
    const std::string text =
        "wait 3.5\nwait 8\ntap fade\nwait 9.5\ntap No\nwait 2.5\nwait 16.5\ntap skip\nwait 1.5\n"
        "expect view HomeLayer\n"
        "expect visible @view/front/house\nexpect visible @view/front/bear\n"
        "expect visible @view/front/leaves\nexpect visible @view/front/mole_cone\n"
        "screenshot front.png\n"
        "right\nwait 0.6\n"
        "expect visible @view/right/wood\nexpect visible @view/right/rabbit\n"
        "screenshot right.png\n";
    ASSERT_EQ(play(text), 0) << log();

    struct Box {
        std::string path, picture;
        engine::Rect world;
    };
    std::map<std::string, std::vector<Box>> expected;
    {
        HeadlessGame game{HeadlessGame::Options()};
        scenario::Script script = scenario::readScript(text);
        ASSERT_TRUE(script.ok());
        scenario::Runner runner(game.driver(), script);
        std::vector<std::string> visible;
        for (const scenario::Command& c : script.commands) {
            if (c.name == "screenshot") {
                for (const std::string& path : visible) {
                    auto* image = dynamic_cast<engine::ImageView*>(game.driver().find(path));
                    ASSERT_NE(image, nullptr) << path;
                    engine::Size size = image->getContentSize();
                    engine::Vec2 a = image->convertToWorldSpace(engine::Vec2(0, 0));
                    engine::Vec2 b = image->convertToWorldSpace(engine::Vec2(size.width, size.height));
                    expected[c.args[0]].push_back(
                        {path, image->getTextureFile(), engine::Rect(a.x, a.y, b.x - a.x, b.y - a.y)});
                }
                visible.clear();
                continue;
            }
            std::string error;
            ASSERT_TRUE(runner.play(c, error)) << "line " << c.line << ": " << error;
            if (c.name == "expect visible") visible.push_back(c.args[0]);
        }
    }
    ASSERT_EQ(expected.size(), 2u);
    for (const auto& [file, boxes] : expected) {
        SCOPED_TRACE(file);
        sdltest::Shot shot = sdltest::loadPng((_dir / file).string());
        ASSERT_EQ(shot.width, static_cast<int>(engine::kDesignWidth));
        for (const Box& box : boxes) {
            SCOPED_TRACE(box.path + " " + box.picture);
            const engine::Rect& r = box.world;
            ASSERT_GT(r.size.width, 40);
            ASSERT_GT(r.size.height, 40);
            const engine::Color3B colour = engine::sdl::placeholderColor(box.picture);
            // Away from the name in the middle and from the darker edge.
            for (auto [fx, fy] : {std::pair{0.2f, 0.2f}, {0.8f, 0.2f}, {0.2f, 0.8f}, {0.8f, 0.8f}}) {
                float x = r.getMinX() + r.size.width * fx, y = r.getMinY() + r.size.height * fy;
                EXPECT_TRUE(sdltest::near(sdltest::designPixel(shot, x, y), colour))
                    << x << "," << y << ": " << sdltest::designPixel(shot, x, y);
            }
            const float cx = r.getMidX(), cy = r.getMidY();
            int dark = sdltest::countDesignPixels(shot, cx - 60, cy - 12, cx + 60, cy + 12,
                                                  [](const sdltest::Pixel& p) { return p.r + p.g + p.b < 200; });
            EXPECT_GT(dark, 30) << "the picture's name written on its box";
        }
    }
}

// Linux reports the signals a process catches: SDL catches the terminate signal once it runs.
bool catchesTerminate(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1)) & 1;
    }
    return false;
}

// Closing the window (here by the terminate signal, which SDL turns into a quit) saves the game as
// going to the background does and stops the script, which fails with the state it was in; the
// script runs at game speed without --fast, so it was far from its end.
TEST_F(ScriptWindowTest, ClosingTheWindowStopsTheScript) {
    auto begun = std::chrono::steady_clock::now();
    pid_t pid = start(scenarioScript("tutorial_door"), {});
    ASSERT_GT(pid, 0);
    while (!catchesTerminate(pid) && std::chrono::steady_clock::now() - begun < std::chrono::seconds(30))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Two seconds of the game in the window, then the close.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    kill(pid, SIGTERM);
    EXPECT_EQ(sdltest::waitProgram(pid), 1) << log();
    EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(40));
    EXPECT_NE(log().find(": the window was closed\n  state: scene "), std::string::npos) << log();
    EXPECT_TRUE(fs::exists(_dir / "data" / "Condition.csv")) << log();
}

}  // namespace
#endif
