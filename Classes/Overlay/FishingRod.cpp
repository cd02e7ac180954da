#include "Overlay/FishingRod.h"

#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "engine/Action.h"

namespace {
constexpr int kBranch = 1046;
constexpr int kLine = 1047;
constexpr int kRod = 1048;
}  // namespace

const std::string FishingRod::LAYER_NAME = "FishingRod.csb";
const std::vector<std::string> FishingRod::SCENE_NODES = {"branch", "string", "complate"};

FishingRod* FishingRod::createWithItemType(ItemManager::ItemType type) { return createModel<FishingRod>(type); }

bool FishingRod::initWithItemType(ItemManager::ItemType type) {
    if (!initModel(type, LAYER_NAME, PICTURE)) return false;
    child("branch")->setVisible(type == kBranch);
    child("string")->setVisible(type == kLine);
    mixOnTap();
    return true;
}

bool FishingRod::canMix() {
    ItemManager::ItemType selected = ItemManager::getInstance()->getCurrentItemType();
    return (selected == kBranch && itemType == kLine) || (selected == kLine && itemType == kBranch);
}

void FishingRod::mix() {
    child("complate")->runAction(engine::FadeIn::create(1.0f));
    combine({kLine, kBranch}, kRod);
    GameManager::getInstance()->beginIgnoringInteractionEvents(1.0f);
    GameManager::getInstance()->hiddenButtons(1.0f);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::ITEM_MIX, 1.0f);
}
