/*
 * Plays the snore once for each view made; it comes after initView, so a scene that fails to load
 * makes no sound.
 */
#include "Room/BedWolf.h"

#include "Manager/SoundManager.h"

const std::string BedWolf::LAYER_NAME = "BedWolf.csb";

namespace {
const ObjectLayer::Registration registration("BedWolf", BedWolf::LAYER_NAME, [] { return BedWolf::create(); });
}  // namespace

BedWolf* BedWolf::create() { return createView<BedWolf>(); }

bool BedWolf::init() {
    if (!initView(LAYER_NAME)) return false;
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::SLEEP_MAN, 1.0f);
    return finishView("BedWolf");
}
