#include "Room/RabbitView.h"

const std::string RabbitView::LAYER_NAME = "RabbitView.csb";

namespace {
const ObjectLayer::Registration registration("RabbitView", RabbitView::LAYER_NAME, [] { return RabbitView::create(); });
}  // namespace

RabbitView* RabbitView::create() { return createView<RabbitView>(); }

bool RabbitView::init() {
    if (!initView(LAYER_NAME)) return false;
    return finishView("RabbitView");
}
