#include "Overlay/Bow.h"

#include <iterator>
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "engine/Action.h"

namespace {
constexpr int kBrokenBow = 1008;
constexpr int kString = 1010;
constexpr int kBow = 1011;
constexpr int kTip = 1012;
constexpr int kWing = 1013;
constexpr int kBrokenArrow = 1014;
constexpr int kArrow = 1015;
constexpr int kBowWithArrow = 1018;
constexpr int kBond = 1035;
constexpr float kFade = 1.0f;

/// The selected item on the model (either way round when both is set), what goes and what comes.
struct Combination {
    int selected;
    int model;
    bool eitherWay;
    int removed[2];
    int added;
};
const Combination kCombinations[] = {
    {kBond, kBrokenArrow, false, {kBrokenArrow, kBond}, kArrow},
    {kString, kBrokenBow, true, {kString, kBrokenBow}, kBow},
    {kArrow, kBow, true, {kBow, kArrow}, kBowWithArrow},
};
}  // namespace

const std::string Bow::LAYER_NAME = "Bow.csb";
const std::string Bow::BOW_PICTURE = "String.png";
const std::vector<std::string> Bow::SCENE_NODES = {"arrow", "tip",      "wing", "string",
                                                   "bow",   "complate", "set",  "string_item"};

Bow* Bow::createWithItemType(ItemManager::ItemType type) { return createModel<Bow>(type); }

bool Bow::initWithItemType(ItemManager::ItemType type) {
    if (!initModel(type, LAYER_NAME, BOW_PICTURE)) return false;
    ItemManager* items = ItemManager::getInstance();
    if (items->getItem(kTip)->isGet() && items->getItem(kWing)->isGet() && !items->getItem(kBrokenArrow)->isGet())
        combine({kTip, kWing}, kBrokenArrow);
    opacityWhen("arrow", itemType == kArrow);
    opacityWhen("tip", itemType == kTip);
    opacityWhen("wing", itemType == kWing);
    opacityWhen("string", itemType == kBow);
    opacityWhen("bow", itemType == kBow || itemType == kBrokenBow);
    opacityWhen("complate", itemType == kBowWithArrow);
    opacityWhen("set", itemType == kBrokenArrow);
    child("string_item")->setVisible(itemType == kString);
    mixOnTap();
    return true;
}

int Bow::combination() const {
    ItemManager::ItemType selected = ItemManager::getInstance()->getCurrentItemType();
    for (int row = 0; row < static_cast<int>(std::size(kCombinations)); ++row) {
        const Combination& c = kCombinations[row];
        if ((selected == c.selected && itemType == c.model) ||
            (c.eitherWay && selected == c.model && itemType == c.selected))
            return row;
    }
    return -1;
}

bool Bow::canMix() { return combination() >= 0; }

void Bow::mix() {
    int row = combination();
    if (row < 0) return;
    const Combination& c = kCombinations[row];
    combine({c.removed[0], c.removed[1]}, c.added);
    auto fade = [this](const char* name, bool in) {
        child(name)->runAction(engine::FadeTo::create(kFade, in ? 255 : 0));
    };
    if (c.added == kArrow) {
        fade("set", false);
        fade("arrow", true);
    } else if (c.added == kBow) {
        fade("string", true);
        fade("bow", true);
        fade("string_item", false);
    } else {
        fade("complate", true);
    }
    GameManager::getInstance()->beginIgnoringInteractionEvents(1.0f);
    GameManager::getInstance()->hiddenButtons(1.0f);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::ITEM_MIX, 1.0f);
}
