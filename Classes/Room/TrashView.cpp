#include "Room/TrashView.h"

#include "Room/Bone.h"
#include "Room/Cardboard.h"

const std::string TrashView::LAYER_NAME = "TrashView.csb";

namespace {
const ObjectLayer::Registration registration("TrashView", TrashView::LAYER_NAME, [] { return TrashView::create(); });
}  // namespace

TrashView* TrashView::create() { return createView<TrashView>(); }

bool TrashView::init() {
    if (!initView(LAYER_NAME)) return false;
    bindOpen(need<engine::Widget>("box"), opens<Cardboard>());
    bindOpen(need<engine::Widget>("bone_touch"), opens<Bone>());
    return finishView("TrashView");
}
