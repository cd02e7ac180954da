// The content files as bytes: the format of the CSV reader, the preload list, and the committed
// tables being exactly what the generator makes from the master data.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include "content_support.h"
#include "engine/ParticleSystem.h"

using namespace content;
namespace fs = std::filesystem;

namespace {

// Checks the shipped tables in four independent tests: their raw bytes and row widths, the picture
// names of the preload list, a byte comparison with a fresh generator run, and the particle
// descriptions. The list built here serves both the format test and the comparison, so a name
// added to it has to exist as a committed table and also be written by the generator. The language
// tables in it follow kLanguageKeys.
std::vector<std::string> generatedNames() {
    std::vector<std::string> names = {"Sentence2.csv", "FileName.csv"};
    for (const auto& key : kLanguageKeys) names.push_back("Hint_" + key + ".csv");
    return names;
}

}  // namespace

TEST(ContentFiles, EveryTableKeepsTheReaderFormat) {
    // Starting from the generated names makes a missing one fail at has_value() below; a scan of
    // the folder alone would pass over it. The scan then adds the other .csv files, and the find
    // keeps a name from being checked twice.
    std::vector<std::string> names = generatedNames();
    for (const auto& entry : fs::directory_iterator(kCsvDir)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".csv" &&
            std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(name);
        }
    }
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        const auto bytes = readFile(kCsvDir + name);
        ASSERT_TRUE(bytes.has_value());
        // back() below needs at least one byte, so an empty file has to end the test here.
        ASSERT_FALSE(bytes->empty());
        EXPECT_NE(bytes->compare(0, 3, "\xEF\xBB\xBF"), 0) << "byte-order mark";
        EXPECT_NE(bytes->back(), '\n') << "final line break";
        EXPECT_EQ(bytes->find('\r'), std::string::npos) << "carriage return";
        const Table table = parseTable(*bytes);
        EXPECT_EQ(table.header.at(0), "id");
        for (size_t i = 0; i < table.rows.size(); ++i) {
            EXPECT_EQ(table.rows[i].size(), table.header.size()) << "line " << i + 2;
        }
    }
}

TEST(ContentFiles, PreloadListNamesEachPictureOnce) {
    const auto table = readTable("FileName.csv");
    ASSERT_TRUE(table.has_value());
    ASSERT_EQ(table->header, (std::vector<std::string>{"id", "fileName"}));
    ASSERT_FALSE(table->rows.empty());
    std::set<std::string> names;
    for (const auto& row : table->rows) {
        ASSERT_EQ(row.size(), 2u);
        const std::string& name = row[1];
        // insert() returns false in second when the name is already in the set, which is how a
        // duplicate shows.
        EXPECT_TRUE(names.insert(name).second) << name << " twice";
        const auto dot = name.rfind('.');
        // substr() throws when given npos, so a name without a dot must stop here. rfind takes the
        // last dot, and the extension is compared with its case: "A.b.png" passes, "A.PNG" does
        // not.
        ASSERT_NE(dot, std::string::npos) << name;
        const std::string extension = name.substr(dot);
        EXPECT_TRUE(extension == ".png" || extension == ".jpg") << name;
        EXPECT_EQ(name.find_first_of("/\\"), std::string::npos) << "bare names only: " << name;
    }
    // The inventory bar shows every item picture with " 2" before its extension.
    EXPECT_EQ(names.count("CoinGold 2.png"), 1u);
    EXPECT_EQ(names.count("DriverHandle 2.png"), 1u);
}

TEST(ContentFiles, CommittedTablesAreTheGeneratorOutput) {
    // Unique per process: other build folders may run the same check at the same time.
    const fs::path out = fs::temp_directory_path() /
                         ("vv_content_" + std::to_string(::getpid()) + "_" +
                          std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    fs::remove_all(out);
    // The paths are quoted because the shell would split them at spaces. The command needs python3
    // on the PATH; without it the status is not 0 and the test ends here.
    const std::string command = "python3 \"" + kSourceDir + "/tools/content/gen.py\" --out \"" + out.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (const auto& name : generatedNames()) {
        SCOPED_TRACE(name);
        const auto fresh = readFile((out / name).string());
        const auto committed = readFile(kCsvDir + name);
        ASSERT_TRUE(fresh.has_value()) << "the generator wrote no " << name;
        ASSERT_TRUE(committed.has_value()) << name << " is not committed";
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing both tables whole, as
        // EXPECT_EQ would.
        EXPECT_TRUE(*fresh == *committed) << "run tools/content/gen.py and commit the result";
    }
    fs::remove_all(out);
}

// Every particle description the game ships reads without falling back to the defaults, and the
// effects the code names by file are among them.
TEST(ContentFiles, ParticleDescriptionsReadCleanly) {
    const fs::path dir = fs::path(VV_SOURCE_DIR) / "Resources" / "res" / "Particle";
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        // A file that cannot be read is parsed as empty text instead of ending the loop, so the
        // remaining files are still checked.
        const std::string text = readFile(entry.path().string()).value_or("");
        engine::ParticleSystem::Description description;
        std::string error;
        EXPECT_TRUE(engine::ParticleSystem::parseDescription(text, description, error)) << error;
        EXPECT_GT(description.emissionRate, 0);
        found.push_back(name);
    }
    for (const char* used : {"indicator.plist", "alice.plist", "star.plist"})
        EXPECT_NE(std::find(found.begin(), found.end(), used), found.end()) << used;
}
