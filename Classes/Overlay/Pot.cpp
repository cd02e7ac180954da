/*
 * Lets the player open the pot with one tap and take the bread with a later one. No separate state
 * is kept: the visibility of "open" and the opacity of "bread" tell tap() which step is due.
 */
#include "Overlay/Pot.h"

#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "Screen/SceneLoader.h"
#include "engine/Action.h"

namespace {
}  // namespace

const std::string Pot::LAYER_NAME = "Pot.csb";
const std::vector<std::string> Pot::SCENE_NODES = {"open", "bread"};

namespace {
const SceneLoader::Registration contract(Pot::LAYER_NAME, Pot::SCENE_NODES);
}  // namespace

Pot* Pot::createWithItemType(ItemManager::ItemType type) { return createModel<Pot>(type); }

bool Pot::initWithItemType(ItemManager::ItemType type) {
    if (!initModel(type, LAYER_NAME, PICTURE)) return false;
    open = child("open");
    bread = child("bread");
    setWidgetEvent(this, [this] { tap(); });
    return true;
}

void Pot::tap() {
    if (!open->isVisible()) {
        open->setVisible(true);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_CLOSE_LIGHT, 1.0f);
        GameManager::getInstance()->beginIgnoringInteractionEvents(0.2f);
        return;
    }
    // Only a fully transparent bread can be taken; once the fade has raised its opacity, further
    // taps end here.
    if (bread->getOpacity() != 0) return;
    combine({ItemId::POT}, ItemId::BREAD);
    bread->runAction(engine::FadeIn::create(1.0f));
}
