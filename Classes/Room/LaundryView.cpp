#include "Room/LaundryView.h"

const std::string LaundryView::LAYER_NAME = "LaundryView.csb";

namespace {
const ObjectLayer::Registration registration("LaundryView", LaundryView::LAYER_NAME, [] { return LaundryView::create(); });
}  // namespace

LaundryView* LaundryView::create() { return createView<LaundryView>(); }

bool LaundryView::init() {
    if (!initView(LAYER_NAME)) return false;
    return finishView("LaundryView");
}
