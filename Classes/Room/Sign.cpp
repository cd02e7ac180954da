#include "Room/Sign.h"

#include "engine/KeyValueStore.h"

bool Sign::isTape() { return engine::KeyValueStore::getInstance().getBoolForKey(IS_TAPE); }

void Sign::setTape(bool tape) { engine::KeyValueStore::getInstance().setBoolForKey(IS_TAPE, tape); }
