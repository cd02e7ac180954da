/*
 * Builds the two arcade screens through setupScreens, which takes the game types in screen order:
 * 1 for the first, 2 for the second.
 */
#include "Room/GameDisplay.h"

const std::string GameDisplay::LAYER_NAME = "GameDisplay.csb";

namespace {
const ObjectLayer::Registration registration("GameDisplay", GameDisplay::LAYER_NAME, [] { return GameDisplay::create(); });
}  // namespace

GameDisplay* GameDisplay::create() { return createView<GameDisplay>(); }

bool GameDisplay::init() {
    if (!initView(LAYER_NAME)) return false;
    setupScreens(1, 2, Cover::INPUT);
    return finishView("");
}
