// The inventory played through a scenario script on the whole game scene, over a view that stands
// in for a room: a pick-up, a target that gives an item for a dropped one, and a rock beside it.
#include <fstream>
#include <sstream>
#include "InventoryFixture.h"
#include "ScriptReader.h"
#include "ScriptRunner.h"

using namespace inventory_test;

namespace {

class ScenarioView : public ObjectLayer {
public:
    static ScenarioView* create() {
        auto* view = engine::createAutoreleased<ScenarioView>(engine::Rect(0, 0, 640, 736));
        if (view) view->build();
        return view;
    }
    std::string getTypeName() const override { return "ScenarioView"; }
    bool canMix() override {
        return ItemManager::getInstance()->getCurrentItemType() == 1046 && isFingerOnTarget(tree);
    }
    void mix() override {
        if (!ItemManager::getInstance()->getItem(1047)->isGet()) ItemManager::getInstance()->addItem(1047);
    }

private:
    engine::ImageView* picture(const std::string& name, float x, float y) {
        engine::ImageView* image = engine::ImageView::create();
        image->setName(name);
        image->setAnchorPoint(engine::Vec2(0, 0));
        image->setContentSize(engine::Size(120, 120));
        image->setPosition(x, y);
        image->setTouchEnabled(true);
        directionList.front()->addChild(image);
        return image;
    }
    void build() {
        engine::Panel* front = engine::Panel::create();
        front->setName("front");
        front->setAnchorPoint(engine::Vec2(0, 0));
        front->setContentSize(engine::Size(640, 736));
        addChild(front);
        directionList.pushBack(front);
        setItemEvent(1046, picture("branch", 60, 100));
        tree = picture("tree", 300, 400);
        picture("rock", 460, 100);
    }
    engine::ImageView* tree = nullptr;
};

using InventoryScenario = InventoryFixture;

TEST_F(InventoryScenario, PickDropAndCombine) {
    std::ifstream file(std::string(VV_SOURCE_DIR) + "/tests/overlay/scenarios/pick_drop_combine.txt");
    ASSERT_TRUE(file) << "the script is missing";
    std::stringstream text;
    text << file.rdbuf();
    scenario::Script script = scenario::readScript(text.str());
    ASSERT_TRUE(script.ok()) << script.errors.front();
    game->addObjectLayer(ScenarioView::create());
    driver.advanceSeconds(0.6);
    testing::internal::CaptureStderr();
    scenario::Runner::Result result = scenario::Runner(driver, script).run();
    std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result.exitCode, 0) << printed;
    EXPECT_EQ(tags(), std::vector<int>({1048, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
