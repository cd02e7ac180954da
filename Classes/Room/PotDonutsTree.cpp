#include "Room/PotDonutsTree.h"

const std::string PotDonutsTree::LAYER_NAME = "PotDonutsTree.csb";

namespace {
const ObjectLayer::Registration registration("PotDonutsTree", PotDonutsTree::LAYER_NAME, [] { return PotDonutsTree::create(); });
}  // namespace

PotDonutsTree* PotDonutsTree::create() { return createView<PotDonutsTree>(); }

bool PotDonutsTree::init() {
    if (!initView(LAYER_NAME)) return false;
    return finishView("PotDonutsTree");
}
