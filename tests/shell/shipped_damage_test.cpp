// A shipped file that the start does not read, damaged while the game plays (cut off, one byte
// changed, grown, emptied, removed): the view that needs it is not opened, the log tells it as
// damage of the installation (not as a missing picture), and the saved copies stay as they were.
// The start's own files are the desktop tests' (tests/desktop/installation_test.cpp).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>
#include "../CaseName.h"
#include "../ShippedGame.h"
#include "MiniGame/GameLayer.h"
#include "MiniGame/MiniGameLayer.h"
#include "Screen/ObjectLayer.h"
#include "engine/Files.h"
#include "engine/Manifest.h"
#include "engine/ResourceReport.h"
#include "engine/SaveWriter.h"
#include "engine/TextureCache.h"

namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A way of damaging a file, and what the log then says of it.
struct Kind {
    const char* name;
    std::function<void(const fs::path&)> damage;
    const char* why;
};

const std::vector<Kind>& kinds() {
    static const std::vector<Kind> all = {
        {"truncated", [](const fs::path& f) { writeBytes(f, readBytes(f).substr(0, readBytes(f).size() / 2)); },
         "it is shorter than the shipped file"},
        {"one byte changed",
         [](const fs::path& f) {
             std::string bytes = readBytes(f);
             bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x01);
             writeBytes(f, bytes);
         },
         "its content differs from the shipped file"},
        {"appended", [](const fs::path& f) { writeBytes(f, readBytes(f) + "appended"); },
         "it is longer than the shipped file"},
        {"empty", [](const fs::path& f) { writeBytes(f, ""); }, "it is empty"},
        {"missing", [](const fs::path& f) { fs::remove(f); }, "it is missing"},
    };
    return all;
}

struct DamageInPlay : ::testing::Test, test_support::ShippedGame {
    fs::path dir, resources;

    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vv-damage-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        resources = dir / "resources";
        fs::copy(VV_RESOURCE_DIR, resources, fs::copy_options::recursive);
        engine::testing::Driver::Options options;
        options.resourceRoot = resources.string();
        startGame(options);
        settledGame();
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(engine::Files::getInstance().getManifest().state(), engine::Manifest::State::SOUND);
    }
    void TearDown() override {
        stopGame();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // Every saved file and its bytes.
    std::map<std::string, std::string> saves() const {
        engine::SaveWriter::getInstance().flush();
        std::map<std::string, std::string> files;
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(driver->dataDir()))
            if (e.is_regular_file()) files[fs::relative(e.path(), driver->dataDir()).string()] = readBytes(e.path());
        return files;
    }

    // The file damaged in the way of the kind while `attempt` runs, then put back; the attempt must
    // leave the saves as they were, and the log must tell the damage.
    void whileDamaged(const std::string& file, const Kind& kind, const std::function<void()>& attempt) {
        ASSERT_NE(engine::Files::getInstance().getManifest().find(file), nullptr) << file << " is not shipped";
        const fs::path target = resources / file;
        const std::string bytes = readBytes(target);
        const std::map<std::string, std::string> before = saves();
        driver->log().clear();
        kind.damage(target);
        attempt();
        writeBytes(target, bytes);
        EXPECT_EQ(driver->log().count("Files: installation damaged: " + file + " cannot be read (" + kind.why + ")"), 1u)
            << testing::PrintToString(driver->log().lines());
        EXPECT_EQ(driver->log().count("cannot load picture"), 0u) << "told as a missing picture";
        EXPECT_TRUE(saves() == before) << "the saved copies changed";
    }

    GameLayer* openGame(int itemType) { return GameLayer::createWithItemType(itemType); }
    std::string topView() const {
        engine::Node* view = driver->find("@view");
        return view ? view->getTypeName() : "";
    }
};

// Every room view, each file damaged in one of the ways in turn.
TEST_F(DamageInPlay, EveryRoomViewIsNotShownWhenItsSceneFileIsDamaged) {
    const std::vector<ObjectLayer::ViewClass>& views = ObjectLayer::viewClasses();
    ASSERT_GT(views.size(), 50u);
    for (size_t i = 0; i < views.size(); ++i) {
        const ObjectLayer::ViewClass& view = views[i];
        const Kind& kind = kinds()[i % kinds().size()];
        SCOPED_TRACE(view.typeName + ", " + kind.name);
        ASSERT_NE(view.create(), nullptr) << "sound, it is built";
        whileDamaged("scenes/" + view.file, kind, [&] {
            EXPECT_EQ(view.create(), nullptr);
            EXPECT_EQ(driver->log().count(view.typeName + " is not shown"), 1u);
        });
        if (HasFailure()) return;
    }
}

// As a player meets it: the tap that zooms into the picnic mat leaves the field on screen.
TEST_F(DamageInPlay, ATapOnAViewWhoseFileIsDamagedLeavesThePlayerWhereHeIs) {
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        ASSERT_EQ(topView(), "HomeLayer");
        ASSERT_TRUE(driver->tapNode(game->getRightButton()));
        driver->advanceSeconds(0.6);
        whileDamaged("scenes/PicnicView.csb", kind, [&] {
            ASSERT_TRUE(driver->tap("@view/right/mat"));
            driver->advanceSeconds(0.5);
            EXPECT_EQ(topView(), "HomeLayer");
        });
        // Sound again, the same tap opens it.
        ASSERT_TRUE(driver->tap("@view/right/mat"));
        driver->advanceSeconds(0.5);
        EXPECT_EQ(topView(), "PicnicView");
        ASSERT_TRUE(driver->tapNode(game->getBackButton()));
        driver->advanceSeconds(0.6);
        ASSERT_TRUE(driver->tapNode(game->getLeftButton()));
        driver->advanceSeconds(0.6);
        if (HasFailure()) return;
    }
}

// The arcade games need their layer and boards, the burst of a won level and their pictures:
// damaged, the game's frame is not opened. A later level's board damaged keeps that level from
// starting.
// The item types of the two games' frames.
constexpr int kFirstGame = 1, kSecondGame = 2;

struct ArcadeFile {
    const char* what;
    std::string file;
    int itemType;
};

class DamagedArcadeFile : public DamageInPlay, public ::testing::WithParamInterface<ArcadeFile> {};

TEST_P(DamagedArcadeFile, KeepsTheGameFromOpening) {
    const ArcadeFile& a = GetParam();
    ASSERT_NE(openGame(a.itemType), nullptr) << "sound, it opens";
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        // A picture read once is kept: the damage is met by a session that has not read it yet.
        engine::TextureCache::getInstance().removeAllTextures();
        whileDamaged(a.file, kind, [&] {
            EXPECT_EQ(openGame(a.itemType), nullptr);
            EXPECT_EQ(driver->log().count("GameLayer: the game of item type " + std::to_string(a.itemType) +
                                          " could not be made"),
                      1u);
        });
        ASSERT_NE(openGame(a.itemType), nullptr) << "repaired, it opens again";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Arcade, DamagedArcadeFile,
    ::testing::Values(ArcadeFile{"first game layer", "scenes/FirstGameLayer.csb", kFirstGame},
                      ArcadeFile{"first game board", "scenes/FirstGameLayer1.csb", kFirstGame},
                      ArcadeFile{"first game burst", "res/Particle/alice.plist", kFirstGame},
                      ArcadeFile{"first game picture", "res/ObjectLayers/Game/Images/signal.png", kFirstGame},
                      ArcadeFile{"second game board", "scenes/SecondGameLayer1.csb", kSecondGame},
                      ArcadeFile{"second game burst", "res/Particle/star.plist", kSecondGame},
                      ArcadeFile{"second game picture", "res/ObjectLayers/Game/Images/goal.png",
                                 kSecondGame}),
    testnames::by([](const ArcadeFile& a) { return a.what; }));

TEST_F(DamageInPlay, ALevelWhoseBoardIsDamagedDoesNotStart) {
    complete(2002);  // every level open
    GameLayer* frame = openGame(kFirstGame);
    ASSERT_NE(frame, nullptr);
    game->addObjectLayer(frame);
    driver->advanceFrames(1);
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        whileDamaged("scenes/FirstGameLayer3.csb", kind, [&] {
            ASSERT_TRUE(driver->tap("@view/button3"));
            driver->advanceSeconds(2.0);  // the level's fade in and out
            EXPECT_FALSE(frame->getMiniGame()->isBoardLoaded());
            EXPECT_EQ(driver->log().count("level 3 does not start"), 1u);
            EXPECT_TRUE(driver->find("@view/buttonLayer")->isVisible());
        });
    }
}

// A screen: the title, damaged when the splash would bring it in, is not shown; the splash stays.
TEST_F(DamageInPlay, AScreenWhoseFileIsDamagedIsNotShown) {
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        whileDamaged("scenes/TitleScene.csb", kind, [&] {
            EXPECT_EQ(SceneManager::getInstance()->scene(SceneManager::TITLE), nullptr);
            EXPECT_EQ(driver->log().count("is not shown: a shipped file it needs is damaged"), 1u);
            EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::GAME);
        });
    }
    EXPECT_NE(SceneManager::getInstance()->scene(SceneManager::TITLE), nullptr);
}

}  // namespace
