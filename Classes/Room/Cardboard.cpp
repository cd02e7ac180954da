#include "Room/Cardboard.h"

const std::string Cardboard::LAYER_NAME = "Cardboard.csb";

namespace {
const ObjectLayer::Registration registration("Cardboard", Cardboard::LAYER_NAME, [] { return Cardboard::create(); });
}  // namespace

Cardboard* Cardboard::create() { return createView<Cardboard>(); }

bool Cardboard::init() {
    if (!initView(LAYER_NAME)) return false;
    return finishView("Cardboard");
}
