#pragma once
// What a run asked for and did not find, told once. A missing picture, sound or search path is
// counted the first time it is met (by name, per kind); with verbose logging on (Log.h) it is also
// logged then, one line each. logSummary() sums each kind up in one line at the end of a run
// ("12 pictures missing: placeholders drawn"), so an ordinary run's log stays short while every
// name stays at hand behind --verbose. The headless driver resets the report with the engine.
#include <array>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace engine {

class ResourceReport {
public:
    enum class Kind { PICTURE, SOUND, SEARCH_PATH };

    static ResourceReport& getInstance();

    /// Counts the name for the kind; the first time, logs detail when verbose and returns true.
    bool missing(Kind kind, const std::string& name, const std::string& detail);
    size_t count(Kind kind) const;
    /// The names counted for the kind, in the order they were met.
    const std::vector<std::string>& names(Kind kind) const;
    /// The summary lines: one per kind that missed anything, none when nothing was missing.
    std::vector<std::string> summary() const;
    /// Logs each summary line.
    void logSummary() const;
    void reset();

private:
    ResourceReport() = default;
    static constexpr size_t KINDS = 3;
    std::array<std::set<std::string>, KINDS> _seen;
    std::array<std::vector<std::string>, KINDS> _names;
};

}  // namespace engine
