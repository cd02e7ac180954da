/*
 * Joins the coin slot, the two playable screens and their score texts into one panel. The slot
 * leads to GameCoinInsert, while the screens' behaviour comes from setupScreens.
 */
#include "Room/GameMachine.h"

#include "Manager/SentenceManager.h"
#include "Room/GameCoinInsert.h"
#include "engine/Text.h"

const std::string GameMachine::LAYER_NAME = "GameMachine.csb";

namespace {
const ObjectLayer::Registration registration("GameMachine", GameMachine::LAYER_NAME, [] { return GameMachine::create(); });
}  // namespace

GameMachine* GameMachine::create() { return createView<GameMachine>(); }

bool GameMachine::init() {
    if (!initView(LAYER_NAME)) return false;
    bindOpen(need<engine::Widget>("coin"), opens<GameCoinInsert>());
    setupScreens(2, 1, Cover::INPUT_AND_BUTTONS);
    SentenceManager* sentences = SentenceManager::getInstance();
    // Both texts get the same sentence and its matching font once, when the view is built.
    for (const char* name : {"score1", "score2"}) {
        auto* score = need<engine::Text>(name);
        score->setString(sentences->getSentence(LABEL_SENTENCE));
        score->setFontName(sentences->getFontName());
    }
    return finishView("GameMachine");
}
