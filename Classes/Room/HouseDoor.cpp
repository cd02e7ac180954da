/*
 * Runs a door that takes two taps, with the opacity of its open picture as the whole state: 0 is
 * shut, 255 is open. tapDoor reads that value to choose between opening and entering, and the
 * stone's handler sets it back to 0.
 */
#include "Room/HouseDoor.h"

#include "Manager/SoundManager.h"
#include "Manager/Story.h"
#include "Room/House.h"
#include "Room/HouseStone.h"

const std::string HouseDoor::LAYER_NAME = "HouseDoor.csb";

namespace {
const ObjectLayer::Registration registration("HouseDoor", HouseDoor::LAYER_NAME, [] { return HouseDoor::create(); });
}  // namespace

HouseDoor* HouseDoor::create() { return createView<HouseDoor>(); }

bool HouseDoor::init() {
    if (!initView(LAYER_NAME)) return false;
    openDoor = need<engine::Widget>("open");
    auto* door = need<engine::Widget>("touch");
    auto* stone = need<engine::Widget>("stone");
    auto* cutter = need<engine::Widget>("cutter");
    setWidgetEvent(door, [this] { tapDoor(); });
    setWidgetEvent(stone, [this] {
        showNextLayer(HouseStone::create());
        openDoor->setOpacity(0);  // shut again, without a sound
    });
    addRules({{cutter, Show::VISIBLE, [] { return !Story::got(ItemId::CUTTER); }}});
    if (!finishView("HouseDoor")) return false;
    tabletLayout(70, "HouseDoor");
    return true;
}

void HouseDoor::tapDoor() {
    switch (openDoor->getOpacity()) {
        case 255:
            // The opacity stays at 255 here, so after coming back from the room a single tap leads
            // in again.
            fadeWhileOnStack([] { showNextLayer(House::create()); }, 0.5f);
            break;
        case 0:
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN, 1.0f);
            openDoor->setOpacity(255);
            break;
        // Any opacity between the two states is ignored.
        default:
            break;
    }
}
