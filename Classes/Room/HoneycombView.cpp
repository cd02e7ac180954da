#include "Room/HoneycombView.h"

#include "Room/BeeSwarm.h"
#include "Room/Honeycomb.h"
#include "Room/StoneTree.h"
#include "Room/Story.h"

const std::string HoneycombView::LAYER_NAME = "HoneycombView.csb";

namespace {
const ObjectLayer::Registration registration("HoneycombView", HoneycombView::LAYER_NAME, [] { return HoneycombView::create(); });

constexpr float BEE_BOB = 15;
}  // namespace

HoneycombView* HoneycombView::create() { return createView<HoneycombView>(); }

bool HoneycombView::init() {
    if (!initView(LAYER_NAME)) return false;
    bees = BeeSwarm::start(this, getDirectionList().front(), BEE_BOB);
    honeycomb = need<engine::Widget>("honeycomb");
    stone = need<engine::Widget>("stone");
    carrot = need<engine::Widget>("carrot");
    for (int i = 0; i < StoneTree::STONES; ++i) stones.push_back(need<engine::Widget>("stone" + std::to_string(i + 1)));
    bindOpen(stone, opens<StoneTree>());
    bindOpen(honeycomb, opens<Honeycomb>());
    if (!finishView("HoneycombView")) return false;
    tabletLayout(80, "HoneycombView");
    return true;
}

void HoneycombView::loadLayer() {
    std::vector<Rule> rules = {{carrot, Show::VISIBLE, [] { return Story::isCarrotFreed(); }}};
    for (size_t i = 0; i < stones.size(); ++i)
        rules.push_back({stones[i], Show::VISIBLE, [i] { return Story::isStoneThere(static_cast<int>(i)); }});
    for (engine::Widget* bee : bees) rules.push_back({bee, Show::VISIBLE, [] { return Story::areBeesThere(); }});
    applyRules(rules);
}
