// The header of names for the numbers of items, conditions and hints: the committed copy is what
// tools/content/names.py writes from the tables, and the script refuses tables that would give a
// number no name, two numbers one name, or a row out of its place.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include "content_support.h"

using namespace content;
namespace fs = std::filesystem;

namespace {

const std::string kScript = kSourceDir + "/tools/content/names.py";
const std::string kMaster = kSourceDir + "/tools/content/hints_master.tsv";

// A folder of its own per process and case: other build folders may run the same check at once.
fs::path freshFolder(const std::string& what) {
    const fs::path folder = fs::temp_directory_path() /
                            ("vv_names_" + what + "_" + std::to_string(::getpid()) + "_" +
                             std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// Runs the script; its exit status, and what it said on the error stream.
struct ScriptRun {
    int status;
    std::string said;
};

ScriptRun runScript(const fs::path& folder, const std::string& tables, const std::string& master) {
    const fs::path said = folder / "said.txt";
    const std::string command = "python3 \"" + kScript + "\" --out \"" + (folder / "ContentIds.h").string() +
                                "\" --tables \"" + tables + "\" --master \"" + master + "\" 2>\"" +
                                said.string() + "\"";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(said.string()).value_or("")};
}

}  // namespace

TEST(ContentNames, CommittedHeaderIsTheScriptOutput) {
    const fs::path folder = freshFolder("current");
    const ScriptRun run = runScript(folder, kCsvDir, kMaster);
    ASSERT_EQ(run.status, 0) << run.said;
    const auto fresh = readFile((folder / "ContentIds.h").string());
    const auto committed = readFile(kSourceDir + "/Classes/Common/ContentIds.h");
    ASSERT_TRUE(fresh.has_value()) << "the script wrote no header";
    ASSERT_TRUE(committed.has_value()) << "Classes/Common/ContentIds.h is not committed";
    EXPECT_TRUE(*fresh == *committed) << "run tools/content/names.py and commit the result";
    fs::remove_all(folder);
}

// Each case changes the shipped tables in one way; the script stops with a message that names the
// fault and writes no header.
TEST(ContentNames, TheScriptRefusesTablesThatCannotBeNamed) {
    struct Case {
        const char* what;
        std::string table;  // the file changed
        std::string from;   // a line of it, replaced by `to`
        std::string to;
        const char* said;
    };
    const Case cases[] = {
        {"a second row described as another", "Item.csv", "1041,0,0,Hammer", "1041,0,0,Red Roller",
         "items 1040 and 1041 are both RED_ROLLER"},
        {"a row out of its place", "Item.csv", "1041,0,0,Hammer", "1042,0,0,Hammer",
         "id 1042 where row 40 must be 1041"},
        {"a used condition without a short name", "Condition.csv", "2025,0,Unused", "2025,0,Gate opened",
         "condition 2025 (Gate opened) has no name"},
        {"a short name for an unused row", "Item.csv", "1042,0,0,Ladder", "1042,0,0,Unused",
         "item 1042 is named in names.py but its row is unused"},
        {"a hint closed by an unnamed row", "hints_master.tsv", "3000\t1004\tisGet", "3000\t1060\tisGet",
         "hint 3000: entry 1060 isGet names no item or condition"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = freshFolder("refused");
        const fs::path tables = folder / "tables";
        fs::create_directories(tables);
        for (const char* name : {"Item.csv", "Condition.csv"}) fs::copy_file(kCsvDir + name, tables / name);
        fs::copy_file(kMaster, folder / "hints_master.tsv");
        const fs::path changed = c.table == "hints_master.tsv" ? folder / c.table : tables / c.table;
        std::string bytes = readFile(changed.string()).value_or("");
        const auto at = bytes.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from << " is not in " << c.table;
        bytes.replace(at, c.from.size(), c.to);
        writeFile(changed, bytes);

        const ScriptRun run = runScript(folder, tables.string(), (folder / "hints_master.tsv").string());
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.said.find(c.said), std::string::npos) << run.said;
        EXPECT_FALSE(fs::exists(folder / "ContentIds.h"));
        fs::remove_all(folder);
    }
}
