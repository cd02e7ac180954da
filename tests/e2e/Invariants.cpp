#include "Invariants.h"

#include <set>
#include "Manager/GameManager.h"
#include "Manager/Item.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Overlay/ItemListLayer.h"
#include "Screen/BaseLayer.h"
#include "Screen/GameScene.h"
#include "engine/Button.h"
#include "engine/Director.h"

namespace e2e {

namespace {
constexpr int TUTORIAL_DONE = 2001;

void collectItemButtons(engine::Node* node, std::vector<engine::Button*>& out) {
    for (engine::Node* child : node->getChildren()) {
        auto* button = dynamic_cast<engine::Button*>(child);
        if (button && button->getTag() > 0) out.push_back(button);
        collectItemButtons(child, out);
    }
}
}  // namespace

std::vector<std::string> Invariants::afterStep(const engine::testing::Driver& driver) {
    std::vector<std::string> broken;
    const std::vector<std::string>& assertions = driver.log().assertions();
    for (; _assertionsSeen < assertions.size(); ++_assertionsSeen)
        broken.push_back("assertion logged: " + assertions[_assertionsSeen]);

    if (!SceneManager::getInstance()->currentScene) broken.push_back("no screen");
    GameScene* game = SceneManager::getInstance()->getGameScene();
    if (!game) return broken;
    if (game->getObjectLayers().empty() &&
        ProgressManager::getInstance()->getCondition(TUTORIAL_DONE)->isComplate())
        broken.push_back("the game scene shows no view, and no tutorial question is due");
    ItemListLayer* bar = game->getItemListLayer();
    if (!bar) {
        broken.push_back("the game scene has no inventory bar");
        return broken;
    }
    // Every button under the bar that carries an item, wherever the bar's file puts it.
    std::vector<engine::Button*> icons;
    collectItemButtons(bar, icons);
    int shown = 0;
    std::set<int> seen;
    for (engine::Button* icon : icons) {
        const int item = icon->getTag();
        if (!seen.insert(item).second) broken.push_back("item " + std::to_string(item) + " is in two slots");
        if (icon->isVisibleInTree()) ++shown;
        if (ItemManager::getInstance()->getItem(item)->isUse())
            broken.push_back("used item " + std::to_string(item) + " is in the bar");
    }
    if (shown > ItemListLayer::SLOT_COUNT) broken.push_back(std::to_string(shown) + " items shown");
    return broken;
}

std::vector<std::string> Invariants::whenQuiet() const {
    std::vector<std::string> broken;
    if (engine::Director::getInstance().isInTransition()) broken.push_back("a scene change never ended");
    if (GameManager::getInstance()->isIgnoringInteractionEvents()) broken.push_back("the shared input block is up");
    if (GameManager::isTouch) broken.push_back("widget taps are ignored");
    engine::Node* screen = SceneManager::getInstance()->currentScene;
    if (!screen) return broken;
    for (engine::Node* child : screen->getChildren()) {
        // The blocks are base layers that swallow every touch, drawn above everything.
        if (child->getGlobalZOrder() >= 1000 && dynamic_cast<BaseLayer*>(child) && child->isVisible())
            broken.push_back("an input block is left on " + screen->getTypeName());
    }
    return broken;
}

}  // namespace e2e
