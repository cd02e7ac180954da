/*
 * Collects the names of missing resources by kind and turns their counts into summary lines for
 * the log. Each name counts once per kind until a reset: _seen filters repeats, while _names keeps
 * the order of arrival.
 */
#include "engine/ResourceReport.h"

#include "engine/Log.h"

namespace engine {

namespace {

size_t slot(ResourceReport::Kind kind) { return static_cast<size_t>(kind); }

// "1 picture missing" or "12 pictures missing", and what the run did instead.
std::string line(size_t n, const char* one, const char* many, const char* instead) {
    return std::to_string(n) + " " + (n == 1 ? one : many) + instead;
}

}  // namespace

ResourceReport& ResourceReport::getInstance() {
    static ResourceReport report;
    return report;
}

bool ResourceReport::missing(Kind kind, const std::string& name, const std::string& detail) {
    // A second report of the same name under the same kind ends here, neither counted nor logged.
    if (!_seen[slot(kind)].insert(name).second) return false;
    _names[slot(kind)].push_back(name);
    if (isVerbose()) logLine(detail);
    return true;
}

size_t ResourceReport::count(Kind kind) const { return _names[slot(kind)].size(); }

const std::vector<std::string>& ResourceReport::names(Kind kind) const { return _names[slot(kind)]; }

std::vector<std::string> ResourceReport::summary() const {
    std::vector<std::string> out;
    // The hint is left out in verbose mode, where missing() has already logged each detail.
    const char* hint = isVerbose() ? "" : " (--verbose lists them)";
    if (size_t n = count(Kind::SEARCH_PATH))
        out.push_back(line(n, "search path does", "search paths do", " not exist: kept, in case they appear") + hint);
    if (size_t n = count(Kind::PICTURE))
        out.push_back(line(n, "picture", "pictures", " missing: placeholders drawn") + hint);
    if (size_t n = count(Kind::SOUND)) out.push_back(line(n, "sound", "sounds", " missing: not played") + hint);
    return out;
}

void ResourceReport::logSummary() const {
    for (const std::string& l : summary()) logLine(l);
}

// Both must be cleared together: a name left in _seen would not be recorded again.
void ResourceReport::reset() {
    for (auto& s : _seen) s.clear();
    for (auto& n : _names) n.clear();
}

}  // namespace engine
