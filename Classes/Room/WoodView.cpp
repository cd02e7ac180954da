#include "Room/WoodView.h"

const std::string WoodView::LAYER_NAME = "WoodView.csb";

namespace {
const ObjectLayer::Registration registration("WoodView", WoodView::LAYER_NAME, [] { return WoodView::create(); });
}  // namespace

WoodView* WoodView::create() { return createView<WoodView>(); }

bool WoodView::init() {
    if (!initView(LAYER_NAME)) return false;
    return finishView("WoodView");
}
