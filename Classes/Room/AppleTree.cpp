#include "Room/AppleTree.h"

const std::string AppleTree::LAYER_NAME = "AppleTree.csb";

namespace {
const ObjectLayer::Registration registration("AppleTree", AppleTree::LAYER_NAME, [] { return AppleTree::create(); });
}  // namespace

AppleTree* AppleTree::create() { return createView<AppleTree>(); }

bool AppleTree::init() {
    if (!initView(LAYER_NAME)) return false;
    return finishView("AppleTree");
}
