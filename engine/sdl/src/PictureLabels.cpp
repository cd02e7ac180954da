/*
 * Turns a comma-separated table into labels and finds them again by a picture's file name and a
 * node's name. Reading goes from load to parse, where a bad row is logged and dropped while the
 * rest of the table stands, but a wrong header gives an empty table. A lookup prefers the row for
 * the exact node and falls back to the picture's row with an empty node cell.
 */
#include "engine/sdl/PictureLabels.h"

#include <vector>
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Strings.h"

namespace engine::sdl {

namespace {

const char* const kHeader = "picture,node,word,kind";

// Empty cells are kept, so "a.png,,,bar" gives four cells, two of them empty. There is no quoting:
// a comma inside a word makes an extra cell, and parse then drops the row for its cell count.
std::vector<std::string> cells(const std::string& line) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t comma = line.find(',', start);
        out.push_back(trimBlanks(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

std::string baseName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The separator byte keeps the two parts apart; without it "ab" with "c" and "a" with "bc" would
// share a key.
std::string key(const std::string& picture, const std::string& node) { return picture + '\x1f' + node; }

}  // namespace

const char* PictureLabels::kindName(Kind kind) {
    switch (kind) {
        case Kind::OBJECT: return "object";
        case Kind::BACKGROUND: return "background";
        case Kind::BAR: return "bar";
        case Kind::FRAME: return "frame";
        case Kind::STATE: return "state";
        case Kind::BLANK: return "blank";
    }
    return "object";
}

// Leaves out untouched when no kind matches. The match is exact, including case.
bool PictureLabels::kindOf(const std::string& text, Kind& out) {
    for (Kind k : {Kind::OBJECT, Kind::BACKGROUND, Kind::BAR, Kind::FRAME, Kind::STATE, Kind::BLANK}) {
        if (text == kindName(k)) {
            out = k;
            return true;
        }
    }
    return false;
}

PictureLabels PictureLabels::parse(const std::string& text, const std::string& source) {
    PictureLabels table;
    size_t start = 0, number = 0;
    bool header = false;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        start = end == std::string::npos ? text.size() : end + 1;
        ++number;
        // A UTF-8 byte order mark would otherwise stick to the first line and make the header
        // comparison fail.
        if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        std::string bare = trimBlanks(line);
        // Blank lines and # lines may also stand above the header; they still count in the logged
        // line numbers.
        if (bare.empty() || bare[0] == '#') continue;
        if (!header) {
            if (bare != kHeader) {
                log("%s line %zu: the header is not \"%s\"; no picture is labelled from it", source.c_str(), number,
                    kHeader);
                return PictureLabels();
            }
            header = true;
            continue;
        }
        std::vector<std::string> c = cells(bare);
        auto skip = [&](const std::string& why) {
            log("%s line %zu: %s; the row is left out", source.c_str(), number, why.c_str());
        };
        if (c.size() != 4) {
            skip("a row has 4 cells, not " + std::to_string(c.size()));
            continue;
        }
        Label label;
        if (c[0].empty()) {
            skip("no picture");
            continue;
        }
        if (!kindOf(c[3], label.kind)) {
            skip("unknown kind \"" + c[3] + "\"");
            continue;
        }
        label.word = c[2];
        // The other kinds may leave the word empty.
        if (label.kind == Kind::OBJECT && label.word.empty()) {
            skip("an object has a word");
            continue;
        }
        // emplace does not overwrite, so the first row for a picture and node wins.
        if (!table._rows.emplace(key(c[0], c[1]), label).second) {
            skip("a second row for " + c[0] + (c[1].empty() ? "" : " (node " + c[1] + ")"));
            continue;
        }
    }
    if (!header) log("%s: no header \"%s\"; no picture is labelled from it", source.c_str(), kHeader);
    if (!table._rows.empty()) table._source = source;
    return table;
}

PictureLabels PictureLabels::load(const std::string& file) {
    std::optional<std::string> text = Files::getInstance().getContents(file);
    if (!text) {
        log("sdl: no picture labels (%s cannot be read); placeholders show their nodes' names", file.c_str());
        return PictureLabels();
    }
    return parse(*text, file);
}

// The result points into this table, so it must not outlive it. Only the picture argument loses
// its folders: "ui/a.png" looks for "a.png", so a row whose picture cell contains a slash is never
// found.
const PictureLabels::Label* PictureLabels::find(const std::string& picture, const std::string& node) const {
    if (_rows.empty()) return nullptr;
    const std::string name = baseName(picture);
    if (!node.empty()) {
        if (auto it = _rows.find(key(name, node)); it != _rows.end()) return &it->second;
    }
    auto it = _rows.find(key(name, ""));
    return it == _rows.end() ? nullptr : &it->second;
}

}  // namespace engine::sdl
