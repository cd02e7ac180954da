// Every scene file the build ships loads, and every node the screens look up is in its file.
#include <filesystem>
#include <set>
#include "ScreenFixture.h"
#include "Screen/SceneLoader.h"
#include "engine/SceneFile.h"

using namespace screen_test;

namespace {

using SceneLint = ScreenFixture;

std::string scenesFolder() { return engine::Files::getInstance().getResourceRoot() + "/scenes"; }

TEST_F(SceneLint, EveryBuiltSceneFileLoads) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(scenesFolder())) {
        if (entry.path().extension() != ".csb") continue;
        std::string name = entry.path().filename().string();
        names.insert(name);
        EXPECT_NE(SceneLoader::load(name), nullptr) << name;
    }
    for (const SceneLoader::Contract& contract : SceneLoader::contracts())
        EXPECT_TRUE(names.count(contract.file)) << contract.file << " is not among the built scene files";
}

// A room view is checked by building it: its lookups are checked, so a missing node (or one of
// another kind) makes it refuse to be built.
TEST_F(SceneLint, EveryRoomViewBuildsFromItsFile) {
    complete(2001);
    complete(2009);
    driver.runScene(SceneManager::getInstance()->scene(SceneManager::GAME));
    driver.advanceSeconds(0.2);
    ASSERT_FALSE(ObjectLayer::viewClasses().empty());
    for (const ObjectLayer::ViewClass& view : ObjectLayer::viewClasses()) {
        driver.log().clear();
        ObjectLayer* made = view.create();
        ASSERT_NE(made, nullptr) << view.typeName << " from " << view.file << ":\n"
                                 << testing::PrintToString(driver.log().lines());
        EXPECT_EQ(made->getTypeName(), view.typeName);
        EXPECT_EQ(made->getSceneFile(), view.file);
    }
}

TEST_F(SceneLint, EveryBuiltSceneFileBelongsToAScreenOrAView) {
    std::set<std::string> claimed;
    for (const SceneLoader::Contract& contract : SceneLoader::contracts()) claimed.insert(contract.file);
    for (const ObjectLayer::ViewClass& view : ObjectLayer::viewClasses()) claimed.insert(view.file);
    for (const auto& entry : std::filesystem::directory_iterator(scenesFolder())) {
        if (entry.path().extension() != ".csb") continue;
        EXPECT_TRUE(claimed.count(entry.path().filename().string()))
            << entry.path().filename().string() << " is read by no screen and no registered view";
    }
}

TEST_F(SceneLint, EveryLookedUpNodeExists) {
    ASSERT_FALSE(SceneLoader::contracts().empty());
    for (const SceneLoader::Contract& contract : SceneLoader::contracts()) {
        engine::Node* root = SceneLoader::load(contract.file);
        ASSERT_NE(root, nullptr) << contract.file;
        for (const std::string& path : contract.paths)
            EXPECT_NE(SceneLoader::find(root, path), nullptr) << contract.file << ": " << path;
    }
}

// The views live in "layer", 200 points up; the bars and the block panel come later in the file, so
// they draw above the views and are offered touches before them.
TEST_F(SceneLint, TheGameSceneDrawsItsBarsAndBlockPanelAboveTheViews) {
    engine::Node* root = SceneLoader::load(GameScene::SCENE_FILE);
    ASSERT_NE(root, nullptr);
    engine::Node* layer = root->getChildByName("layer");
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getPosition(), engine::Vec2(0, 200));
    const auto& children = root->getChildren();
    auto order = [&children](engine::Node* node) {
        for (size_t i = 0; i < children.size(); ++i)
            if (children.at(i) == node) return static_cast<int>(i);
        return -1;
    };
    for (engine::Node* above : {root->getChildByName("header"), root->getChildByName("footer"), root->getChildByTag(0)}) {
        ASSERT_NE(above, nullptr);
        EXPECT_GT(order(above), order(layer)) << above->getName();
        EXPECT_EQ(above->getLocalZOrder(), layer->getLocalZOrder()) << above->getName();
    }
    int tagged = 0;
    for (engine::Node* child : children) tagged += child->getTag() == 0;
    EXPECT_EQ(tagged, 1);  // the block panel is found as the one child with tag 0
}

TEST_F(SceneLint, AMissingFileOrNodeIsReportedNotFatal) {
    EXPECT_EQ(SceneLoader::load("NoSuchScreen.csb"), nullptr);
    EXPECT_TRUE(driver.log().contains("NoSuchScreen.csb"));
    engine::Node* root = SceneLoader::load(GameScene::SCENE_FILE);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(SceneLoader::find(root, "footer/nothing"), nullptr);
    EXPECT_EQ(SceneLoader::find(root, "nothing/back"), nullptr);
    EXPECT_NE(SceneLoader::find(root, "#0"), nullptr);
    // A lookup that must fit a kind falls back to a fresh node of that kind under the parent.
    engine::Node* made = sceneNodeOr<engine::Widget>(root, "footer/nothing", "GameScene.csb", root);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getName(), "nothing");
    EXPECT_EQ(made->getParent(), root);
    EXPECT_TRUE(driver.log().contains("GameScene.csb has no"));
}

}  // namespace
