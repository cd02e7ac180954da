/*
 * Chooses phone texts by device language and runs the store's error display as two timed sequences
 * on one text line.
 */
#include "MiniGame/MessageLine.h"

#include "Manager/GameManager.h"
#include "MiniGame/StoreInput.h"
#include "Shell/NativeBridge.h"
#include "engine/Text.h"

const std::string& MessageLine::pick(const std::string& japanese, const std::string& english) {
    return NativeBridge::isJapan() ? japanese : english;
}

// Takes 3 x (0.1 + 0.1) = 0.6 s and ends on a fade-in, so the line is left visible.
engine::FiniteTimeAction* MessageLine::blinkThrice() {
    return engine::Repeat::create(
        engine::Sequence::create({engine::FadeOut::create(0.1f), engine::FadeIn::create(0.1f)}), 3);
}

void MessageLine::showStoreError(engine::Text* line) {
    // Comes before the null test, so input is blocked even when there is no line to show.
    GameManager::getInstance()->beginIgnoringInteractionEvents(1.5f);
    if (!line) return;
    const std::string& error = pick(StoreInput::ERROR_MESSAGE_JP, StoreInput::ERROR_MESSAGE_EN);
    const std::string& defaultText = pick(StoreInput::DEFALUT_MESSAGE_JP, StoreInput::DEFALUT_MESSAGE_EN);
    // The text is captured by copy for the delayed call. Blinking ends at 0.2 + 0.6 = 0.8 s,
    // before the second sequence restores the prompt at 1.5 s.
    line->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.2f), engine::CallFunc::create([line, error] {
             line->setTextColor(engine::Color4B(255, 0, 0, 255));
             line->setString(error);
         }),
         blinkThrice()}));
    line->runAction(engine::Sequence::create(
        {engine::DelayTime::create(1.5f), engine::CallFunc::create([line, defaultText] {
             line->setTextColor(engine::Color4B::BLACK);
             line->setString(defaultText);
         })}));
}

void MessageLine::showStoreInstall(engine::Text* line) {
    if (!line) return;
    line->setTextColor(engine::Color4B(255, 0, 0, 255));
    line->setString(pick(StoreInput::START_INSTALL_JP, StoreInput::START_INSTALL_EN));
}
