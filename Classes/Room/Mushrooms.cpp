/*
 * Shows a still picture: it loads its layout and finishes the view, with no rules, taps or items.
 */
#include "Room/Mushrooms.h"

const std::string Mushrooms::LAYER_NAME = "Mushrooms.csb";

namespace {
const ObjectLayer::Registration registration("Mushrooms", Mushrooms::LAYER_NAME, [] { return Mushrooms::create(); });
}  // namespace

Mushrooms* Mushrooms::create() { return createView<Mushrooms>(); }

bool Mushrooms::init() {
    if (!initView(LAYER_NAME)) return false;
    return finishView("Mushrooms");
}
