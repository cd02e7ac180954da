/*
 * Sets up the two covered screens and answers their taps. The cover's opacity serves as the lock:
 * the rules from coverRules ask for 204 while the coin is unused, and tapScreen opens the game at
 * exactly 0, so a half-faded cover still counts as locked.
 */
#include "Room/ArcadeScreens.h"

#include "Manager/SentenceManager.h"
#include "Manager/Story.h"
#include "MiniGame/GameLayer.h"
#include "engine/Action.h"
#include "engine/Text.h"

namespace {
// Equals BLINKS fades in and out, 3 * (0.1 + 0.1) = 0.6 s, so input returns when the blinking
// ends; keep the three values in step.
constexpr float LOCKED_SECONDS = 0.6f;
constexpr float BLINK_SECONDS = 0.1f;
constexpr int BLINKS = 3;
}  // namespace

std::vector<ObjectLayer::Rule> ArcadeScreens::coverRules(engine::Node* cover1, engine::Node* cover2) {
    return {{cover1, Show::OPACITY, [] { return !Story::used(ItemId::GOLD_COIN); }, LOCKED_OPACITY},
            {cover2, Show::OPACITY, [] { return !Story::used(ItemId::SILVER_COIN); }, LOCKED_OPACITY}};
}

void ArcadeScreens::setupScreens(int gameOfScreen1, int gameOfScreen2, Cover cover) {
    auto* screen1 = need<engine::Widget>("1");
    auto* screen2 = need<engine::Widget>("2");
    auto* label1 = need<engine::Text>("label1");
    auto* label2 = need<engine::Text>("label2");
    SentenceManager* sentences = SentenceManager::getInstance();
    for (engine::Text* label : {label1, label2}) {
        label->setString(sentences->getSentence(LABEL_SENTENCE));
        label->setFontName(sentences->getFontName());
    }
    // Everything is captured by value because the taps come after this call has returned.
    setWidgetEvent(screen1, [=, this] { tapScreen(screen1, label1, gameOfScreen1, cover); });
    setWidgetEvent(screen2, [=, this] { tapScreen(screen2, label2, gameOfScreen2, cover); });
    addRules(coverRules(screen1, screen2));
}

void ArcadeScreens::tapScreen(engine::Widget* screen, engine::Text* label, int game, Cover cover) {
    if (screen->getOpacity() == 0) {
        showNextLayer(GameLayer::createWithItemType(game));
        return;
    }
    runTimeline(LOCKED_SECONDS, {}, cover);
    label->runAction(engine::Repeat::create(
        engine::Sequence::create({engine::FadeIn::create(BLINK_SECONDS), engine::FadeOut::create(BLINK_SECONDS)}),
        BLINKS));
}
