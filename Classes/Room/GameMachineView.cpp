/*
 * Shows the whole machine by borrowing its state rules from the closer views: the screen covers
 * from ArcadeScreens and the prizes from GamePocket. The prizes' visibility, set by those rules,
 * also decides where a tap on the screens leads.
 */
#include "Room/GameMachineView.h"

#include "Room/ArcadeScreens.h"
#include "Room/GameMachine.h"
#include "Room/GamePocket.h"
#include "engine/ImageView.h"

const std::string GameMachineView::LAYER_NAME = "GameMachineView.csb";

namespace {
const ObjectLayer::Registration registration("GameMachineView", GameMachineView::LAYER_NAME,
                                             [] { return GameMachineView::create(); });
}  // namespace

GameMachineView* GameMachineView::create() { return createView<GameMachineView>(); }

bool GameMachineView::init() {
    if (!initView(LAYER_NAME)) return false;
    auto* screen1 = need<engine::Widget>("1");
    auto* screen2 = need<engine::Widget>("2");
    auto* item1 = need<engine::Widget>("item1");
    auto* item2 = need<engine::Widget>("item2");
    need<engine::ImageView>(BOTTOM_BAR);
    bindOpen(need<engine::Widget>("pocket"), opens<GamePocket>());
    // The test runs on the prize widgets at the tap, not at creation. The entry without a test is
    // the fallback, so it stays last.
    bindRoutes(need<engine::Widget>("game"),
               {{[item1, item2] { return item1->isVisible() || item2->isVisible(); }, opens<GamePocket>()},
                {nullptr, opens<GameMachine>()}});
    addRules(ArcadeScreens::coverRules(screen1, screen2));
    addRules(GamePocket::prizeRules(item1, item2));
    if (!finishView("GameMachineView")) return false;
    tabletLayout(20, "GameMachineView");
    return true;
}
