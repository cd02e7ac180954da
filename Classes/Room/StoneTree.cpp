#include "Room/StoneTree.h"

int StoneTree::breakCount = 0;
const std::string StoneTree::LAYER_NAME = "StoneTree.csb";

namespace {
const ObjectLayer::Registration registration("StoneTree", StoneTree::LAYER_NAME, [] { return StoneTree::create(); });
}  // namespace

StoneTree* StoneTree::create() { return createView<StoneTree>(); }

bool StoneTree::init() {
    if (!initView(LAYER_NAME)) return false;
    return finishView("StoneTree");
}
