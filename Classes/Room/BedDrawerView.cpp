/*
 * Leads from one touch area to BedDrawer, where the drawers and their locks are handled, and keeps
 * no state of its own. tabletFrame is called only after finishView has succeeded, so a refused
 * view is not framed.
 */
#include "Room/BedDrawerView.h"

#include "Room/BedDrawer.h"
#include "engine/ImageView.h"

const std::string BedDrawerView::LAYER_NAME = "BedDrawerView.csb";

namespace {
const ObjectLayer::Registration registration("BedDrawerView", BedDrawerView::LAYER_NAME,
                                             [] { return BedDrawerView::create(); });
}  // namespace

BedDrawerView* BedDrawerView::create() { return createView<BedDrawerView>(); }

bool BedDrawerView::init() {
    if (!initView(LAYER_NAME)) return false;
    bindOpen(need<engine::Widget>("touch"), opens<BedDrawer>());
    // The tablet's frame pictures.
    need<engine::ImageView>("left");
    need<engine::ImageView>("right");
    if (!finishView("BedDrawerView")) return false;
    tabletFrame("BedDrawerView", 0.9f);
    return true;
}
