#pragma once
// The message line of the phone's screens (its lock screen, the fake app store and the store's
// password input): texts in the player's language and the blinking error display.
#include <string>
#include "engine/Action.h"

namespace engine { class Text; }

class MessageLine {
public:
    /// The Japanese text on a Japanese device, the English one on every other.
    static const std::string& pick(const std::string& japanese, const std::string& english);
    /// Three blinks: a fade-out over 0.1 s, then a fade-in over 0.1 s, three times (1.2 s).
    static engine::FiniteTimeAction* blinkThrice();
    /// The store's wrong-entry display: input is blocked for 1.5 s; after 0.2 s the line turns
    /// red, shows "Incorrect." and blinks three times; 1.5 s after the call it turns black and
    /// shows the password prompt again. The timing runs on the line itself.
    static void showStoreError(engine::Text* line);
    /// The store's install announcement: the line turns red and says the installation starts.
    static void showStoreInstall(engine::Text* line);
};
