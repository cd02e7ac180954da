/*
 * Turns the argument list into an Options record, or into one line of complaint at the first
 * argument it cannot take. Values pass through small text checkers that write their result only on
 * success, so a refused value leaves the default in place. The usage text comes from a table of
 * its own that the parsing never reads, so a new option needs both a row there and a branch in
 * parse. The language table serves the lookup of a --lang value and the list of keys for a
 * warning.
 */
#include "CommandLine.h"

#include <strings.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include "engine/Device.h"

namespace {

// A language key of the game and its device language code.
struct Language {
    const char* key;
    const char* code;
};

// languageCode searches this from the top and languageKeys prints it in this order. The codes are
// returned as they stand here, so each has to be one that the engine knows.
constexpr Language kLanguages[] = {
    {"English", "en"},    {"Japanese", "ja"},   {"Korean", "ko"},     {"Simplified", "zh_CN"},
    {"Traditional", "zh_TW"}, {"French", "fr"}, {"Italian", "it"},    {"German", "de"},
    {"Spanish", "es"},    {"Dutch", "nl"},      {"Russian", "ru"},    {"Hungarian", "hu"},
    {"Portuguese", "pt"}, {"Arabic", "ar"},     {"Norwegian", "no"},  {"Polish", "pl"},
    {"Turkish", "tr"},    {"Ukrainian", "uk"},  {"Romanian", "ro"},   {"Bulgarian", "bg"}};

// Small enough for an int, so the cast in parseNumber loses nothing.
constexpr long kMaxNumber = 100000000;

// An option, the placeholder of its value ("" for a switch) and what it does, for the usage.
struct Option {
    const char* name;
    const char* value;
    const char* help;
};

const Option kOptions[] = {
    {"-h, --help", "", "print this help and exit"},
    {"--headless", "", "run without a window (also the case when there is no display)"},
    {"--script", "FILE", "play a scenario script (in the window with a display); exit 0 when every expectation held"},
    {"--fast", "N", "a script in the window: draw only every Nth frame, without waiting for the clock"},
    {"--data-dir", "DIR", "keep the saved progress in DIR (default: $XDG_DATA_HOME/ViradiVizi/)"},
    {"--resources", "DIR", "read the game's files from DIR (default: $VV_RESOURCES, else the build's)"},
    {"--lang", "KEY", "play in a language: a key (English, Japanese, Simplified, ...) or a code (ja)"},
    {"--frames", "N", "end after N frames (headless default 600; a window runs until closed)"},
    {"--screenshot", "FILE", "write the last frame as a PNG (drawn in memory without a display)"},
    {"--verbose", "", "log every missing picture, sound and search path, not only their number (a script shows its log)"},
    {"--click", "X,Y@FRAME", "window tests: click at a window point in that frame (repeatable)"},
    {"--close-at", "FRAME", "window tests: close the window in that frame, as its user would"},
    {"--start-at", "N", "internal (a script's restart): go on with the script's command N"},
    {"--elapsed", "SECONDS", "internal (a script's restart): game time played before this process"},
};

// Accepts the text only when strtol consumes all of it and the result lies from low to kMaxNumber:
// "600" gives 600, while "12x" stops at the x and is refused. The first character is tested
// beforehand because strtol itself would skip a space and accept a sign. On false, out keeps its
// old value.
bool parseNumber(const std::string& text, long low, int& out) {
    if (text.empty() || text[0] == '-' || text[0] == '+' || text[0] == ' ') return false;
    // strtol reports overflow through errno but does not clear it on success, so a value left by
    // an earlier call would make a good number look bad.
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || !end || *end || v < low || v > kMaxNumber) return false;
    out = static_cast<int>(v);
    return true;
}

// "X,Y@FRAME": a window point in whole pixels and a frame from 1.
bool isClick(const std::string& text) {
    // For "120,45@30" the comma is at 3 and the @ at 6, so the pieces are "120", "45" and "30". A
    // second comma before the @ ends up in the middle piece, where parseNumber refuses it. The
    // numbers are dropped afterwards: this only checks the form.
    const size_t comma = text.find(','), at = text.find('@');
    if (comma == std::string::npos || at == std::string::npos || at < comma) return false;
    int x = 0, y = 0, frame = 0;
    return parseNumber(text.substr(0, comma), 0, x) && parseNumber(text.substr(comma + 1, at - comma - 1), 0, y) &&
           parseNumber(text.substr(at + 1), 1, frame);
}

// Fractions and exponents pass ("1.5", "1e3"). strtod also reads "inf" and "nan" and returns
// infinity on overflow, which is what the isfinite test keeps out.
bool parseSeconds(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (!end || *end || !std::isfinite(v) || v < 0) return false;
    out = v;
    return true;
}

}  // namespace

// Reads from left to right and stops at the first error, with the options before it already stored
// in o. A repeated option overwrites its earlier value, except --click, which adds to a list.
// --help does not end the loop, so a bad argument after it still makes the call fail.
bool CommandLine::parse(int argc, char** argv, Options& o, std::string& error) {
    const std::string help = " (game --help lists the options)";
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // The value of the option at i: false (with the error) when there is none.
        // The next argument is taken as the value unless it is an option itself ("--lang
        // --data-dir X" misses the language).
        auto value = [&](std::string& out, const char* what) {
            // Only a leading "--" marks the next argument as an option. A value such as "-5" is
            // therefore taken, and --frames then refuses it with a message that quotes it.
            if (i + 1 >= argc || std::string(argv[i + 1]).rfind("--", 0) == 0) {
                error = "game: " + a + " needs a value: " + what + help;
                return false;
            }
            // Moves the loop's own index on, so that the value is not read as an argument in the
            // next round.
            out = argv[++i];
            return true;
        };
        // Fetches the value, then checks it. A missing value keeps the error already set by the
        // inner call; a malformed one gets a message with the expected range, which what has to
        // describe in step with low.
        auto number = [&](int& out, long low, const char* what) {
            std::string v;
            if (!value(v, what)) return false;
            if (parseNumber(v, low, out)) return true;
            error = "game: " + a + " takes " + what + ", not \"" + v + "\"" + help;
            return false;
        };
        const char* frames = "a whole number of frames from 0 to 100000000";
        if (a == "-h" || a == "--help") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--script") {
            if (!value(o.script, "a script file")) return false;
        } else if (a == "--fast") {
            if (!number(o.fast, 1, "a whole number of frames from 1 to 100000000")) return false;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir, "a folder")) return false;
        } else if (a == "--resources") {
            if (!value(o.resources, "a folder")) return false;
        } else if (a == "--lang") {
            if (!value(o.lang, "a language key or code")) return false;
        } else if (a == "--frames") {
            if (!number(o.frames, 0, frames)) return false;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot, "a PNG file to write")) return false;
        } else if (a == "--click") {
            std::string v;
            if (!value(v, "X,Y@FRAME")) return false;
            if (!isClick(v)) {
                error = "game: --click takes X,Y@FRAME, not \"" + v + "\"" + help;
                return false;
            }
            // Kept as text, already checked, so whoever plays the clicks splits it again.
            o.clicks.push_back(v);
        } else if (a == "--close-at") {
            if (!number(o.closeAt, 1, "a frame number from 1 to 100000000")) return false;
        } else if (a == "--start-at") {
            if (!number(o.startAt, 0, "a command number")) return false;
        } else if (a == "--elapsed") {
            std::string v;
            if (!value(v, "seconds")) return false;
            if (!parseSeconds(v, o.elapsed)) {
                error = "game: --elapsed takes seconds, not \"" + v + "\"" + help;
                return false;
            }
        } else if (a.size() > 1 && a[0] == '-') {
            // A lone "-" does not come here: it is reported below as an unexpected argument.
            error = "game: unknown option " + a + help;
            return false;
        } else {
            error = "game: unexpected argument \"" + a + "\"" + help;
            return false;
        }
    }
    return true;
}

std::string CommandLine::usage() {
    std::string text = "usage: game [options]\n"
                       "Plays the game in a window, or headless when there is no display.\n";
    for (const Option& option : kOptions) {
        // A switch has "" as its value, whose first character is the terminating zero, so it gets
        // no space after its name.
        std::string left = std::string("  ") + option.name + (*option.value ? " " : "") + option.value;
        // Help texts start at column 24: "  --fast N" has 10 characters and gets 14 spaces. A left
        // part of 24 or more gets two spaces instead, so the two never run together.
        if (left.size() < 24) left.resize(24, ' ');
        else left += "  ";
        text += left + option.help + "\n";
    }
    return text;
}

// Keys are tried first and in any letter case, so "japanese" gives "ja". Anything else has to be a
// code the engine recognises, and is returned as typed.
std::string CommandLine::languageCode(const std::string& value) {
    for (const Language& l : kLanguages)
        if (strcasecmp(value.c_str(), l.key) == 0) return l.code;
    if (!value.empty() && engine::Device::languageFromCode(value) != engine::LanguageType::OTHER) return value;
    return "";
}

std::string CommandLine::languageKeys() {
    std::string keys;
    // The separator goes before a key, and only once something is in the list, so none is left at
    // either end.
    for (const Language& l : kLanguages) keys += (keys.empty() ? "" : ", ") + std::string(l.key);
    return keys;
}
