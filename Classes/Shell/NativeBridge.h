#pragma once
// What the platform reports to the game: the six events the Java activity and its advertising
// bridge send (platform/jni turns each native method into one of these calls; the desktop host
// and tests call them directly). Each runs on the engine's main thread and acts at once.
#include <string>

namespace NativeBridge {

/// Logs the text with "%s". Null is ignored (logged).
void executeCpp(const char* text);
/// Grants the reward of a finished rewarded video (held until the game scene has a view).
void provideIncentive();
/// The "fetching the video failed" dialog on the current screen, in the player's language:
/// Japanese on a Japanese device, English on every other.
void showFrameLayer();
/// The native message box with an empty message and the text as its title. Null is ignored.
void showAlert(const char* text);
/// True exactly when the device language is Japanese.
bool isJapan();
/// Marks the advertising consent step finished (the splash screen waits for it).
void finishPersonalized();

}  // namespace NativeBridge
