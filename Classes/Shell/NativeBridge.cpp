/*
 * Turns platform events into calls on the game's managers, dialogs and data. The functions keep no
 * state of their own, and the two that take text check it for null before building a string from
 * it.
 */
#include "Shell/NativeBridge.h"

#include "Common/DataManager.h"
#include "Common/MessageConstants.h"
#include "Manager/ProgressManager.h"
#include "Screen/FrameLayer.h"
#include "engine/Device.h"
#include "engine/Log.h"

namespace NativeBridge {

void executeCpp(const char* text) {
    if (!text) {
        engine::log("executeCpp: no text");
        return;
    }
    std::string copy = text;
    // The text is an argument and not the format, so a "%d" inside it is printed as it stands.
    engine::log("%s", copy.c_str());
}

void provideIncentive() { ProgressManager::getInstance()->provideIncentive(); }

void showFrameLayer() {
    const std::string& message = isJapan() ? MessageConstants::FrameLayer::NOT_HINT_MOVIE
                                           : MessageConstants::FrameLayer::EN_NOT_HINT_MOVIE;
    FrameLayer* dialog =
        FrameLayer::createWithText(FrameLayer::OK, message, FrameLayer::fileName::WARNING);
    // When no dialog could be made, the event passes without a message.
    if (dialog) dialog->show();
}

void showAlert(const char* text) {
    if (!text) {
        engine::log("showAlert: no text");
        return;
    }
    std::string copy = text;
    engine::Device::messageBox("", copy);
}

bool isJapan() { return engine::Device::getCurrentLanguage() == engine::LanguageType::JAPANESE; }

void finishPersonalized() { DataManager::getInstance()->personalizeFinished = true; }

}  // namespace NativeBridge
