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
    opacityWhen("screw", type == 1001 || type == 1098);
    opacityWhen("handle", type == 1002 || type == 1099);
    opacityWhen("driver", type == 1003 || type == 1097);
    mixOnTap();
    return true;
}

bool Driver::canMix() {
    ItemManager::ItemType selected = ItemManager::getInstance()->getCurrentItemType();
    return (selected == 1002 && itemType == 1001) || (selected == 1001 && itemType == 1002) ||
           (selected == 1098 && itemType == 1099);
}

void Driver::mix() {
    child("driver")->runAction(engine::FadeIn::create(0.5f));
    bool tutorialDone = Story::done(ConditionId::TUTORIAL_DONE);
    combine({1001, 1002}, tutorialDone ? 1003 : 1097);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::ITEM_MIX, 0.7f);
    GameManager::getInstance()->beginIgnoringInteractionEvents(0.5f);
    GameManager::getInstance()->hiddenButtons(0.5f);
    if (TutorialSentence::count == kCombineStep) TutorialSentence::count = kCombineStep + 1;
}
