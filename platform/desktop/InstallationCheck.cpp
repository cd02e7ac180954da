#include "InstallationCheck.h"

#include <cstdint>
#include <vector>
#include "Common/Constants.h"
#include "Common/CsvConstants.h"
#include "Manager/SentenceManager.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Manifest.h"

namespace {

const std::string kTables = "res/CsvData/";
const std::string kScenes = "scenes/";

// A file the start reads; a required one must be shipped, the others are checked when shipped.
struct Needed {
    std::string file;
    bool required;
};

std::vector<Needed> neededFiles() {
    std::vector<Needed> list = {
        {CsvConstants::FileName::ITEM, true},
        {CsvConstants::FileName::CONDITION, true},
        {"Sentence2.csv", true},
        {"FileName.csv", true},
    };
    for (const std::string& key : SentenceManager::LANGUAGE_KEYS)
        list.push_back({SentenceManager::hintFileNameForKey(key), key == SentenceManager::ENGLISH});
    list.push_back({Constants::SplashScene::NAME, true});
    return list;
}

// Where the game finds the shipped file of a bare name: the first search path whose folder holds
// it in the manifest, then the root; a scene file also in the "scenes" folder below them, as the
// scene loader looks. "" when the manifest places it nowhere.
std::string shippedPath(const engine::Manifest& manifest, const std::string& name) {
    const std::vector<std::string>& folders = Constants::SearchPath::LIST;
    const bool scene = name.size() > 4 && name.compare(name.size() - 4, 4, ".csb") == 0;
    std::string best;
    size_t bestRank = SIZE_MAX;
    for (const engine::Manifest::Entry* entry : manifest.named(name)) {
        const std::string path(entry->path);
        std::string folder = path.size() > name.size() ? path.substr(0, path.size() - name.size() - 1) : "";
        if (path.size() > name.size() && path[path.size() - name.size() - 1] != '/') continue;
        size_t pass = 0;
        if (scene && (folder == "scenes" || (folder.size() > 7 && folder.compare(folder.size() - 7, 7, "/scenes") == 0))) {
            pass = 1;
            folder = folder.size() > 6 ? folder.substr(0, folder.size() - 7) : "";
        }
        size_t at = folder.empty() ? folders.size() : 0;
        while (at < folders.size() && folders[at] != folder) ++at;
        if (!folder.empty() && at == folders.size()) continue;  // not where a lookup goes
        const size_t rank = pass * (folders.size() + 1) + at;
        if (rank < bestRank) {
            bestRank = rank;
            best = path;
        }
    }
    return best;
}

std::string damaged(const std::string& file, const std::string& why) {
    return "installation damaged: " + file + " cannot be read (" + why +
           "); the saved progress is left as it is";
}

}  // namespace

std::string InstallationCheck::run() {
    // One message of its own says what is wrong: the reads' log lines stay out of sight.
    engine::LogCapture quiet;
    engine::Files& files = engine::Files::getInstance();
    const engine::Manifest& manifest = files.getManifest();
    if (manifest.state() == engine::Manifest::State::NONE) return damaged(engine::Manifest::FILE_NAME, "it is missing");
    if (manifest.state() == engine::Manifest::State::DAMAGED) return damaged(engine::Manifest::FILE_NAME, manifest.why());

    const std::string root = files.getResourceRoot() + "/";
    for (const Needed& needed : neededFiles()) {
        const std::string shipped = shippedPath(manifest, needed.file);
        if (shipped.empty()) {
            if (!needed.required) continue;
            const bool scene = needed.file.size() > 4 && needed.file.compare(needed.file.size() - 4, 4, ".csb") == 0;
            return damaged((scene ? kScenes : kTables) + needed.file, "it is not among the shipped files");
        }
        const std::string why = files.checkShipped(root + shipped);
        if (why.empty()) continue;
        return damaged(shipped, why);
    }
    return "";
}
