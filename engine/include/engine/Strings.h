// Small text helpers shared by the engine's readers of line-based files (particle files, the
// picture label table) and the desktop program's script reader.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The text without the spaces, tabs and carriage returns at either end (a line read from a file
/// written on Windows keeps its CR until then); empty when it holds nothing else.
inline std::string trimBlanks(std::string_view s) {
    const size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return "";
    const size_t e = s.find_last_not_of(" \t\r");
    return std::string(s.substr(b, e - b + 1));
}

}  // namespace engine
