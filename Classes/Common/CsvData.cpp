/*
 * Keeps one comma-separated table in memory, the header in keys and the other lines in rows, and
 * finds rows by the id in their first cell. Loading prefers text still waiting in the SaveWriter,
 * then the saved copy on disk if it passes the size, encoding and shape checks, then the default
 * copy. Edits change the rows and call changed(). saveChanges compares the edits counter, and then
 * the whole text, with the state last read or handed over, so that an unchanged table is not
 * written again. Reading and writing must stay exact inverses for that comparison to work.
 */
#include "Common/CsvData.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include "Common/Common.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SaveWriter.h"

namespace {

// Left in place, the mark would become part of the first column's name.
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
        // Done after the cut at real line feeds, so a cell can hold a line break without ending
        // its row. makeCsvText turns it back.
        if (line.find("\\n") != std::string::npos) line = Tessel::Common::replaceString(line, "\\n", "\n");
        lines.push_back(std::move(line));
        if (end == std::string::npos) break;
        pos = end + 1;
    }
    // A text that ends in a line feed leaves one empty piece behind. The size test keeps the
    // single empty line of an empty text, so the result has at least one element.
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    return lines;
}

// Why the bytes are no UTF-8 text that a table holds: "" when they are. Tab, line feed and carriage
// return are the only control characters a table has.
std::string encodingProblem(const std::string& bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t n = bytes.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
                return "it holds the control byte " + std::to_string(c) + " at byte " + std::to_string(i);
            if (c == 0x7f) return "it holds the control byte 127 at byte " + std::to_string(i);
            ++i;
            continue;
        }
        size_t len = 0;
        uint32_t cp = 0;
        // 0xc0 and 0xc1 could start only overlong two-byte forms, so they fall through to the
        // refusal with the stray continuation bytes. The overlong test further down can therefore
        // leave out length 2.
        if (c >= 0xc2 && c <= 0xdf) {
            len = 2;
            cp = c & 0x1f;
        } else if (c >= 0xe0 && c <= 0xef) {
            len = 3;
            cp = c & 0x0f;
        } else if (c >= 0xf0 && c <= 0xf4) {
            len = 4;
            cp = c & 0x07;
        } else {
            return "it is not UTF-8 text (byte " + std::to_string(i) + ")";
        }
        // Must come before the loop, which reads up to len - 1 bytes ahead.
        if (i + len > n) return "it is not UTF-8 text (it ends inside a character)";
        for (size_t k = 1; k < len; ++k) {
            if ((p[i + k] & 0xc0) != 0x80) return "it is not UTF-8 text (byte " + std::to_string(i + k) + ")";
            // Each continuation byte adds six bits: e3 81 82 goes from 0x3 to 0xc1 to 0x3042.
            cp = (cp << 6) | (p[i + k] & 0x3f);
        }
        const bool overlong = (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
        // Also refuses the surrogate range and code points past the end of Unicode, which the bit
        // patterns alone would let through.
        if (overlong || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff))
            return "it is not UTF-8 text (byte " + std::to_string(i) + ")";
        i += len;
    }
    return "";
}

// Why a saved copy's lines do not fit the table whose default copy has the given lines; "" when
// they fit. Without a default copy only a header is asked for. A row keeps the shape that the
// table gives it: the cells of the default copy's row of its id (filled up to the header when one
// of its cells was set), or at least the header's for a row the default copy lacks.
std::string shapeProblem(const std::vector<std::string>& saved, const std::vector<std::string>& defaults) {
    if (saved.empty() || (saved.size() == 1 && saved[0].empty())) return "it is empty";
    const bool haveDefaults = !(defaults.size() == 1 && defaults[0].empty());
    if (!haveDefaults) return "";
    // The whole header line is compared, so adding, renaming or reordering a column in the default
    // copy makes existing saved copies unfit.
    if (saved[0] != defaults[0]) return "its header differs from the default copy";
    // Extra rows, as addValue makes them, are accepted; a copy with fewer rows than the default
    // one is not.
    if (saved.size() < defaults.size()) return "it has fewer rows than the default copy";
    const size_t header = Tessel::Common::splitString(defaults[0], ",").size();
    std::unordered_map<std::string, size_t> cellsOf;  // the first row of each id wins, as in lookups
    for (size_t i = 1; i < defaults.size(); ++i) {
        const std::vector<std::string> row = Tessel::Common::splitString(defaults[i], ",");
        cellsOf.emplace(row[0], row.size());
    }
    for (size_t i = 1; i < saved.size(); ++i) {
        const std::vector<std::string> row = Tessel::Common::splitString(saved[i], ",");
        auto base = cellsOf.find(row[0]);
        // With a header of 5 cells and a default row of 3, the saved row may have 3 to 5 cells,
        // because setValue widens a short row up to the column it sets. A row whose id the default
        // copy lacks needs at least 5 and has no upper bound.
        const size_t least = base == cellsOf.end() ? header : base->second;
        const size_t most = base == cellsOf.end() ? SIZE_MAX : std::max(base->second, header);
        if (row.size() < least || row.size() > most)
            return "row " + std::to_string(i) + " (\"" + row[0].substr(0, 40) + "\") has " +
                   std::to_string(row.size()) + " cells where the table has " + std::to_string(least);
    }
    return "";
}

}  // namespace

// Returns null when init fails, after releasing the half-built table. On success nothing is
// released here, so the caller takes over the reference from new.
CsvData* CsvData::create(const std::string& fileName) {
    auto* table = new CsvData();
    if (table->init(fileName)) return table;
    table->release();
    return nullptr;
}

CsvData::~CsvData() = default;

// The name is appended to the writable path, so it must not lead into another folder. ".." is
// refused anywhere in it, even in "a..b".
bool CsvData::isValidFileName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find("..") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

bool CsvData::init(const std::string& name) {
    if (!engine::Node::init()) return false;
    fileName = name;
    const std::vector<std::string> lines = readData(name);
    // Empty only when readData refused the name. A table without any copy arrives as one empty
    // line and loads with a single nameless column, which write() refuses to save.
    if (lines.empty()) return false;
    setCsvData(lines);
    // Read from the saved copy in the form save() writes: nothing to write until it changes.
    if (readFromSaved && readText == makeCsvText()) {
        // A byte-order mark, carriage return or final line feed in the copy makes the texts
        // differ; the next saveChanges then writes the table anew. editsAtSave is taken after
        // setCsvData because that call counts as a change too.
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
    // Reads the default copy at most once, and not at all when the writer still holds the table.
    // It fills defaults by reference, which readSavedCopy depends on.
    auto readDefaults = [&] {
        if (defaultsRead) return;
        defaultsRead = true;
        std::string path = files.fullPathForFilename(name);
        std::optional<std::string> bytes;
        if (!path.empty()) bytes = files.getContents(path);
        defaults = splitLines(bytes ? *bytes : std::string());
    };

    // What was handed over to the writer is the saved copy, whether or not it is on disk yet (a save
    // that a kill cut short too); opening the folder removes leftover temporary copies first.
    engine::SaveWriter& writer = engine::SaveWriter::getInstance();
    writer.ready();
    // Pending text is newer than the file on disk, so it has to be asked for first. It skips the
    // size, encoding and shape checks.
    if (std::optional<std::string> handed = writer.pendingContent(name)) {
        readText = std::move(*handed);
        readFromSaved = true;
        engine::log("%s:保存済みデータ(Dataにあるやつ変えても変わんないよ!!)", name.c_str());
        return splitLines(readText);
    }
    const std::string savedPath = files.getWritablePath() + name;
    if (files.isFileExist(savedPath)) {
        std::vector<std::string> saved;
        std::string problem = readSavedCopy(savedPath, readDefaults, defaults, saved);
        if (problem.empty()) {
            readFromSaved = true;
            engine::log("%s:保存済みデータ(Dataにあるやつ変えても変わんないよ!!)", name.c_str());
            return saved;
        }
        readText.clear();
        const std::string aside = savedPath + ".bad";
        // Renaming keeps the refused bytes and frees the name for the next save. If it fails,
        // loading still goes on with the default copy.
        bool moved = files.renameFile(savedPath, aside);
        engine::log("CsvData: the saved copy of %s does not fit the table (%s); %s %s, reading the "
                    "default copy",
                    name.c_str(), problem.c_str(), moved ? "set aside as" : "could not set it aside as",
                    aside.c_str());
    }
    // Reached without a usable saved copy. readFromSaved is still false, so init does not mark the
    // text as saved and the first saveChanges writes the table even if nothing was edited.
    readDefaults();
    engine::log("%s:デフォルトデータ", name.c_str());
    return defaults;
}

// Returns the reason for refusing the copy, or "" when it fits. The cheap tests come first. On a
// refusal for shape, lines is already filled, so the caller must go by the returned text.
std::string CsvData::readSavedCopy(const std::string& path, const std::function<void()>& readDefaults,
                                   const std::vector<std::string>& defaults, std::vector<std::string>& lines) {
    engine::Files& files = engine::Files::getInstance();
    // The size first: a copy past the bound is not read at all.
    const std::optional<uint64_t> size = files.fileSize(path);
    if (size && *size > SAVED_COPY_LIMIT)
        return "it is " + std::to_string(*size) + " bytes, more than a saved table can be (" +
               std::to_string(SAVED_COPY_LIMIT) + ")";
    std::optional<std::string> bytes = files.getContents(path);
    if (!bytes) return "it cannot be read";
    if (bytes->empty()) return "it is empty";
    // Repeats the bound for a file whose size could not be told or that grew before it was read.
    if (bytes->size() > SAVED_COPY_LIMIT) return "it is more than a saved table can be";
    if (std::string why = encodingProblem(*bytes); !why.empty()) return why;
    lines = splitLines(*bytes);
    // Fills the very vector that defaults refers to. It must run before shapeProblem, which reads
    // defaults[0] and would find no element there otherwise.
    readDefaults();
    if (std::string why = shapeProblem(lines, defaults); !why.empty()) return why;
    readText = std::move(*bytes);
    return "";
}

// Replaces the header but appends the rows to those already held; call resetValue first to replace
// the whole table. An empty list changes nothing.
void CsvData::setCsvData(const std::vector<std::string>& newLines) {
    if (newLines.empty()) return;
    changed();
    keys = subCsvLine(newLines[0]);
    rows.reserve(rows.size() + newLines.size() - 1);
    size_t shortRows = 0;
    for (size_t i = 1; i < newLines.size(); ++i) {
        // Short rows are kept short and the readers supply "" for the missing cells. Filling them
        // up here would change the text that makeCsvText gives back.
        rows.push_back(subCsvLine(newLines[i]));
        if (rows.back().size() < keys.size()) ++shortRows;
    }
    if (shortRows > 0) {
        engine::log("CsvData: %s has %zu rows shorter than its header; their missing cells read as "
                    "empty",
                    fileName.c_str(), shortRows);
    }
}

// An empty line gives one empty cell, so a blank line inside the file becomes a row with an empty
// id.
std::vector<std::string> CsvData::subCsvLine(const std::string& line) {
    return Tessel::Common::splitString(line, ",");
}

// Nothing is quoted, so a cell must not hold a comma: it would be read back as two cells.
std::string CsvData::makeCsvLine(const std::vector<std::string>& cells) {
    return Tessel::Common::joinStrings(cells, ",");
}

// An empty cell gives a list with one empty string, not an empty list; callers that count entries
// have to allow for it.
std::vector<std::string> CsvData::getNestData(const std::string& cell) {
    return Tessel::Common::splitString(cell, "|");
}

std::string CsvData::convertNestDataToString(const std::vector<std::string>& list) {
    return Tessel::Common::joinStrings(list, "|");
}

// Each column name gets an entry, "" where the row is too short. Cells beyond the header are left
// out.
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

// Returns -1 after the failed assertion, and the callers test for it in case execution goes on.
int CsvData::checkColumnNumber(const std::string& column) {
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == column) return static_cast<int>(i);
    }
    engine::log("key = %s", column.c_str());
    engine::assertFailed("key is not found", __FILE__, __LINE__);
    return -1;
}

// The position counts from 0 without the header. Ids are compared as text, so "01" does not find
// "1", and of several rows with one id the first is found.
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

// "" may mean an unknown id, an unknown column, a missing cell or an empty one. Unlike the
// getValues methods, an unknown column raises no assertion here.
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

// Counts the bytes of the cell, not its list entries: "1004|1005" gives 9.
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
        // The conditional makes a temporary string that the reference keeps alive for this pass. A
        // row too short for the column matches when value is "".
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
    // One entry per row, missing cells included, so entry i belongs to row i.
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

// Neither the id nor the number of cells is checked. A row with an id already present stays hidden
// behind the first one in lookups, and a new id with fewer cells than the header makes
// shapeProblem refuse the saved copy.
void CsvData::addValue(const std::vector<std::string>& row) {
    rows.push_back(row);
    changed();
}

// Replaces the whole row, its id cell included, so row[0] decides under which id it is found
// afterwards. An unknown id is ignored without a log line.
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
    // The change is made on a copy and stored by the row version of setValue, which also calls
    // changed().
    std::vector<std::string> row = rows[static_cast<size_t>(index)];
    // Setting column index 4 in a row of 3 cells widens it to 5, with "" at index 3.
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
    // The matches are copies of the rows, so removing rows in the loop does not disturb them.
    // Removal goes by id and takes the first row that has it, so this counts on unique ids.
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
    // keys stays, since write() refuses a table without a header.
    rows.clear();
    changed();
}

std::string CsvData::makeCsvText() {
    std::string content;
    auto append = [&content](const std::string& line) {
        if (line.find('\n') == std::string::npos) {
            content += line;
        } else {
            // A raw line feed inside a cell would cut the row in two at the next load.
            content += Tessel::Common::replaceString(line, "\n", "\\n");
        }
    };
    append(makeCsvLine(keys));
    for (const auto& row : rows) {
        // Put before each row rather than after it, so the text has no final line feed. The
        // comparisons in init and saveChanges depend on this form staying the same.
        content += '\n';
        append(makeCsvLine(row));
    }
    return content;
}

bool CsvData::saveChanges() {
    // The counter test avoids building the text. The writer's state is returned even though
    // nothing is handed over, so an earlier failure still shows.
    if (savedKnown && edits == editsAtSave) return !engine::SaveWriter::getInstance().isFailing();
    std::string content = makeCsvText();
    // Setting a cell from "0" to "1" and back moves the counter but leaves the text equal, so
    // nothing is written.
    if (savedKnown && content == savedText) {
        editsAtSave = edits;  // edited back to what the saved copy holds
        return !engine::SaveWriter::getInstance().isFailing();
    }
    return write(std::move(content));
}

// Hands the table over even when nothing has changed.
bool CsvData::save() { return write(makeCsvText()); }

bool CsvData::write(std::string content) {
    // This is the state of a table for which no copy was found; saving it would leave an empty
    // saved copy.
    if (keys.empty() || (keys.size() == 1 && keys[0].empty())) {
        engine::log("CsvData: %s has no header (nothing was read); not saved", fileName.c_str());
        return false;
    }
    engine::SaveWriter& writer = engine::SaveWriter::getInstance();
    writer.writeFile(fileName, content);
    // Moved only after writeFile has been given the text. From here on the handed-over text counts
    // as the saved copy; the returned value tells whether the writer is failing, not that the file
    // is on disk.
    savedText = std::move(content);
    savedKnown = true;
    editsAtSave = edits;
    return !writer.isFailing();
}

void CsvData::output() {
    engine::log("%s", fileName.c_str());
    engine::log("%s", makeCsvLine(keys).c_str());
    // The cells go in as arguments of "%s", so a percent sign in them is not read as a format.
    // Line feeds inside cells are printed as they are.
    for (const auto& row : rows) engine::log("%s", makeCsvLine(row).c_str());
}
