/*
 * Gives the program its language, a message box and random numbers without asking more of the
 * platform than environment variables. A locale string is cut down to its language part and looked
 * up in one table, which also serves the way back from type to code. The override, the handler and
 * the random state live in function-local statics, so they are shared by the whole process.
 */
#include "engine/Device.h"

#include <cctype>
#include <cstdlib>
#include <utility>

#include "engine/Log.h"

namespace engine {

namespace {

std::string& languageOverride() {
    static std::string code;
    return code;
}

std::function<void(const std::string&, const std::string&)>& messageBoxHandler() {
    static std::function<void(const std::string&, const std::string&)> handler;
    return handler;
}

// The language part of a locale name: "zh_TW.UTF-8" -> "zh", "fr:en" -> "fr".
std::string languagePart(const std::string& code) {
    std::string out;
    for (char c : code) {
        if (c == '_' || c == '-' || c == '.' || c == '@' || c == ':') break;
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string environmentLocale() {
    // The first variable that is set and not empty wins; an empty one counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
        const char* v = std::getenv(name);
        if (v && *v) return v;
    }
    return "";
}

struct Entry {
    const char* code;
    LanguageType type;
};

// Order matters for the way back: getCurrentLanguageCode returns the first entry of a type, so
// "no" and "nn" both come back as "nb".
constexpr Entry kLanguages[] = {
    {"en", LanguageType::ENGLISH},   {"zh", LanguageType::CHINESE},    {"fr", LanguageType::FRENCH},
    {"it", LanguageType::ITALIAN},   {"de", LanguageType::GERMAN},     {"es", LanguageType::SPANISH},
    {"nl", LanguageType::DUTCH},     {"ru", LanguageType::RUSSIAN},    {"ko", LanguageType::KOREAN},
    {"ja", LanguageType::JAPANESE},  {"hu", LanguageType::HUNGARIAN},  {"pt", LanguageType::PORTUGUESE},
    {"ar", LanguageType::ARABIC},    {"nb", LanguageType::NORWEGIAN},  {"no", LanguageType::NORWEGIAN},
    {"nn", LanguageType::NORWEGIAN}, {"pl", LanguageType::POLISH},     {"tr", LanguageType::TURKISH},
    {"uk", LanguageType::UKRAINIAN}, {"ro", LanguageType::ROMANIAN},   {"bg", LanguageType::BULGARIAN},
};

// splitmix64: small, fast and fully determined by its seed.
uint64_t& randomState() {
    static uint64_t state = 0;
    return state;
}

// The state moves by a fixed odd step and only the returned copy is mixed, so the same seed
// repeats the same sequence.
uint64_t nextRandom64() {
    uint64_t z = (randomState() += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

LanguageType Device::languageFromCode(const std::string& code) {
    std::string lang = languagePart(code);
    // "C.UTF-8" is cut to "c" and gives English, as does an empty locale.
    if (lang.empty() || lang == "c" || lang == "posix") return LanguageType::ENGLISH;
    for (const Entry& e : kLanguages)
        if (lang == e.code) return e.type;
    return LanguageType::OTHER;
}

LanguageType Device::getCurrentLanguage() {
    const std::string& forced = languageOverride();
    return languageFromCode(forced.empty() ? environmentLocale() : forced);
}

std::string Device::getCurrentLanguageCode() {
    LanguageType type = getCurrentLanguage();
    for (const Entry& e : kLanguages)
        if (e.type == type) return e.code;
    // OTHER has no table entry, so an unknown language ends here with an empty code.
    return "";
}

void Device::setLanguageOverride(const std::string& code) { languageOverride() = code; }

void Device::messageBox(const std::string& message, const std::string& title) {
    if (auto& handler = messageBoxHandler()) {
        handler(message, title);
        return;
    }
    log("messageBox: %s: %s", title.c_str(), message.c_str());
}

void Device::setMessageBoxHandler(std::function<void(const std::string&, const std::string&)> h) {
    messageBoxHandler() = std::move(h);
}

void Random::seed(uint64_t seed) { randomState() = seed; }

uint32_t Random::next() { return static_cast<uint32_t>(nextRandom64() >> 32); }

// Dropping one bit of the 32 keeps the result between 0 and 2147483647, never negative.
long Random::lrand48() { return static_cast<long>(next() >> 1); }

uint32_t Random::arc4random() { return next(); }

}  // namespace engine
