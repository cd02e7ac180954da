/*
 * Loads a scene without binding any widget or rule, so it has no state to keep.
 */
#include "Room/Bone.h"

const std::string Bone::LAYER_NAME = "Bone.csb";

namespace {
const ObjectLayer::Registration registration("Bone", Bone::LAYER_NAME, [] { return Bone::create(); });
}  // namespace

Bone* Bone::create() { return createView<Bone>(); }

bool Bone::init() {
    if (!initView(LAYER_NAME)) return false;
    return finishView("Bone");
}
