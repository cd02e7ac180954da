/*
 * Shows the branch or the line of the fishing rod and joins them when the other half is the
 * selected item. Setup shows the half that matches the type, and mixing fades the finished rod in
 * over it while the items are swapped.
 */
#include "Overlay/FishingRod.h"

#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "Screen/SceneLoader.h"
#include "engine/Action.h"

namespace {
}  // namespace

const std::string FishingRod::LAYER_NAME = "FishingRod.csb";
const std::vector<std::string> FishingRod::SCENE_NODES = {"branch", "string", "complate"};

namespace {
const SceneLoader::Registration contract(FishingRod::LAYER_NAME, FishingRod::SCENE_NODES);
}  // namespace

FishingRod* FishingRod::createWithItemType(ItemManager::ItemType type) { return createModel<FishingRod>(type); }

bool FishingRod::initWithItemType(ItemManager::ItemType type) {
    if (!initModel(type, LAYER_NAME, PICTURE)) return false;
    child("branch")->setVisible(type == ItemId::SECOND_BRANCH);
    child("string")->setVisible(type == ItemId::FISHING_LINE);
    mixOnTap();
    return true;
}

bool FishingRod::canMix() {
    ItemManager::ItemType selected = ItemManager::getInstance()->getCurrentItemType();
    return (selected == ItemId::SECOND_BRANCH && itemType == ItemId::FISHING_LINE) ||
           (selected == ItemId::FISHING_LINE && itemType == ItemId::SECOND_BRANCH);
}

void FishingRod::mix() {
    // The setup above never touches "complate", so the fade is visible only if the node starts out
    // transparent. Its 1.0 s equals the input block below; change them together.
    child("complate")->runAction(engine::FadeIn::create(1.0f));
    combine({ItemId::FISHING_LINE, ItemId::SECOND_BRANCH}, ItemId::FISHING_ROD);
    GameManager::getInstance()->beginIgnoringInteractionEvents(1.0f);
    GameManager::getInstance()->hiddenButtons(1.0f);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::ITEM_MIX, 1.0f);
}
