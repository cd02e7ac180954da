/*
 * Shows who and what is in the room at each stage of the story and binds four targets to closer
 * views. Nearly all rules ask Story directly; the grandmother's tap area reads the wolf's widget
 * instead, and the centre target reads the scared figure's widget when it is tapped. The routes
 * therefore rely on the rules having run, which finishView sees to before the view is used.
 */
#include "Room/House.h"

#include "Manager/Story.h"
#include "Room/BedView.h"
#include "Room/Chair.h"
#include "Room/GameMachineView.h"
#include "Room/GrandmotherDown.h"
#include "Room/WolfScaring.h"

const std::string House::LAYER_NAME = "House.csb";

namespace {
const ObjectLayer::Registration registration("House", House::LAYER_NAME, [] { return House::create(); });
}  // namespace

House* House::create() { return createView<House>(); }

bool House::init() {
    if (!initView(LAYER_NAME)) return false;
    auto* down = need<engine::Widget>("down");
    auto* bbaGirl = need<engine::Widget>("bba_girl");
    auto* hammer = need<engine::Widget>("hammer");
    auto* jolo = need<engine::Widget>("jolo");
    auto* stake = need<engine::Widget>("stake");
    auto* whistle = need<engine::Widget>("whistle");
    auto* wolf = need<engine::Widget>("wolf");
    auto* scared = need<engine::Widget>("scared");
    auto* bbaChair = need<engine::Widget>("bba_chair");
    auto* game = need<engine::Widget>("game");
    auto* center = need<engine::Widget>("center");
    auto* chair = need<engine::Widget>("chair");
    auto* oilNo = need<engine::Widget>("oil_no");
    auto* bbaTouch = need<engine::Widget>("bba_touch");
    // These two pictures go by used, not got: a coin that is held but not yet spent leaves them
    // visible.
    auto* goldCoin = need<engine::Widget>("1");
    auto* silverCoin = need<engine::Widget>("2");

    bindOpen(bbaTouch, opens<GrandmotherDown>());
    bindOpen(game, opens<GameMachineView>());
    // While the scared figure shows, the wolf scene takes the tap; otherwise the null condition
    // lets the bed open. The fallback must stay last.
    bindRoutes(center, {{[scared] { return scared->isVisible(); }, opens<WolfScaring>()}, {nullptr, opens<BedView>()}});
    bindOpen(chair, opens<Chair>());

    // On the first run the stages follow each other. Until the spanner is used, the grandmother is
    // in her chair; then "down" and the wolf show; once ERRAND_DONE is done, the wolf gives way to
    // "scared" while "down" stays. On the second run "bba_girl" shows and both "down" and "scared"
    // are hidden. The row for the tap area has to stay below the wolf's row, or it would read the
    // wolf of the previous load.
    addRules({
        {down, Show::VISIBLE, [] { return Story::used(ItemId::SPANNER) && !Story::isSecondRun(); }},
        {bbaGirl, Show::VISIBLE, [] { return Story::isSecondRun(); }},
        {hammer, Show::VISIBLE, [] { return !Story::got(ItemId::TOY_HAMMER) && Story::isSecondRun(); }},
        {jolo, Show::VISIBLE,
         [] { return !Story::got(ItemId::EMPTY_WATERING_CAN) && Story::done(ConditionId::FIRST_GAME_WON); }},
        {stake, Show::VISIBLE, [] { return Story::isSecondRun() && !Story::got(ItemId::CANDY_7); }},
        // Drawn at scale 0 rather than hidden.
        {whistle, Show::SCALE,
         [] { return Story::done(ConditionId::SECOND_GAME_WON) && !Story::got(ItemId::WHISTLE); }},
        {wolf, Show::VISIBLE, [] { return Story::used(ItemId::SPANNER) && !Story::done(ConditionId::ERRAND_DONE); }},
        {scared, Show::VISIBLE, [] { return Story::done(ConditionId::ERRAND_DONE) && !Story::isSecondRun(); }},
        {bbaChair, Show::VISIBLE, [] { return !Story::used(ItemId::SPANNER); }},
        {oilNo, Show::VISIBLE, [] { return Story::got(ItemId::OIL) && !Story::isSecondRun(); }},
        // The grandmother on the floor can be tapped exactly while the wolf is in the room.
        {bbaTouch, Show::VISIBLE, [wolf] { return wolf->isVisible(); }},
        {goldCoin, Show::VISIBLE, [] { return !Story::used(ItemId::GOLD_COIN); }},
        {silverCoin, Show::VISIBLE, [] { return !Story::used(ItemId::SILVER_COIN); }},
    });
    return finishView("House");
}
