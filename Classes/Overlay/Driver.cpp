/*
 * Shows a screwdriver part or the whole tool, and joins blade and handle when the selected item
 * fits the one on the model. One scene serves the two sets of item types, so each node answers to
 * a type from either set. Mixing also reports to the tutorial through the shared counter
 * TutorialSentence::count.
 */
#include "Overlay/Driver.h"

#include "Manager/GameManager.h"
#include "Manager/Story.h"
#include "Manager/SoundManager.h"
#include "Screen/SceneLoader.h"
#include "Tutorial/TutorialSentence.h"
#include "engine/Action.h"

namespace {
constexpr int kCombineStep = 4;
}  // namespace

const std::string Driver::LAYER_NAME = "Driver.csb";
const std::vector<std::string> Driver::SCENE_NODES = {"screw", "handle", "driver"};

namespace {
const SceneLoader::Registration contract(Driver::LAYER_NAME, Driver::SCENE_NODES);
}  // namespace

Driver* Driver::createWithItemType(ItemManager::ItemType type) { return createModel<Driver>(type); }

bool Driver::initWithItemType(ItemManager::ItemType type) {
    if (!initModel(type, LAYER_NAME, PICTURE)) return false;
    opacityWhen("screw", type == ItemId::UNUSED_SCREWDRIVER_BLADE || type == ItemId::SCREWDRIVER_BLADE);
    opacityWhen("handle", type == ItemId::UNUSED_SCREWDRIVER_HANDLE || type == ItemId::SCREWDRIVER_HANDLE);
    opacityWhen("driver", type == ItemId::UNUSED_SCREWDRIVER || type == ItemId::SCREWDRIVER);
    mixOnTap();
    return true;
}

// Needs both halves at once: one as the current item, the other as this model's itemType.
bool Driver::canMix() {
    ItemManager::ItemType selected = ItemManager::getInstance()->getCurrentItemType();
    return (selected == ItemId::UNUSED_SCREWDRIVER_HANDLE && itemType == ItemId::UNUSED_SCREWDRIVER_BLADE) ||
           (selected == ItemId::UNUSED_SCREWDRIVER_BLADE && itemType == ItemId::UNUSED_SCREWDRIVER_HANDLE) ||
           (selected == ItemId::SCREWDRIVER_BLADE && itemType == ItemId::SCREWDRIVER_HANDLE);
}

void Driver::mix() {
    child("driver")->runAction(engine::FadeIn::create(0.5f));
    bool tutorialDone = Story::done(ConditionId::TUTORIAL_DONE);
    combine({ItemId::UNUSED_SCREWDRIVER_BLADE, ItemId::UNUSED_SCREWDRIVER_HANDLE},
            tutorialDone ? ItemId::UNUSED_SCREWDRIVER : ItemId::SCREWDRIVER);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::ITEM_MIX, 0.7f);
    // Matches the 0.5 s of the fade above, so no tap arrives while the screwdriver is still
    // appearing.
    GameManager::getInstance()->beginIgnoringInteractionEvents(0.5f);
    GameManager::getInstance()->hiddenButtons(0.5f);
    // Only a count of exactly 4 moves on, to 5; at any other step mixing leaves the tutorial where
    // it is.
    if (TutorialSentence::count == kCombineStep) TutorialSentence::count = kCombineStep + 1;
}
