#pragma once
// Readable names for the cases of a parametrised test ("centred anchor" -> "centred_anchor"), so
// that ctest lists each case by what it tries rather than by the bytes of its parameter. Test
// names hold letters, digits and "_" only: any other run of characters becomes one "_".
#include <gtest/gtest.h>
#include <cctype>
#include <sstream>
#include <string>

namespace testnames {

inline std::string readable(const std::string& text) {
    std::string name;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name.empty() ? std::string("case") : name;
}

/// The words joined by spaces, then made readable: words("rate", 2, "frame", 30) -> "rate_2_frame_30".
template <typename... Parts>
std::string words(const Parts&... parts) {
    std::ostringstream out;
    ((out << parts << ' '), ...);
    return readable(out.str());
}

/// A name generator for INSTANTIATE_TEST_SUITE_P that names each case by describe(param).
template <typename Describe>
auto by(Describe describe) {
    return [describe](const auto& info) { return readable(describe(info.param)); };
}

}  // namespace testnames
