#pragma once
// Stateless helpers on strings, numbers and small geometric values, shared by every screen.
// Strings are UTF-8 byte strings; lengths and positions count bytes.
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>
#include "engine/Types.h"

namespace Tessel::Common {

/// The pieces between occurrences of separator (matched as a whole string, left to right, not
/// overlapping). Always at least one piece: occurrences + 1. The separator must not be empty.
std::vector<std::string> splitString(const std::string& text, const std::string& separator);

/// The elements in order with the separator between each two; "" for an empty list.
std::string joinStrings(const std::vector<std::string>& list, const std::string& separator);

/// Every occurrence of search replaced; text produced by a replacement is never searched again.
/// The search string must not be empty.
std::string replaceString(const std::string& text, const std::string& search,
                          const std::string& replacement);

/// The UTF-8 characters in reverse order, each character's bytes kept in order. The length of a
/// character is told by its first byte (< 0x80: 1, < 0xE0: 2, < 0xF0: 3, else 4); a character cut
/// short by the end of the text is kept as it is.
std::string reversString(const std::string& text);

/// Decimal text of a number; an enumeration is written as its underlying integer.
template <typename T>
    requires(std::is_arithmetic_v<T> || std::is_enum_v<T>)
std::string to_string(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return to_string(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> &&
                         !std::is_same_v<T, char>) {
        return std::to_string(value);
    } else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}

/// The characters of the list as one string (a zero byte is kept like any other); "" for null.
std::string to_string(const std::vector<char>* list);

/// The integer at the start of the text, as "%d" scans it: optional white space, an optional
/// sign, decimal digits; the rest is ignored ("12abc" is 12). 0 when there is no number; values
/// beyond the 32-bit range are clamped.
int stoi(const std::string& text);

/// The nearest multiple of ten, halves going up (14 -> 10, 15 -> 20, -5 -> 0, -6 -> -10).
int round(int n);

/// The rectangle moved by the vector; its size is unchanged.
engine::Rect rectAdd(const engine::Rect& rect, const engine::Vec2& offset);

/// True for the empty text and for text made only of spaces, tabs, line feeds, carriage
/// returns, vertical tabs and form feeds.
bool isEmptyString(const std::string& text);

/// Swaps element i with element (lrand48() mod n) for i from 0 to n - 1, in place, drawing from
/// the engine's seedable random source.
void shuffle(std::vector<int>& list);

}  // namespace Tessel::Common
