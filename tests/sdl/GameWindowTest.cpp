// The game program in its window under a private Xvfb, as a player meets it: the splash and title
// drawn (read back from --screenshot), a click through SDL's event queue on the title's cover
// starting the game, and a window close saving the tables into the data folder.
#include <unistd.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>
#include "GameProgram.h"
#include "Screenshot.h"
#include "XvfbSession.h"
#include "engine/Types.h"
#include "engine/sdl/Images.h"

using namespace engine;
using sdltest::designPixel;
using sdltest::distinctColours;
using sdltest::near;
using sdltest::readFile;
using sdltest::Shot;

namespace {

namespace fs = std::filesystem;

// The title takes a click on its cover once its intro is over (about 11 s into a first start).
constexpr int kCoverReady = 780;
// At the game's own first start the window is 640 x 1385 points on the 1280 x 1600 test screen,
// so a design point is a window point with y flipped.
const std::string kCoverClick = "320,692@" + std::to_string(kCoverReady);

std::string firstLine(const std::string& text) { return text.substr(0, text.find_first_of("\r\n")); }

class GameWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
#ifndef VV_GAME_PROGRAM
        GTEST_SKIP() << "the game program is not part of this build";
#else
        REQUIRE_XVFB();
        char pattern[] = "/tmp/vv_game_window_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        _dir = pattern;
        fs::create_directories(_dir / "data");
#endif
    }
    void TearDown() override {
        if (!_dir.empty() && !HasFailure()) fs::remove_all(_dir);
    }

    // Runs the game on the test's data folder (a fresh one at the first run) in English; its
    // output goes to game.log. The exit code, or -1 when it did not exit normally.
    int runGame(std::vector<std::string> args) {
#ifdef VV_GAME_PROGRAM
        args.insert(args.begin(), {VV_GAME_PROGRAM, "--data-dir", (_dir / "data").string(), "--lang", "English"});
        return sdltest::waitProgram(sdltest::startProgram(args, (_dir / "game.log").string()));
#else
        (void)args;
        return -1;
#endif
    }

    // A fresh data folder: the next run is a first start again.
    void freshData() {
        fs::remove_all(_dir / "data");
        fs::create_directories(_dir / "data");
    }

    // Runs the game for the frames (with the extra arguments) and reads the last one back.
    Shot screenshot(int frames, std::vector<std::string> extra = {}) {
        fs::path png = _dir / ("frame" + std::to_string(frames) + ".png");
        extra.insert(extra.end(), {"--frames", std::to_string(frames), "--screenshot", png.string()});
        EXPECT_EQ(runGame(extra), 0) << readFile(_dir / "game.log");
        Shot shot = sdltest::loadPng(png.string());
        EXPECT_EQ(shot.width, static_cast<int>(kDesignWidth));
        EXPECT_EQ(shot.height, static_cast<int>(kDesignHeight));
        return shot;
    }

    std::set<std::string> savedTables() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(_dir / "data")) {
            if (entry.path().extension() == ".csv") names.insert(entry.path().filename().string());
        }
        return names;
    }

    fs::path _dir;
};

// The splash is a white colour layer with the icon's labelled placeholder in the middle; the title shows
// its backdrop's and its name's placeholders, each in the colour of its picture's name: the name's
// word written large across its middle, the backdrop's names small along the screen's bottom
// and nothing large across its middle.
TEST_F(GameWindowTest, SplashAndTitleRenderTheirLayersAndPlaceholders) {
    Shot splash = screenshot(60);
    EXPECT_TRUE(near(designPixel(splash, 320, 100), Color3B::WHITE, 2)) << designPixel(splash, 320, 100);
    EXPECT_TRUE(near(designPixel(splash, 60, 1300), Color3B::WHITE, 2)) << designPixel(splash, 60, 1300);
    Color3B icon = sdl::placeholderColor("splash_icon.png");
    EXPECT_TRUE(near(designPixel(splash, 280, 735), icon)) << designPixel(splash, 280, 735);
    // The icon's box is labelled: its name and its picture's name are written across its middle.
    EXPECT_GT(sdltest::countDesignPixels(splash, 270, 670, 370, 715,
                                         [](const sdltest::Pixel& p) { return p.r + p.g + p.b < 200; }),
              60)
        << "the splash icon's placeholder is unlabelled";

    freshData();
    Shot title = screenshot(720);
    EXPECT_GT(distinctColours(title), 4u) << "a blank or one-colour screen";
    Color3B back = sdl::placeholderColor("title_back.png"), name = sdl::placeholderColor("title.png");
    EXPECT_FALSE(near(sdltest::Pixel{back.r, back.g, back.b}, name, 20)) << "the two placeholders must differ";
    for (auto [x, y] : {std::pair{100.0f, 200.0f}, {560.0f, 1300.0f}, {320.0f, 500.0f}}) {
        EXPECT_TRUE(near(designPixel(title, x, y), back)) << x << "," << y << ": " << designPixel(title, x, y);
    }
    for (auto [x, y] : {std::pair{100.0f, 900.0f}, {540.0f, 1140.0f}}) {
        EXPECT_TRUE(near(designPixel(title, x, y), name)) << x << "," << y << ": " << designPixel(title, x, y);
    }
    // Label pixels: much darker than the box they are written on.
    const int backSum = back.r + back.g + back.b;
    auto darkAround = [&](float cx, float cy, float halfHeight = 15) {
        return sdltest::countDesignPixels(title, cx - 80, cy - halfHeight, cx + 80, cy + halfHeight,
                                          [backSum](const sdltest::Pixel& p) { return p.r + p.g + p.b < backSum - 120; });
    };
    EXPECT_GT(darkAround(320, 1000), 30) << "title.png written on its box";
    EXPECT_EQ(darkAround(320, 692), 0) << "the backdrop carries a large label";
    EXPECT_GT(darkAround(320, 14, 10), 30) << "title_back.png named along its bottom";
}

// Clicks through SDL's event queue: one on the cover once it takes clicks turns the title to its
// black layer (the movie is not there), then the game scene opens with the tutorial question; a
// click on its No button brings up the opening, one beside it changes nothing. Without the click,
// or with one before the intro is over, the title stays.
TEST_F(GameWindowTest, ClicksReachTheTitleCoverAndTheTutorialQuestion) {
    const Color3B back = sdl::placeholderColor("title_back.png"), game = sdl::placeholderColor("game_back.png");
    const Color3B no = sdl::placeholderColor("frame_btn_red.png"), opening = sdl::placeholderColor("Opening_front.png");
    // The No button is at (450, 552) in design points; the question is up 11 s after the click.
    const std::string onNo = "450,833@1470", besideNo = "450,700@1470";
    struct Probe { float x, y; Color3B colour; };
    struct Case {
        const char* what;
        std::vector<std::string> clicks;
        int frames;
        std::vector<Probe> probes;
    };
    const std::vector<Case> cases = {
        {"no click", {}, 1500, {{100, 200, back}, {560, 1300, back}}},
        {"a click before the intro is over", {"320,692@300"}, 1500, {{100, 200, back}, {560, 1300, back}}},
        {"just after the click", {kCoverClick}, kCoverReady + 90, {{100, 200, Color3B::BLACK}, {560, 1300, Color3B::BLACK}}},
        {"the game scene", {kCoverClick}, 1500, {{100, 200, game}, {560, 1300, game}, {380, 575, no}}},
        {"No clicked", {kCoverClick, onNo}, 1650, {{100, 400, opening}, {560, 1300, game}}},
        {"beside No", {kCoverClick, besideNo}, 1650, {{100, 400, game}, {380, 575, no}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshData();
        std::vector<std::string> args;
        for (const std::string& click : c.clicks) args.insert(args.end(), {"--click", click});
        Shot shot = screenshot(c.frames, args);
        for (const Probe& p : c.probes) {
            EXPECT_TRUE(near(designPixel(shot, p.x, p.y), p.colour)) << p.x << "," << p.y << ": " << designPixel(shot, p.x, p.y);
        }
    }
}

// Closing the window is going to the background and then quitting: the tables are saved as the
// CSV copies in the data folder. A run that just ends after its frames saves nothing.
TEST_F(GameWindowTest, ClosingTheWindowSavesTheTables) {
    EXPECT_EQ(runGame({"--frames", "240"}), 0) << readFile(_dir / "game.log");
    EXPECT_TRUE(savedTables().empty());

    freshData();
    // The frame budget is 50 s of paced frames away: the close ends the run after 4 s.
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(runGame({"--frames", "3000", "--close-at", "240"}), 0) << readFile(_dir / "game.log");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    std::set<std::string> saved = savedTables();
    ASSERT_TRUE(saved.count("Condition.csv")) << readFile(_dir / "game.log");
    for (const std::string& table : saved) {
        SCOPED_TRACE(table);
        std::string copy = readFile(_dir / "data" / table);
        std::string original = readFile(fs::path(VV_SOURCE_DIR) / "Resources/res/CsvData" / table);
        ASSERT_FALSE(original.empty());
        EXPECT_EQ(firstLine(copy), firstLine(original));
        EXPECT_GE(std::count(copy.begin(), copy.end(), '\n') + 1, std::count(original.begin(), original.end(), '\n'));
    }
}

// A damaged shipped table stops the window program before the game starts: a window of its own
// (640 x 400) says why, its Quit button ends the program with status 1, and nothing is written
// into the data folder.
TEST_F(GameWindowTest, ADamagedInstallationIsToldInAWindowOfItsOwn) {
    const fs::path resources = _dir / "resources";
    fs::copy(VV_RESOURCE_DIR, resources, fs::copy_options::recursive);
    std::ofstream(resources / "res/CsvData/Condition.csv", std::ios::trunc).flush();
    const std::string message = "game: installation damaged: res/CsvData/Condition.csv cannot be read (it is empty)";

    const fs::path png = _dir / "message.png";
    EXPECT_EQ(runGame({"--resources", resources.string(), "--frames", "2", "--screenshot", png.string()}), 1);
    EXPECT_NE(readFile(_dir / "game.log").find(message), std::string::npos) << readFile(_dir / "game.log");
    Shot shot = sdltest::loadPng(png.string());
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, 400);
    EXPECT_TRUE(near(shot.at(10, 10), Color3B(245, 245, 240), 3)) << shot.at(10, 10);
    EXPECT_TRUE(near(shot.at(240, 335), Color3B(70, 90, 140), 3)) << "the Quit button: " << shot.at(240, 335);
    int dark = 0;
    for (int y = 140; y < 240; ++y)
        for (int x = 20; x < 620; ++x)
            if (shot.at(x, y).r + shot.at(x, y).g + shot.at(x, y).b < 250) ++dark;
    EXPECT_GT(dark, 500) << "the message is written";

    // 3000 paced frames would take 50 s; the click on Quit ends it at once.
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(runGame({"--resources", resources.string(), "--frames", "3000", "--click", "320,340@10"}), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    EXPECT_TRUE(fs::is_empty(_dir / "data"));
}

TEST_F(GameWindowTest, BadScriptedClickIsAUsageError) {
    EXPECT_EQ(runGame({"--frames", "1", "--click", "320,692"}), 2);
    EXPECT_NE(readFile(_dir / "game.log").find("--click takes X,Y@FRAME, not \"320,692\""), std::string::npos)
        << readFile(_dir / "game.log");
}

}  // namespace
