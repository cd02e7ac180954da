#include "Room/SignView.h"

const std::string SignView::LAYER_NAME = "SignView.csb";

namespace {
const ObjectLayer::Registration registration("SignView", SignView::LAYER_NAME, [] { return SignView::create(); });
}  // namespace

SignView* SignView::create() { return createView<SignView>(); }

bool SignView::init() {
    if (!initView(LAYER_NAME)) return false;
    return finishView("SignView");
}
