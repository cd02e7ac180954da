#include "Room/Chair.h"

#include "Manager/Story.h"
#include "Room/ChairLookup.h"

const std::string Chair::LAYER_NAME = "Chair.csb";

namespace {
const ObjectLayer::Registration registration("Chair", Chair::LAYER_NAME, [] { return Chair::create(); });
}  // namespace

Chair* Chair::create() { return createView<Chair>(); }

bool Chair::init() {
    if (!initView(LAYER_NAME)) return false;
    auto* coin = need<engine::Widget>("coin");
    auto* grandmother = need<engine::Widget>("grandmother");
    // Nothing to look under while she sits in it.
    bindRoutes(need<engine::Widget>("touch"),
               {{[grandmother] { return !grandmother->isVisible(); }, opens<ChairLookup>()}});
    addRules({
        {grandmother, Show::VISIBLE, [] { return !Story::used(ItemId::SPANNER); }},
        // Only shown here; it is taken under the chair.
        {coin, Show::VISIBLE, [] { return Story::used(ItemId::SPANNER) && !Story::got(ItemId::SILVER_COIN); }},
    });
    return finishView("Chair");
}
