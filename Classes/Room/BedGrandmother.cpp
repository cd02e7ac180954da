/*
 * Offers one pickup, the widget "stake", as the BonusListLayer::BED_GRANDMOTHER piece. Its
 * visibility follows ItemId::CANDY_7 and not ItemId::STAKE; BedView tests the same item for its
 * own "stake".
 */
#include "Room/BedGrandmother.h"

#include "Manager/Story.h"
#include "Overlay/BonusListLayer.h"

const std::string BedGrandmother::LAYER_NAME = "BedGrandmother.csb";

namespace {
const ObjectLayer::Registration registration("BedGrandmother", BedGrandmother::LAYER_NAME,
                                             [] { return BedGrandmother::create(); });
}  // namespace

BedGrandmother* BedGrandmother::create() { return createView<BedGrandmother>(); }

bool BedGrandmother::init() {
    if (!initView(LAYER_NAME)) return false;
    auto* stake = need<engine::Widget>("stake");
    setBonusGameItem(BonusListLayer::BED_GRANDMOTHER, stake);
    addRules({{stake, Show::VISIBLE, [] { return !Story::got(ItemId::CANDY_7); }}});
    return finishView("BedGrandmother");
}
