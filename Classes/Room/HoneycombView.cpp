/*
 * Shows the state of two close views and leads to them, reading everything from Story through
 * rules. init starts the bees, registers the rules for pile and bees, binds the two targets and
 * adjusts the tablet layout once finishView has succeeded.
 */
#include "Room/HoneycombView.h"

#include "Manager/Story.h"
#include "Room/BeeSwarm.h"
#include "Room/Honeycomb.h"
#include "Room/StoneTree.h"

const std::string HoneycombView::LAYER_NAME = "HoneycombView.csb";

namespace {
const ObjectLayer::Registration registration("HoneycombView", HoneycombView::LAYER_NAME, [] { return HoneycombView::create(); });

constexpr float BEE_BOB = 15;
}  // namespace

HoneycombView* HoneycombView::create() { return createView<HoneycombView>(); }

bool HoneycombView::init() {
    if (!initView(LAYER_NAME)) return false;
    std::vector<engine::Widget*> bees = BeeSwarm::start(this, getDirectionList().front(), BEE_BOB);
    auto* honeycomb = need<engine::Widget>("honeycomb");
    auto* stone = need<engine::Widget>("stone");
    std::vector<engine::Node*> stones;
    // The loop counts from 0 but the scene names from 1, so i = 0 finds "stone1".
    for (int i = 0; i < StoneTree::STONES; ++i) stones.push_back(need<engine::Widget>("stone" + std::to_string(i + 1)));
    addRules(StoneTree::pileRules(need<engine::Widget>("carrot"), stones, Show::VISIBLE));
    // One rule per bee, so the whole swarm follows Story whenever the view is reloaded.
    for (engine::Widget* bee : bees) addRules({{bee, Show::VISIBLE, [] { return Story::areBeesThere(); }}});
    bindOpen(stone, opens<StoneTree>());
    bindOpen(honeycomb, opens<Honeycomb>());
    if (!finishView("HoneycombView")) return false;
    tabletLayout(80, "HoneycombView");
    return true;
}

