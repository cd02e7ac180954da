#include "Room/WolfDrawingArt.h"

const std::string WolfDrawingArt::LAYER_NAME = "WolfDrawingArt.csb";

namespace {
const ObjectLayer::Registration registration("WolfDrawingArt", WolfDrawingArt::LAYER_NAME, [] { return WolfDrawingArt::create(); });
}  // namespace

WolfDrawingArt* WolfDrawingArt::create() { return createView<WolfDrawingArt>(); }

bool WolfDrawingArt::init() {
    if (!initView(LAYER_NAME)) return false;
    return finishView("WolfDrawingArt");
}
