#include "Room/PicnicView.h"

const std::string PicnicView::LAYER_NAME = "PicnicView.csb";

namespace {
const ObjectLayer::Registration registration("PicnicView", PicnicView::LAYER_NAME, [] { return PicnicView::create(); });
}  // namespace

PicnicView* PicnicView::create() { return createView<PicnicView>(); }

bool PicnicView::init() {
    if (!initView(LAYER_NAME)) return false;
    return finishView("PicnicView");
}
