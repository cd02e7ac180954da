#include "InstallationCheck.h"

#include <algorithm>
#include <optional>
#include <set>
#include <vector>
#include "Common/Constants.h"
#include "Common/CsvConstants.h"
#include "Manager/SentenceManager.h"
#include "Screen/ObjectLayer.h"
#include "Screen/SceneLoader.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/ResourceReport.h"
#include "engine/SceneFile.h"

namespace {

namespace Keys = CsvConstants::Keys;

const std::string kTables = "res/CsvData/";
const std::string kScenes = "scenes/";

// A table and the columns the game reads from it (besides "id", always the first).
struct Table {
    std::string file;
    std::vector<std::string> columns;
    bool required;
};

std::vector<Table> tables() {
    std::vector<Table> list = {
        {CsvConstants::FileName::ITEM, {Keys::Item::IS_GET, Keys::Item::IS_USE}, true},
        {CsvConstants::FileName::CONDITION, {Keys::Condition::IS_COMPLATE}, true},
        {"Sentence2.csv", {SentenceManager::ENGLISH}, true},
        {"FileName.csv", {Keys::Sentence::FILENAME}, true},
    };
    for (const std::string& key : SentenceManager::LANGUAGE_KEYS) {
        list.push_back({SentenceManager::hintFileNameForKey(key),
                        {Keys::Hint::TEXT, Keys::Hint::CONDITION_ID, Keys::Hint::CONDITION_KEY, Keys::Hint::IS_OPEN},
                        key == SentenceManager::ENGLISH});
    }
    return list;
}

std::vector<std::string> sceneFiles() {
    std::vector<std::string> files;
    std::set<std::string> seen;
    auto add = [&](const std::string& file) {
        if (!file.empty() && seen.insert(file).second) files.push_back(file);
    };
    for (const SceneLoader::Contract& c : SceneLoader::contracts()) add(c.file);
    for (const ObjectLayer::ViewClass& v : ObjectLayer::viewClasses()) add(v.file);
    return files;
}

// Valid UTF-8 without control characters other than tab, line feed and carriage return.
bool isText(const std::string& bytes) {
    for (size_t i = 0; i < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 0x80) {
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
            ++i;
            continue;
        }
        const int extra = (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xe ? 2 : (c >> 3) == 0x1e ? 3 : -1;
        if (extra < 0 || c == 0xc0 || c == 0xc1 || c > 0xf4) return false;
        if (i + static_cast<size_t>(extra) >= bytes.size()) return false;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xc0) != 0x80) return false;
        i += static_cast<size_t>(extra) + 1;
    }
    return true;
}

std::vector<std::string> split(const std::string& line, char separator) {
    std::vector<std::string> cells;
    size_t start = 0;
    while (true) {
        size_t end = line.find(separator, start);
        cells.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return cells;
        start = end + 1;
    }
}

// Why the bytes are not the table, or "".
std::string tableProblem(const std::string& bytes, const Table& table) {
    if (bytes.empty()) return "it is empty";
    if (!isText(bytes)) return "it is not UTF-8 text";
    // Only the header line is taken apart; of the rest it is enough that a row follows it. A line
    // of carriage returns alone is empty.
    const size_t start = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    if (bytes.find_first_not_of("\r\n", start) == std::string::npos) return "it is empty";
    const size_t headerEnd = bytes.find('\n', start);
    std::string first = bytes.substr(start, headerEnd == std::string::npos ? std::string::npos : headerEnd - start);
    first.erase(std::remove(first.begin(), first.end(), '\r'), first.end());
    const std::vector<std::string> header = split(first, ',');
    if (header[0] != Keys::ID) return "its header does not start with the column " + Keys::ID;
    for (const std::string& column : table.columns)
        if (std::find(header.begin(), header.end(), column) == header.end())
            return "its header lacks the column " + column;
    if (headerEnd == std::string::npos || bytes.find_first_not_of("\r\n", headerEnd) == std::string::npos)
        return "it has no rows";
    return "";
}

// The path as the message shows it: under the resource root without the root.
std::string shown(const std::string& path, const std::string& root) {
    const std::string prefix = root.empty() || root.back() == '/' ? root : root + "/";
    return !prefix.empty() && path.compare(0, prefix.size(), prefix) == 0 ? path.substr(prefix.size()) : path;
}

std::string damaged(const std::string& file, const std::string& why) {
    return "installation damaged: " + file + " cannot be read (" + why +
           "); the saved progress is left as it is";
}

}  // namespace

std::string InstallationCheck::run() {
    // One message of its own says what is wrong: the lookups' log lines stay out of sight.
    engine::LogCapture quiet;
    const bool verbose = engine::isVerbose();
    engine::setVerbose(false);
    engine::Files& files = engine::Files::getInstance();
    const std::string root = files.getResourceRoot();
    files.clearSearchPaths();
    for (const std::string& path : Constants::SearchPath::LIST) files.addSearchPath(path);

    // The contents of a shipped file, or nullopt with the reason.
    auto read = [&](const std::string& path, std::string& why) -> std::optional<std::string> {
        std::optional<std::string> bytes = files.getContents(path);
        if (bytes) return bytes;
        // Files logged why ("Files: cannot read PATH: Permission denied"): the last part says it.
        const std::string logged = quiet.lines().empty() ? "" : quiet.lines().back();
        const size_t colon = logged.rfind(": ");
        why = colon == std::string::npos ? "it cannot be opened" : logged.substr(colon + 2);
        return bytes;
    };

    std::string message;
    for (const Table& table : tables()) {
        const std::string path = files.resolvePath(table.file);
        if (path.empty()) {
            if (table.required) message = damaged(kTables + table.file, "it is missing");
        } else {
            std::string why;
            std::optional<std::string> bytes = read(path, why);
            if (bytes) why = tableProblem(*bytes, table);
            if (!why.empty()) message = damaged(shown(path, root), why);
        }
        if (!message.empty()) break;
    }
    for (const std::string& scene : message.empty() ? sceneFiles() : std::vector<std::string>()) {
        std::string path = files.resolvePath(scene);
        if (path.empty()) path = files.resolvePath(kScenes + scene);
        if (path.empty()) {
            message = damaged(kScenes + scene, "it is missing");
            break;
        }
        std::string why;
        std::optional<std::string> bytes = read(path, why);
        if (bytes && !engine::SceneFile::isSceneData(*bytes, scene)) why = "it is not a scene file";
        if (!why.empty()) {
            message = damaged(shown(path, root), why);
            break;
        }
    }

    // Nothing the check looked at stays: it builds no node and loads no picture (a scene file is
    // only verified), and the misses it met are forgotten.
    files.clearSearchPaths();
    engine::setVerbose(verbose);
    engine::ResourceReport::getInstance().reset();
    return message;
}
