#pragma once
// Device facts: the language, a native message box, and the seedable random source.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

enum class LanguageType {
    ENGLISH, CHINESE, FRENCH, ITALIAN, GERMAN, SPANISH, DUTCH, RUSSIAN, KOREAN, JAPANESE,
    HUNGARIAN, PORTUGUESE, ARABIC, NORWEGIAN, POLISH, TURKISH, UKRAINIAN, ROMANIAN, BULGARIAN,
    OTHER
};

class Device {
public:
    /// The override when set (--lang), else LC_ALL, LC_MESSAGES, LANG, LANGUAGE in that order
    /// ("ja_JP.UTF-8" is Japanese); English when nothing is set, OTHER for unknown codes.
    static LanguageType getCurrentLanguage();
    /// ISO 639-1 code of the current language ("en", "ja", ...; "" for OTHER).
    static std::string getCurrentLanguageCode();
    /// Accepts an ISO code ("ja", "zh_TW") or "" to clear.
    static void setLanguageOverride(const std::string& code);
    static LanguageType languageFromCode(const std::string& code);

    /// Shows a native message box (desktop: the log, or a window box when a backend is set).
    static void messageBox(const std::string& message, const std::string& title);
    static void setMessageBoxHandler(std::function<void(const std::string&, const std::string&)> h);
};

/// The random source behind every random draw of the game; deterministic after seed().
class Random {
public:
    static void seed(uint64_t seed);
    /// Uniform 32-bit unsigned.
    static uint32_t next();
    /// Non-negative 31-bit, as lrand48 gives.
    static long lrand48();
    /// Uniform 32-bit unsigned, as arc4random gives.
    static uint32_t arc4random();
};

}  // namespace engine
