// The inventory played through a scenario script on the whole game scene, over a view that stands
// in for a room: a pick-up, a target that gives an item for a dropped one, and a rock beside it.
#include <fstream>
#include <sstream>
#include "InventoryFixture.h"
#include "ScriptReader.h"
#include "ScriptRunner.h"

using namespace inventory_test;

namespace {

class ScenarioView : public StandInView {
public:
    static ScenarioView* create() {
        auto* view = engine::createAutoreleased<ScenarioView>(engine::Rect(0, 0, 640, 736));
        view->addFront();
        view->setItemEvent(1046, view->addPicture("branch", 60, 100));
        view->tree = view->addPicture("tree", 300, 400);
        view->addPicture("rock", 460, 100);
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
