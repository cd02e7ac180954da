#include "Room/MoleCone.h"

const std::string MoleCone::LAYER_NAME = "MoleCone.csb";

namespace {
const ObjectLayer::Registration registration("MoleCone", MoleCone::LAYER_NAME, [] { return MoleCone::create(); });
}  // namespace

MoleCone* MoleCone::create() { return createView<MoleCone>(); }

bool MoleCone::init() {
    if (!initView(LAYER_NAME)) return false;
    return finishView("MoleCone");
}
