/*
 * Shows one item of the bow set and lets the player join it with the item currently selected.
 * canMix and mix both ask combination for the fitting table row, so the test and the action agree
 * on what fits; mix then swaps the items, fades the nodes and blocks input meanwhile. Tip and wing
 * need no tap: they join while the model is being set up.
 */
#include "Overlay/Bow.h"

#include <iterator>
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "Screen/SceneLoader.h"
#include "engine/Action.h"

namespace {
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
    {ItemId::GLUE, ItemId::BROKEN_ARROW, false, {ItemId::BROKEN_ARROW, ItemId::GLUE}, ItemId::ARROW},
    {ItemId::STRING, ItemId::BROKEN_BOW, true, {ItemId::STRING, ItemId::BROKEN_BOW}, ItemId::BOW},
    {ItemId::ARROW, ItemId::BOW, true, {ItemId::BOW, ItemId::ARROW}, ItemId::BOW_WITH_ARROW},
};
}  // namespace

const std::string Bow::LAYER_NAME = "Bow.csb";
const std::string Bow::BOW_PICTURE = "String.png";
const std::vector<std::string> Bow::SCENE_NODES = {"arrow", "tip",      "wing", "string",
                                                   "bow",   "complate", "set",  "string_item"};

namespace {
// Has to stay below the two constants it reads, because statics of one file are built in the order
// of their definition.
const SceneLoader::Registration contract(Bow::LAYER_NAME, Bow::SCENE_NODES);
}  // namespace

Bow* Bow::createWithItemType(ItemManager::ItemType type) { return createModel<Bow>(type); }

bool Bow::initWithItemType(ItemManager::ItemType type) {
    if (!initModel(type, LAYER_NAME, BOW_PICTURE)) return false;
    ItemManager* items = ItemManager::getInstance();
    // The third test skips the join once the broken arrow has been obtained. The nodes below are
    // set after it, from itemType and not from the argument.
    if (items->getItem(ItemId::ARROW_TIP)->isGet() && items->getItem(ItemId::ARROW_WING)->isGet() &&
        !items->getItem(ItemId::BROKEN_ARROW)->isGet())
        combine({ItemId::ARROW_TIP, ItemId::ARROW_WING}, ItemId::BROKEN_ARROW);
    opacityWhen("arrow", itemType == ItemId::ARROW);
    opacityWhen("tip", itemType == ItemId::ARROW_TIP);
    opacityWhen("wing", itemType == ItemId::ARROW_WING);
    opacityWhen("string", itemType == ItemId::BOW);
    opacityWhen("bow", itemType == ItemId::BOW || itemType == ItemId::BROKEN_BOW);
    opacityWhen("complate", itemType == ItemId::BOW_WITH_ARROW);
    opacityWhen("set", itemType == ItemId::BROKEN_ARROW);
    child("string_item")->setVisible(itemType == ItemId::STRING);
    mixOnTap();
    return true;
}

// With the broken bow selected on the string model, row 1 fits through eitherWay and 1 is
// returned. With the broken arrow selected on the glue, row 0 is one-way and the result is -1.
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
    if (c.added == ItemId::ARROW) {
        fade("set", false);
        fade("arrow", true);
    } else if (c.added == ItemId::BOW) {
        fade("string", true);
        fade("bow", true);
        fade("string_item", false);
    } else {
        // Takes any result other than the arrow and the bow, so a new table row lands here unless
        // it gets its own branch.
        fade("complate", true);
    }
    // These times repeat the value of kFade; a longer fade needs them raised too, or input returns
    // before it ends.
    GameManager::getInstance()->beginIgnoringInteractionEvents(1.0f);
    GameManager::getInstance()->hiddenButtons(1.0f);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::ITEM_MIX, 1.0f);
}
