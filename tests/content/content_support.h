#pragma once
// Reading the content tables straight from the source tree, with a reader of their own: the
// checks must not lean on the game's CSV services, whose behaviour they help to pin down.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace content {

inline const std::string kSourceDir = VV_SOURCE_DIR;
inline const std::string kCsvDir = kSourceDir + "/Resources/res/CsvData/";

// The language keys of the sentence columns and hint tables, in column order.
inline const std::vector<std::string> kLanguageKeys = {
    "English", "Japanese", "Korean", "Simplified", "Traditional", "French", "Italian",
    "German",  "Spanish",  "Dutch",  "Russian",    "Hungarian",   "Portuguese", "Arabic",
    "Norwegian", "Polish", "Turkish", "Ukrainian", "Romanian",    "Bulgarian"};

inline std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const auto at = text.find(separator, start);
        if (at == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

inline std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// One table as the files lay it out: header cells and data rows of raw cells.
struct Table {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;

    int column(const std::string& name) const {
        for (size_t i = 0; i < header.size(); ++i) {
            if (header[i] == name) return static_cast<int>(i);
        }
        return -1;
    }
    const std::vector<std::string>* row(const std::string& id) const {
        for (const auto& r : rows) {
            if (!r.empty() && r[0] == id) return &r;
        }
        return nullptr;
    }
    std::set<int> ids() const {
        std::set<int> out;
        for (const auto& r : rows) out.insert(std::stoi(r.at(0)));
        return out;
    }
};

inline Table parseTable(const std::string& bytes) {
    Table table;
    const auto lines = split(bytes, '\n');
    table.header = split(lines.at(0), ',');
    for (size_t i = 1; i < lines.size(); ++i) table.rows.push_back(split(lines[i], ','));
    return table;
}

inline std::optional<Table> readTable(const std::string& name) {
    const auto bytes = readFile(kCsvDir + name);
    if (!bytes || bytes->empty()) return std::nullopt;
    return parseTable(*bytes);
}

// A cell with the table's markup undone the way the sentence service and the hint view do it
// on a device that is not Arabic: backslash-n is a line feed, "#" a comma, "%" a blank line.
inline std::string displayText(const std::string& cell) {
    std::string text = replaceAll(cell, "\\n", "\n");
    text = replaceAll(text, "#", ",");
    text = replaceAll(text, "%", "\n\n");
    return replaceAll(text, "\xEF\xBC\x85", "\n\n");
}

// The same on an Arabic device: each paragraph reversed character by character (UTF-8 sequences
// kept whole), "#" and "％" left as they are.
inline std::string arabicDisplayText(const std::string& cell) {
    const std::string text = replaceAll(cell, "\\n", "\n");
    std::string out;
    std::string::size_type start = 0;
    for (;;) {
        const auto at = text.find('%', start);
        const std::string piece = text.substr(start, at == std::string::npos ? std::string::npos : at - start);
        std::vector<std::string> characters;
        for (size_t i = 0; i < piece.size();) {
            const auto lead = static_cast<unsigned char>(piece[i]);
            const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            characters.push_back(piece.substr(i, length));
            i += length;
        }
        for (auto c = characters.rbegin(); c != characters.rend(); ++c) out += *c;
        if (at == std::string::npos) return out;
        out += "\n\n";
        start = at + 1;
    }
}

// The numbers of a displayed text in the order a reader meets them. On an Arabic device the text
// is drawn left to right after the reversal, so it is read from its right end: the runs of digits
// come right to left, each run's digits left to right.
inline std::vector<std::string> numbersAsRead(const std::string& shown, bool rightToLeft) {
    std::vector<std::string> numbers;
    std::string run;
    for (char c : shown + " ") {
        if (c >= '0' && c <= '9') {
            run += c;
        } else if (!run.empty()) {
            numbers.push_back(run);
            run.clear();
        }
    }
    if (rightToLeft) std::reverse(numbers.begin(), numbers.end());
    return numbers;
}

inline std::vector<int> parseIds(const std::string& cell) {
    std::vector<int> ids;
    if (cell == "-") return ids;
    for (const auto& part : split(cell, ',')) ids.push_back(std::stoi(part));
    return ids;
}

// One step of the story in tests/content/walkthrough.tsv: what it changes and the hint the search
// must give afterwards. op is "step" or "bonus_reset".
struct WalkStep {
    int line = 0;
    std::string op, action, hint;
    std::vector<int> got, used, done;
};

inline std::vector<WalkStep> readWalkthrough() {
    std::vector<WalkStep> steps;
    const auto bytes = readFile(kSourceDir + "/tests/content/walkthrough.tsv");
    if (!bytes) return steps;
    int number = 0;
    for (const auto& line : split(*bytes, '\n')) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        const auto cells = split(line, '\t');
        if (cells.size() != 7) {
            ADD_FAILURE() << "walkthrough.tsv:" << number << ": expected 7 cells";
            continue;
        }
        WalkStep step;
        step.line = number;
        step.op = cells[1];
        step.got = parseIds(cells[2]);
        step.used = parseIds(cells[3]);
        step.done = parseIds(cells[4]);
        step.hint = cells[5];
        step.action = cells[6];
        steps.push_back(step);
    }
    return steps;
}

// The hint master table: id, conditionId, conditionKey (and a note), in play order.
struct MasterHint {
    std::string id, conditionIds, conditionKeys;
};

inline std::vector<MasterHint> readMaster() {
    std::vector<MasterHint> hints;
    const auto bytes = readFile(kSourceDir + "/tools/content/hints_master.tsv");
    if (!bytes) return hints;
    for (const auto& line : split(*bytes, '\n')) {
        if (line.empty() || line[0] == '#') continue;
        const auto cells = split(line, '\t');
        if (cells.size() >= 3) hints.push_back({cells[0], cells[1], cells[2]});
    }
    return hints;
}

// The ids of the item and condition records that the shipped tables hold.
struct RecordIds {
    std::set<int> items, conditions;
};

inline std::optional<RecordIds> readRecordIds() {
    const auto items = readTable("Item.csv");
    const auto conditions = readTable("Condition.csv");
    if (!items || !conditions) return std::nullopt;
    return RecordIds{items->ids(), conditions->ids()};
}

// The progress of a player, as the item, condition and hint flags hold it.
struct Progress {
    std::set<int> got, used, done, openHints;

    // The clear scene's bonus reset: bonus pieces and the second-run items and conditions
    // return to their start; the tape is handed over.
    void bonusReset() {
        const auto secondRunItem = [](int id) { return id > 1100 || (id >= 1041 && id <= 1051); };
        std::erase_if(got, secondRunItem);
        std::erase_if(used, secondRunItem);
        std::erase_if(done, [](int id) { return id > 2100; });
        got.insert(1050);
    }
};

// The hint search over one hint table: the first hint none of whose entries holds, or the
// last hint when every one is behind the player. Returns "" for a table without rows.
inline std::string searchHint(const Table& hints, const Progress& p) {
    const int idColumn = hints.column("id");
    const int idsColumn = hints.column("conditionId");
    const int keysColumn = hints.column("conditionKey");
    if (hints.rows.empty() || idColumn < 0 || idsColumn < 0 || keysColumn < 0) return "";
    for (const auto& row : hints.rows) {
        const auto ids = split(row.at(idsColumn), '|');
        const auto keys = split(row.at(keysColumn), '|');
        bool closed = false;
        for (size_t i = 0; i < ids.size() && !closed; ++i) {
            const int n = std::stoi(ids[i]);
            const std::string key = i < keys.size() ? keys[i] : "";
            if (n < 2000) {
                closed = key == "isGet" ? p.got.count(n) > 0 : p.used.count(n) > 0;
            } else if (n < 3000) {
                closed = p.done.count(n) > 0;
            } else {
                closed = p.openHints.count(n) > 0;
            }
        }
        if (!closed) return row.at(idColumn);
    }
    return hints.rows.back().at(idColumn);
}

}  // namespace content
