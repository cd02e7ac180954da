/*
 * Cuts, joins, searches and reverses byte strings and does small integer arithmetic that has to
 * stay inside the int range. The functions hold no state between calls; shuffle alone reaches
 * beyond its arguments, to the engine's random source. splitString and joinStrings undo each other
 * for a non-empty separator, and CsvData depends on that to take lines apart into cells and write
 * them back unchanged.
 */
#include "Common/Common.h"

#include <climits>
#include <cmath>
#include <utility>
#include "engine/Device.h"

namespace Tessel::Common {

std::vector<std::string> splitString(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at start again and again without start moving on, so the
    // loop below would not end.
    if (separator.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    size_t start = 0;
    for (size_t found = text.find(separator); found != std::string::npos;
         found = text.find(separator, start)) {
        pieces.emplace_back(text, start, found - start);
        start = found + separator.size();
    }
    // The rest behind the last separator counts even when empty: "a,b," split at "," gives "a",
    // "b" and "".
    pieces.emplace_back(text, start);
    return pieces;
}

std::string joinStrings(const std::vector<std::string>& list, const std::string& separator) {
    std::string joined;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) joined += separator;
        joined += list[i];
    }
    return joined;
}

std::string replaceString(const std::string& text, const std::string& search,
                          const std::string& replacement) {
    std::string result = text;
    if (search.empty()) return result;
    // The search resumes behind the inserted text, so replacing "a" by "aa" comes to an end.
    for (size_t found = result.find(search); found != std::string::npos;
         found = result.find(search, found + replacement.size())) {
        result.replace(found, search.size(), replacement);
    }
    return result;
}

std::string reversString(const std::string& text) {
    std::vector<std::string> characters;
    for (size_t pos = 0; pos < text.size();) {
        auto lead = static_cast<unsigned char>(text[pos]);
        size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        characters.emplace_back(text, pos, length);  // shortened where the text ends first
        pos += length;
    }
    std::string reversed;
    reversed.reserve(text.size());
    for (auto it = characters.rbegin(); it != characters.rend(); ++it) reversed += *it;
    return reversed;
}

std::string to_string(const std::vector<char>* list) {
    if (!list) return "";
    return std::string(list->begin(), list->end());
}

int stoi(const std::string& text) {
    size_t pos = 0;
    auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
    };
    while (pos < text.size() && isSpace(text[pos])) ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    long long value = 0;
    bool clamped = false;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        if (!clamped) {
            value = value * 10 + (text[pos] - '0');
            // Past this bound further digits are skipped, so value cannot overflow. The + 1 leaves
            // room for the size of INT_MIN: "-2147483648" passes unclamped, while "2147483648" is
            // cut to INT_MAX below.
            if (value > static_cast<long long>(INT_MAX) + 1) clamped = true;
        }
    }
    if (negative) value = -value;
    if (clamped || value > INT_MAX) return negative ? INT_MIN : INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

int round(int n) {
    float shifted = static_cast<float>(n) + 5.0f;
    // floor is needed for negative numbers: -6 gives -0.1, floored to -1 and so -10, where a plain
    // cast would give 0.
    auto tens = static_cast<long long>(std::floor(shifted / 10.0f)) * 10;
    // Near INT_MAX rounding up leaves the int range; the result is then 2147483640, the largest
    // multiple of ten that fits.
    if (tens > INT_MAX) return INT_MAX / 10 * 10;
    if (tens < INT_MIN) return INT_MIN / 10 * 10;
    return static_cast<int>(tens);
}

engine::Rect rectAdd(const engine::Rect& rect, const engine::Vec2& offset) {
    return engine::Rect(rect.origin + offset, rect.size);
}

bool isEmptyString(const std::string& text) {
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') return false;
    }
    return true;
}

void shuffle(std::vector<int>& list) {
    const size_t n = list.size();
    // One number is drawn per element, so the list's length decides how far the random sequence
    // advances. An empty list skips the loop, and with it the division by n.
    for (size_t i = 0; i < n; ++i) {
        auto r = static_cast<unsigned long>(engine::Random::lrand48());
        std::swap(list[i], list[r % n]);
    }
}

}  // namespace Tessel::Common
