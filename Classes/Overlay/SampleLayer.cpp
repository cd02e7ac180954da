/*
 * Registers a view that consists of its scene file alone, with "front" as the node declared for it
 * and a factory under the name "SampleLayer"; close hands the 1 s wait to closeAfter.
 */
#include "Overlay/SampleLayer.h"
#include "Screen/SceneLoader.h"

const std::string SampleLayer::LAYER_NAME = "SampleLayer.csb";

namespace {
const SceneLoader::Registration contract(SampleLayer::LAYER_NAME, {"front"});
}  // namespace

namespace {
const ObjectLayer::Registration registration("SampleLayer", SampleLayer::LAYER_NAME,
                                             [] { return SampleLayer::create(); });
}  // namespace

SampleLayer* SampleLayer::create() { return createView<SampleLayer>(); }

bool SampleLayer::init() {
    if (!initView(LAYER_NAME)) return false;
    return finishView("SampleLayer");
}

void SampleLayer::close() { closeAfter(1.0f); }
