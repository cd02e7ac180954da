/*
 * Turns script text into a list of checked commands and a list of error messages, one line at a
 * time. readScript trims a line, splits it into words, takes the first as the command and checks
 * the number and form of the rest with the small parsers above it. A line that fails a check adds
 * an error and no command, so code that plays the list can index the arguments without testing
 * their count again. The parsers write their result only on success.
 */
#include "ScriptReader.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include "engine/Strings.h"

namespace scenario {

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

// A plain decimal: an optional minus, digits with at most one point among or around them
// ("12", "-0.5", ".25", "3."). No exponent, no hexadecimal, no sign but the minus, no inf or nan.
bool plainDecimal(const std::string& s) {
    // Only one leading minus is skipped, so "--5" fails on its second character. "-" and "." get
    // through the loop without a digit, and the return refuses them.
    size_t i = s.size() > 0 && s[0] == '-' ? 1 : 0;
    bool digits = false, point = false;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9') {
            digits = true;
        } else if (s[i] == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits;
}

// The form is checked first because strtod alone would also take "1e3", "0x10", "inf" and a
// leading plus. errno is cleared beforehand since strtod sets it on a range error and does not
// reset it on success.
bool number(const std::string& s, double& out) {
    if (!plainDecimal(s)) return false;
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (errno != 0 || !end || *end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Every argument a coordinate: tap X Y, drag X Y X Y.
bool coordinates(const std::vector<std::string>& w, std::vector<double>& out) {
    // Values gather in a local vector and reach out only when the whole line parses: for "tap 10
    // door" the 10 is dropped and out stays as it was.
    std::vector<double> values;
    for (size_t i = 1; i < w.size(); ++i) {
        double v = 0;
        if (!number(w[i], v)) return false;
        values.push_back(v);
    }
    out = values;
    return true;
}

bool inRange(const std::vector<double>& points) {
    for (double v : points)
        if (v < -MAX_POINT || v > MAX_POINT) return false;
    return true;
}

// Digits only, so a minus or a point is refused. Nine digits at most keep the value at 999999999
// or below, which a 32-bit int and a double both hold exactly; the runner's casts from number to
// int rely on this.
bool integer(const std::string& s, double& out) {
    if (s.empty() || s.size() > 9) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    out = std::strtol(s.c_str(), nullptr, 10);
    return true;
}

}  // namespace

Script readScript(const std::string& text) {
    Script script;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are skipped, so a message names the line as an
        // editor shows it.
        ++lineNo;
        // A byte-order mark that an editor put at the start of the file is not part of line 1.
        if (lineNo == 1 && raw.rfind(kByteOrderMark, 0) == 0) raw.erase(0, sizeof kByteOrderMark - 1);
        std::string line = engine::trimBlanks(raw);
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> w = words(line);
        // Other blanks (form feed, vertical tab) leave no word at all.
        if (w.empty()) continue;
        Command c;
        c.line = lineNo;
        c.name = w[0];
        auto fail = [&](const std::string& why) {
            script.errors.push_back("line " + std::to_string(lineNo) + ": " + why + ": " + line);
        };
        const std::string& cmd = w[0];
        size_t n = w.size() - 1;
        if (cmd == "back" || cmd == "left" || cmd == "right" || cmd == "background" ||
            cmd == "foreground" || cmd == "restart" || cmd == "win" || cmd == "phone" || cmd == "store") {
            if (n != 0) { fail("no argument expected"); continue; }
        } else if (cmd == "wait") {
            if (n != 1 || !number(w[1], c.number) || c.number < 0 || c.number > MAX_WAIT_SECONDS) {
                fail("wait takes seconds from 0 to 3600");
                continue;
            }
            c.args = {w[1]};
        } else if (cmd == "tap" || cmd == "drag") {
            const size_t paths = cmd == "tap" ? 1 : 2;
            // Count and parse together choose the form. "tap 3 4" is a tap at points; "tap 5" has
            // a single word, so 5 is a path and points stays empty; "tap a b" fails the parse,
            // then the path count, and is refused.
            if (n == 2 * paths && coordinates(w, c.points)) {
                if (!inRange(c.points)) { fail(cmd + " points lie too far off the canvas"); continue; }
            } else if (n != paths) {
                fail(cmd == "tap" ? "tap takes one path or X Y" : "drag takes two paths or X Y X Y");
                continue;
            }
            c.args.assign(w.begin() + 1, w.end());
        } else if (cmd == "select") {
            if (n != 1 || !integer(w[1], c.number)) { fail("select takes an item number"); continue; }
            c.args = {w[1]};
        } else if (cmd == "give" || cmd == "spend") {
            if (n != 1 || !integer(w[1], c.number)) { fail(cmd + " takes an item number"); continue; }
            c.args = {w[1]};
        } else if (cmd == "complete") {
            if (n != 1 || !integer(w[1], c.number)) { fail("complete takes a condition number"); continue; }
            c.args = {w[1]};
        } else if (cmd == "use") {
            if (n != 2 || !integer(w[1], c.number)) { fail("use takes an item number and a path"); continue; }
            c.args = {w[1], w[2]};
        } else if (cmd == "screenshot") {
            if (n != 1) { fail("screenshot takes one file name"); continue; }
            c.args = {w[1]};
        } else if (cmd == "arcade") {
            if (n != 1 || !integer(w[1], c.number)) { fail("arcade takes an item type"); continue; }
            c.args = {w[1]};
        } else if (cmd == "expect") {
            if (n < 1) { fail("expect what?"); continue; }
            const std::string& what = w[1];
            // The two words become one name, such as "expect item", which is the key the runner
            // looks up. The arguments therefore start at w[2].
            c.name = "expect " + what;
            if (what == "item") {
                if (n != 3 || !integer(w[2], c.number) ||
                    (w[3] != "got" && w[3] != "used" && w[3] != "none")) {
                    fail("expect item takes an item number and got, used or none");
                    continue;
                }
                c.args = {w[2], w[3]};
            } else if (what == "condition") {
                if (n != 3 || !integer(w[2], c.number) || (w[3] != "done" && w[3] != "open")) {
                    fail("expect condition takes a number and done or open");
                    continue;
                }
                c.args = {w[2], w[3]};
            } else if (what == "hint") {
                if (n != 2 || !integer(w[2], c.number)) { fail("expect hint takes a hint number"); continue; }
                c.args = {w[2]};
            } else if (what == "scene" || what == "view" || what == "visible" || what == "hidden" ||
                       what == "seen") {
                if (n != 2) { fail("expect " + what + " takes one argument"); continue; }
                c.args = {w[2]};
            } else {
                fail("unknown expectation");
                continue;
            }
        } else {
            fail("unknown command");
            continue;
        }
        script.commands.push_back(std::move(c));
    }
    return script;
}

// Arguments are kept as the text that was read, so "wait   0.50" comes back as "wait 0.50": the
// spacing is evened out and the number is not reformatted.
std::string describe(const Command& command) {
    std::string out = command.name;
    for (const std::string& a : command.args) out += " " + a;
    return out;
}

}  // namespace scenario
