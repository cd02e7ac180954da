#include "Invariants.h"

#include <cstdlib>
#include <set>
#include "Common/CsvConstants.h"
#include "Common/CsvManager.h"
#include "Manager/Condition.h"
#include "Manager/GameManager.h"
#include "Manager/Item.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Overlay/HintViewLayer.h"
#include "Overlay/ItemListLayer.h"
#include "Overlay/MemoLayer.h"
#include "Overlay/MenuLayer.h"
#include "Overlay/SettingLayer.h"
#include "SavedFolder.h"
#include "Screen/BaseLayer.h"
#include "Screen/DialogLayer.h"
#include "Screen/SentenceLayer.h"
#include "Screen/GameScene.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Widget.h"

namespace e2e {

namespace {
using ConditionId::TUTORIAL_DONE;

void collectItemButtons(engine::Node* node, std::vector<engine::Button*>& out) {
    for (engine::Node* child : node->getChildren()) {
        auto* button = dynamic_cast<engine::Button*>(child);
        if (button && button->getTag() > 0) out.push_back(button);
        collectItemButtons(child, out);
    }
}

// The game's lines that say a write did not reach the folder.
bool tellsOfAFailedWrite(const std::string& line) {
    for (const char* failure : {"Files: cannot write", "CsvManager: saving", "CsvData: could not save",
                                "KeyValueStore: cannot write", "values are kept in memory"})
        if (line.find(failure) != std::string::npos) return true;
    return false;
}

// A widget named as a way out that a tap would reach: visible, enabled and taking touches.
bool hasWayOut(engine::Node* node) {
    if (!node->isVisible()) return false;
    auto* widget = dynamic_cast<engine::Widget*>(node);
    if (widget && (node->getName() == "back" || node->getName() == "close") && widget->isEnabled() &&
        widget->isTouchEnabled())
        return true;
    for (engine::Node* child : node->getChildren())
        if (hasWayOut(child)) return true;
    return false;
}

// Something laid over the game scene's views that the player has to close: the menu, its
// settings, a hint, the memo, a dialog, a text.
bool hasOverlay(engine::Node* screen) {
    for (engine::Node* child : screen->getChildren()) {
        if (!child->isVisible()) continue;
        if (dynamic_cast<MenuLayer*>(child) || dynamic_cast<SettingLayer*>(child) ||
            dynamic_cast<HintViewLayer*>(child) || dynamic_cast<MemoLayer*>(child) ||
            dynamic_cast<DialogLayer*>(child) || dynamic_cast<SentenceLayer*>(child))
            return true;
    }
    return false;
}

const char* const kItemStates[] = {"never got", "held", "used"};

}  // namespace

Invariants::Progress Invariants::progressNow() {
    Progress p;
    CsvManager* csv = CsvManager::getInstance();
    if (CsvData* items = csv->getCsvData(CsvConstants::FileName::ITEM))
        for (const std::string& id : items->getValues(CsvConstants::Keys::ID)) {
            Item* item = ItemManager::getInstance()->getItem(std::atoi(id.c_str()));
            p.items[std::atoi(id.c_str())] = item->isUse() ? 2 : item->isGet() ? 1 : 0;
        }
    if (CsvData* conditions = csv->getCsvData(CsvConstants::FileName::CONDITION))
        for (const std::string& id : conditions->getValues(CsvConstants::Keys::ID))
            if (ProgressManager::getInstance()->getCondition(std::atoi(id.c_str()))->isComplate())
                p.conditions.insert(std::atoi(id.c_str()));
    return p;
}

void Invariants::beforeLeaving() { _kept = progressNow(); }

std::vector<std::string> Invariants::afterComingBack(const std::string& how) const {
    std::vector<std::string> broken;
    Progress now = progressNow();
    for (int condition : _kept.conditions)
        if (!now.conditions.count(condition))
            broken.push_back(how + ": condition " + std::to_string(condition) + " was done and is open again");
    for (const auto& [item, state] : _kept.items) {
        auto it = now.items.find(item);
        const int after = it == now.items.end() ? 0 : it->second;
        // Held is the only state that may move on (to used); used stays used.
        if (after < state || (state == 2 && after != 2))
            broken.push_back(how + ": item " + std::to_string(item) + " was " + kItemStates[state] + " and is " +
                             kItemStates[after] + " now");
    }
    return broken;
}

std::vector<std::string> Invariants::barFaults() {
    std::vector<std::string> broken;
    GameScene* game = SceneManager::getInstance()->getGameScene();
    ItemListLayer* bar = game ? game->getItemListLayer() : nullptr;
    if (!bar) return broken;
    // Every button under the bar that carries an item, wherever the bar's file puts it.
    std::vector<engine::Button*> icons;
    collectItemButtons(bar, icons);
    int shown = 0;
    std::set<int> inBar;
    for (engine::Button* icon : icons) {
        const int item = icon->getTag();
        if (!inBar.insert(item).second) broken.push_back("item " + std::to_string(item) + " is in two slots");
        if (icon->isVisibleInTree()) ++shown;
        Item* record = ItemManager::getInstance()->getItem(item);
        if (record->isUse())
            broken.push_back("used item " + std::to_string(item) + " is in the bar");
        else if (!record->isGet())
            broken.push_back("item " + std::to_string(item) + " is in the bar but was never got");
    }
    if (shown > ItemListLayer::SLOT_COUNT) broken.push_back(std::to_string(shown) + " items shown");
    // Every item held that the bar puts back is in it, while it has a free slot.
    if (int(inBar.size()) < ItemListLayer::SLOT_COUNT) {
        for (const auto& [item, state] : progressNow().items)
            if (state == 1 && item <= ItemListLayer::LAST_REFILL_ITEM && !inBar.count(item))
                broken.push_back("held item " + std::to_string(item) + " is not in the bar");
    }
    return broken;
}

std::vector<std::string> Invariants::afterStep(const engine::testing::Driver& driver) {
    std::vector<std::string> broken;
    const std::vector<std::string>& assertions = driver.log().assertions();
    for (; _assertionsSeen < assertions.size(); ++_assertionsSeen)
        broken.push_back("assertion logged: " + assertions[_assertionsSeen]);

    // The folder once the step's saves have completed: a failed one leaves it behind for now.
    bool saved = SavedFolder::waitForDurableWrites();
    const std::vector<std::string>& lines = driver.log().lines();
    for (; _linesSeen < lines.size(); ++_linesSeen)
        if (tellsOfAFailedWrite(lines[_linesSeen])) saved = false;
    // Only a write can make a folder that was the game's stop being so, or make a lagging one
    // the game's again: the folder is compared when its files have changed.
    std::string files = SavedFolder::fingerprint(driver.dataDir());
    if (saved && files != _folderSeen) {
        _folderSeen = files;
        for (const std::string& d : SavedFolder::differences(driver.dataDir()))
            broken.push_back("the folder is not the game's after its saves: " + d);
    }

    if (!SceneManager::getInstance()->currentScene) broken.push_back("no screen");
    GameScene* game = SceneManager::getInstance()->getGameScene();
    if (!game) return broken;
    if (game->getObjectLayers().empty() &&
        ProgressManager::getInstance()->getCondition(TUTORIAL_DONE)->isComplate())
        broken.push_back("the game scene shows no view, and no tutorial question is due");
    if (!game->getItemListLayer()) {
        broken.push_back("the game scene has no inventory bar");
        return broken;
    }
    for (const std::string& b : barFaults()) broken.push_back(b);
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
    // A view above another one, or anything laid over the views, is left by a back or a close
    // button that takes a tap (the timed ones have ended by now).
    GameScene* game = SceneManager::getInstance()->getGameScene();
    if (!game || game->getObjectLayers().empty()) return broken;
    const bool overlaid = GameManager::getInstance()->isItemViewLayer() || hasOverlay(screen);
    if (game->getObjectLayers().size() > 1 || overlaid) {
        if (!hasWayOut(screen))
            broken.push_back(std::string("no back or close button takes a tap on ") +
                             (overlaid ? "what lies over " : "") + game->getCurrentObjectLayer()->getTypeName());
    }
    return broken;
}

}  // namespace e2e
