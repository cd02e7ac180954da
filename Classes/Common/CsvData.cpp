#include "Common/CsvData.h"

#include <algorithm>
#include "Common/Common.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace {

const std::string kBom = "\xEF\xBB\xBF";

// The file's lines: a leading byte-order mark and one final empty line dropped, carriage returns
// removed and backslash-n turned into a line feed.
std::vector<std::string> splitLines(const std::string& bytes) {
    size_t start = bytes.compare(0, kBom.size(), kBom) == 0 ? kBom.size() : 0;
    std::vector<std::string> lines;
    lines.reserve(std::count(bytes.begin() + static_cast<std::ptrdiff_t>(start), bytes.end(), '\n') + 1);
    size_t pos = start;
    while (true) {
        size_t end = bytes.find('\n', pos);
        std::string line = bytes.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        if (line.find('\r') != std::string::npos) line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
        if (line.find("\\n") != std::string::npos) line = Tessel::Common::replaceString(line, "\\n", "\n");
        lines.push_back(std::move(line));
        if (end == std::string::npos) break;
        pos = end + 1;
    }
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    return lines;
}

}  // namespace

CsvData* CsvData::create(const std::string& fileName) {
    auto* table = new CsvData();
    if (table->init(fileName)) return table;
    table->release();
    return nullptr;
}

CsvData::~CsvData() = default;

bool CsvData::isValidFileName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find("..") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

bool CsvData::init(const std::string& name) {
    if (!engine::Node::init()) return false;
    fileName = name;
    const std::vector<std::string> lines = readData(name);
    if (lines.empty()) return false;
    setCsvData(lines);
    // Read from the saved copy in the form save() writes: nothing to write until it changes.
    if (readFromSaved && readText == makeCsvText()) {
        savedText = std::move(readText);
        savedKnown = true;
        editsAtSave = edits;
    }
    readText.clear();
    readFromSaved = false;
    return true;
}

std::vector<std::string> CsvData::readData(const std::string& name) {
    if (!isValidFileName(name)) {
        // Printable even when the name holds a zero byte.
        engine::log("CsvData: refused the table file name \"%s\" (a bare file name is needed)",
                    name.c_str());
        return {};
    }
    engine::Files& files = engine::Files::getInstance();
    readFromSaved = false;

    std::vector<std::string> defaults;
    bool defaultsRead = false;
    auto readDefaults = [&] {
        if (defaultsRead) return;
        defaultsRead = true;
        std::string path = files.fullPathForFilename(name);
        std::optional<std::string> bytes;
        if (!path.empty()) bytes = files.getContents(path);
        defaults = splitLines(bytes ? *bytes : std::string());
    };

    const std::string savedPath = files.getWritablePath() + name;
    if (files.isFileExist(savedPath)) {
        std::optional<std::string> bytes = files.getContents(savedPath);
        const char* problem = nullptr;
        std::vector<std::string> saved;
        if (!bytes || bytes->empty()) {
            problem = "it is empty";
        } else {
            saved = splitLines(*bytes);
            readDefaults();
            bool haveDefaults = !(defaults.size() == 1 && defaults[0].empty());
            if (saved.size() == 1 && saved[0].empty())
                problem = "it is empty";
            else if (haveDefaults && saved[0] != defaults[0])
                problem = "its header differs from the default copy";
            else if (haveDefaults && saved.size() < defaults.size())
                problem = "it has fewer rows than the default copy";
        }
        if (!problem) {
            readText = std::move(*bytes);
            readFromSaved = true;
            engine::log("%s:保存済みデータ(Dataにあるやつ変えても変わんないよ!!)", name.c_str());
            return saved;
        }
        const std::string aside = savedPath + ".bad";
        bool moved = files.renameFile(savedPath, aside);
        engine::log("CsvData: the saved copy of %s does not fit the table (%s); %s %s, reading the "
                    "default copy",
                    name.c_str(), problem, moved ? "set aside as" : "could not set it aside as",
                    aside.c_str());
    }
    readDefaults();
    engine::log("%s:デフォルトデータ", name.c_str());
    return defaults;
}

void CsvData::setCsvData(const std::vector<std::string>& newLines) {
    if (newLines.empty()) return;
    changed();
    keys = subCsvLine(newLines[0]);
    rows.reserve(rows.size() + newLines.size() - 1);
    size_t shortRows = 0;
    for (size_t i = 1; i < newLines.size(); ++i) {
        rows.push_back(subCsvLine(newLines[i]));
        if (rows.back().size() < keys.size()) ++shortRows;
    }
    if (shortRows > 0) {
        engine::log("CsvData: %s has %zu rows shorter than its header; their missing cells read as "
                    "empty",
                    fileName.c_str(), shortRows);
    }
}

std::vector<std::string> CsvData::subCsvLine(const std::string& line) {
    return Tessel::Common::splitString(line, ",");
}

std::string CsvData::makeCsvLine(const std::vector<std::string>& cells) {
    return Tessel::Common::joinStrings(cells, ",");
}

std::vector<std::string> CsvData::getNestData(const std::string& cell) {
    return Tessel::Common::splitString(cell, "|");
}

std::string CsvData::convertNestDataToString(const std::vector<std::string>& list) {
    return Tessel::Common::joinStrings(list, "|");
}

CsvData::ValueMap CsvData::setKeyValue(const std::vector<std::string>& names,
                                       const std::vector<std::string>& cells) {
    ValueMap map;
    for (size_t i = 0; i < names.size(); ++i) {
        map.emplace(names[i], i < cells.size() ? cells[i] : std::string());
    }
    return map;
}

std::vector<std::string> CsvData::getKeys() { return keys; }

int CsvData::getCount() { return static_cast<int>(rows.size()); }

int CsvData::checkColumnNumber(const std::string& column) {
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == column) return static_cast<int>(i);
    }
    engine::log("key = %s", column.c_str());
    engine::assertFailed("key is not found", __FILE__, __LINE__);
    return -1;
}

int CsvData::getIndexByID(const std::string& id) {
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].empty() && rows[i][0] == id) return static_cast<int>(i);
    }
    return -1;
}

int CsvData::getIndexByIDLogged(const std::string& id) {
    int index = getIndexByID(id);
    if (index < 0) {
        engine::log("%s", ("該当のIDが存在しません\ngetByID:" + id).c_str());
        engine::log("%s", ("file :" + fileName).c_str());
    }
    return index;
}

CsvData::ValueMap CsvData::getByID(const std::string& id) {
    int index = getIndexByIDLogged(id);
    if (index < 0) return {};
    return setKeyValue(keys, rows[static_cast<size_t>(index)]);
}

std::string CsvData::getValue(const std::string& id, const std::string& column) {
    // One cell: found in place, without building the map of the whole row.
    int index = getIndexByIDLogged(id);
    if (index < 0) return "";
    const std::vector<std::string>& row = rows[static_cast<size_t>(index)];
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == column) return i < row.size() ? row[i] : std::string();
    }
    return "";
}

int CsvData::getValueCount(const std::string& id, const std::string& column) {
    return static_cast<int>(getValue(id, column).size());
}

std::vector<CsvData::ValueMap> CsvData::getValues(const std::string& column,
                                                  const std::string& value) {
    std::vector<ValueMap> found;
    int index = checkColumnNumber(column);
    if (index < 0) return found;
    const auto cell = static_cast<size_t>(index);
    for (const auto& row : rows) {
        const std::string& text = cell < row.size() ? row[cell] : std::string();
        if (text == value) found.push_back(setKeyValue(keys, row));
    }
    return found;
}

std::vector<CsvData::ValueMap> CsvData::getValues(const std::string& column, int value) {
    return getValues(column, Tessel::Common::to_string(value));
}

std::vector<std::string> CsvData::getValues(const std::string& column) {
    std::vector<std::string> cells;
    int index = checkColumnNumber(column);
    if (index < 0) return cells;
    const auto cell = static_cast<size_t>(index);
    cells.reserve(rows.size());
    for (const auto& row : rows) cells.push_back(cell < row.size() ? row[cell] : std::string());
    return cells;
}

std::vector<CsvData::ValueMap> CsvData::getAllValues() {
    std::vector<ValueMap> all;
    all.reserve(rows.size());
    for (const auto& row : rows) all.push_back(setKeyValue(keys, row));
    return all;
}

CsvData::ValueMap CsvData::getLastValue() {
    if (rows.empty()) return {};
    return setKeyValue(keys, rows.back());
}

void CsvData::addValue(const std::vector<std::string>& row) {
    rows.push_back(row);
    changed();
}

void CsvData::setValue(const std::string& id, const std::vector<std::string>& row) {
    int index = getIndexByID(id);
    if (index < 0) return;
    rows[static_cast<size_t>(index)] = row;
    changed();
}

void CsvData::setValue(const std::string& id, const std::string& column, const std::string& value) {
    int index = getIndexByID(id);
    if (index < 0) {
        engine::assertFailed(("not found ID =" + id).c_str(), __FILE__, __LINE__);
        return;
    }
    int cell = checkColumnNumber(column);
    if (cell < 0) return;
    std::vector<std::string> row = rows[static_cast<size_t>(index)];
    if (row.size() <= static_cast<size_t>(cell)) row.resize(static_cast<size_t>(cell) + 1);
    row[static_cast<size_t>(cell)] = value;
    setValue(id, row);
}

void CsvData::setValue(const std::string& id, const std::string& column, int value) {
    setValue(id, column, Tessel::Common::to_string(value));
}

void CsvData::removeValue(const std::string& id) {
    int index = getIndexByID(id);
    if (index < 0) return;
    rows.erase(rows.begin() + index);
    changed();
}

void CsvData::removeValue(const std::string& column, const std::string& value) {
    std::vector<ValueMap> matches = getValues(column, value);
    if (matches.empty() || keys.empty()) return;
    for (const ValueMap& match : matches) {
        auto id = match.find(keys[0]);
        if (id != match.end()) removeValue(id->second);
    }
}

void CsvData::removeValue(const std::string& column, int value) {
    removeValue(column, Tessel::Common::to_string(value));
}

void CsvData::resetValue() {
    rows.clear();
    changed();
}

std::string CsvData::makeCsvText() {
    std::string content;
    auto append = [&content](const std::string& line) {
        if (line.find('\n') == std::string::npos) {
            content += line;
        } else {
            content += Tessel::Common::replaceString(line, "\n", "\\n");
        }
    };
    append(makeCsvLine(keys));
    for (const auto& row : rows) {
        content += '\n';
        append(makeCsvLine(row));
    }
    return content;
}

bool CsvData::saveChanges() {
    if (savedKnown && edits == editsAtSave) return true;
    std::string content = makeCsvText();
    if (savedKnown && content == savedText) {
        editsAtSave = edits;  // edited back to what the saved copy holds
        return true;
    }
    return write(std::move(content));
}

bool CsvData::save() { return write(makeCsvText()); }

bool CsvData::write(std::string content) {
    if (keys.empty() || (keys.size() == 1 && keys[0].empty())) {
        engine::log("CsvData: %s has no header (nothing was read); not saved", fileName.c_str());
        return false;
    }
    engine::Files& files = engine::Files::getInstance();
    const std::string path = files.getWritablePath() + fileName;
    if (!files.writeAtomic(path, content)) {
        engine::log("CsvData: could not save %s (the previous saved copy is kept)", fileName.c_str());
        return false;
    }
    savedText = std::move(content);
    savedKnown = true;
    editsAtSave = edits;
    return true;
}

void CsvData::output() {
    engine::log("%s", fileName.c_str());
    engine::log("%s", makeCsvLine(keys).c_str());
    for (const auto& row : rows) engine::log("%s", makeCsvLine(row).c_str());
}
