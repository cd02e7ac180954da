// Rules of the source tree that the compiler does not hold: the services (Classes/Manager) and the
// foundation (Classes/Common) include no header of the views (Room, MiniGame, Tutorial), so that
// dependencies run from the views down; and an item or condition number is defined as a constant
// in one file only, the generated Common/ContentIds.h, which every other file names it by.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include "Common/ContentIds.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSourceDir = VV_SOURCE_DIR;

// The folders whose headers are views, and the folders that may include none of them.
const std::vector<std::string> kViewFolders = {"Room", "MiniGame", "Tutorial"};
const std::vector<std::string> kBelowTheViews = {"Manager", "Common"};
// Where constants are defined: the game, its programs and its tests alike name the numbers from
// the one header.
const std::vector<std::string> kConstantFolders = {"Classes", "platform", "bench", "tests"};

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<fs::path> sources(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp")) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The text without comments and without the contents of string and character literals, line
// ends kept so that positions keep their line.
std::string code(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n') ++i;
            out += '\n';
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            for (i += 2; i + 1 < text.size() && !(text[i] == '*' && text[i + 1] == '/'); ++i)
                if (text[i] == '\n') out += '\n';
            ++i;
        } else if (c == '"' || c == '\'') {
            out += c;
            for (++i; i < text.size() && text[i] != c; ++i)
                if (text[i] == '\\') ++i;
            out += c;
        } else {
            out += c;
        }
    }
    return out;
}

int lineOf(const std::string& text, size_t at) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

// "Classes/Manager/X.cpp:12: includes Room/Sign.h" for every include of a view header.
std::vector<std::string> viewIncludes(const fs::path& root) {
    std::vector<std::string> found;
    const std::regex include(R"re(#\s*include\s*"(\w+)/[^"]+")re");
    for (const std::string& folder : kBelowTheViews) {
        for (const fs::path& file : sources(root / "Classes" / folder)) {
            const std::string text = readFile(file);
            for (std::sregex_iterator m(text.begin(), text.end(), include), end; m != end; ++m) {
                const std::string target = (*m)[1];
                if (std::find(kViewFolders.begin(), kViewFolders.end(), target) == kViewFolders.end()) continue;
                found.push_back(fs::relative(file, root).string() + ":" +
                                std::to_string(lineOf(text, static_cast<size_t>(m->position()))) + ": includes " +
                                m->str().substr(m->str().find('"')));
            }
        }
    }
    return found;
}

bool isItemOrCondition(long value) {
    if (value < ContentIds::FIRST_ITEM || value >= ContentIds::FIRST_HINT) return false;
    const int id = static_cast<int>(value);
    return ContentIds::kindOf(id) == ContentIds::Kind::ITEM || id >= ContentIds::FIRST_CONDITION;
}

// For each item or condition number defined as an integer constant or an enumerator: the files
// that define it, and their names for it.
struct Definitions {
    std::map<long, std::set<std::string>> files;
    std::map<long, std::vector<std::string>> names;
};

// A number in the item or condition ranges at `at`, as a whole literal (not part of a name or of
// a floating literal).
bool numberAt(const std::string& text, size_t at, size_t& end, long& value) {
    if (at > 0 && (std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '_' || text[at - 1] == '.'))
        return false;
    end = at;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    if (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_' || text[end] == '.'))
        return false;
    if (end - at != 4) return false;
    value = std::stol(text.substr(at, end - at));
    return isItemOrCondition(value);
}

Definitions numberDefinitions(const fs::path& root) {
    Definitions d;
    // The statement around a number defines it as a constant: const or constexpr of any type but
    // a floating one, or an enumerator.
    const std::regex constant(
        R"re(\b(?:constexpr|const)\s+(?!float\b|double\b|long\s+double\b)(?:unsigned\s+|signed\s+)?[A-Za-z_][\w:]*(?:<[^;=<>]*>)?\s+(?:[^;(){}]*[,\s])?([A-Za-z_]\w*)\s*(?:=\s*|\{\s*)$)re");
    const std::regex enumerator(R"re(\benum\b[^;{]*\{[^}]*[,{\s]([A-Za-z_]\w*)\s*=\s*$)re");
    for (const std::string& folder : kConstantFolders) {
        for (const fs::path& file : sources(root / folder)) {
            const std::string where = fs::relative(file, root).string();
            const std::string text = code(readFile(file));
            for (size_t at = text.find_first_of("12"); at != std::string::npos; at = text.find_first_of("12", at + 1)) {
                size_t end = 0;
                long value = 0;
                if (at == 0 || !numberAt(text, at, end, value)) continue;
                // What comes before the number in its statement.
                const size_t from = text.find_last_of(";}", at - 1);
                const std::string before = text.substr(from == std::string::npos ? 0 : from + 1,
                                                       at - (from == std::string::npos ? 0 : from + 1));
                std::smatch m;
                if (std::regex_search(before, m, constant) || std::regex_search(before, m, enumerator)) {
                    d.files[value].insert(where);
                    d.names[value].push_back(where + " (" + std::string(m[1]) + ")");
                }
                at = end - 1;
            }
        }
    }
    return d;
}

// "1040 in Classes/Common/ContentIds.h (RED_ROLLER) Classes/Room/Sign.h (RED_ROLLER)" for every
// number that more than one file defines.
std::vector<std::string> numbersDefinedTwice(const fs::path& root) {
    const Definitions d = numberDefinitions(root);
    std::vector<std::string> found;
    for (const auto& [value, files] : d.files) {
        if (files.size() < 2) continue;
        std::string line = std::to_string(value) + " in";
        for (const std::string& name : d.names.at(value)) line += " " + name;
        found.push_back(line);
    }
    return found;
}

// A small tree of sources of its own per case.
struct Tree {
    fs::path root;
    explicit Tree(const std::vector<std::pair<std::string, std::string>>& files) {
        root = fs::temp_directory_path() /
               ("vv_source_rules_" + std::to_string(::getpid()) + "_" +
                std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        for (const auto& [path, text] : files) {
            fs::create_directories((root / path).parent_path());
            std::ofstream(root / path, std::ios::binary) << text;
        }
    }
    ~Tree() { fs::remove_all(root); }
};

}  // namespace

TEST(SourceRules, TheServicesAndTheFoundationIncludeNoViewHeader) {
    const std::vector<std::string> found = viewIncludes(kSourceDir);
    EXPECT_TRUE(found.empty()) << "a view header below the views (see the layout table of README.md):\n"
                               << testing::PrintToString(found);
}

TEST(SourceRules, EachItemAndConditionNumberIsDefinedInOneFile) {
    const Definitions d = numberDefinitions(kSourceDir);
    // The generated names are seen, so a copy elsewhere is seen as a second definition.
    ASSERT_TRUE(d.files.count(ItemId::RED_ROLLER));
    EXPECT_EQ(d.files.at(ItemId::RED_ROLLER), std::set<std::string>{"Classes/Common/ContentIds.h"});
    const std::vector<std::string> found = numbersDefinedTwice(kSourceDir);
    EXPECT_TRUE(found.empty()) << "name these numbers from Common/ContentIds.h instead:\n"
                               << testing::PrintToString(found);
}

// The checks on trees made to break them: each fault is found, and what only looks like one is not.
TEST(SourceRules, TheChecksFindTheFaultsTheyAreFor) {
    const Tree tree({
        {"Classes/Common/ContentIds.h", "inline constexpr int RED_ROLLER = 1040;\ninline constexpr int STORY_CLEARED = 2002;\n"},
        {"Classes/Manager/Progress.cpp", "#include \"Manager/Story.h\"\n#include \"Room/Sign.h\"\n"},
        {"Classes/Common/Data.h", "#include \"Common/ContentIds.h\"\n#include \"Tutorial/TutorialSentence.h\"\n"},
        {"Classes/Room/Sign.cpp", "#include \"MiniGame/GameLayer.h\"\nnamespace {\nconstexpr int RED = 1040;\n}\n"},
        {"Classes/Screen/Scene.cpp",
         "enum Place { DUSTBIN = 2002, OTHER = 7 };\n"
         "static constexpr ItemManager::ItemType FIRST = 1099, SECOND = 1040;\n"},
        {"platform/desktop/Main.cpp",
         "constexpr float TURN = 1040;\nconst double SPAN = 2002;\nconstexpr int LIMIT = 1000;\n"
         "constexpr int HINT = 3000;\n// constexpr int OLD = 2002;\nconst char* text = \"constexpr int X = 2002;\";\n"
         "void use(const int step) { current = 2002; }\n"},
    });

    EXPECT_EQ(viewIncludes(tree.root),
              (std::vector<std::string>{"Classes/Manager/Progress.cpp:2: includes \"Room/Sign.h\"",
                                        "Classes/Common/Data.h:2: includes \"Tutorial/TutorialSentence.h\""}));
    EXPECT_EQ(numbersDefinedTwice(tree.root),
              (std::vector<std::string>{
                  "1040 in Classes/Common/ContentIds.h (RED_ROLLER) Classes/Room/Sign.cpp (RED) "
                  "Classes/Screen/Scene.cpp (SECOND)",
                  "2002 in Classes/Common/ContentIds.h (STORY_CLEARED) Classes/Screen/Scene.cpp (DUSTBIN)"}));
}

// The tests are read as the game is: a test's own copy of a number is a second definition, while
// a test that takes the generated name, under its own name or not, defines nothing.
TEST(SourceRules, ATestsCopyOfANumberIsFound) {
    const Tree tree({
        {"Classes/Common/ContentIds.h", "namespace ItemId {\ninline constexpr int RED_ROLLER = 1040;\n"
                                        "inline constexpr int TAPE = 1050;\n}\n"},
        {"tests/room/sign_test.cpp", "using ItemId::TAPE;\nconstexpr int ROLLER = ItemId::RED_ROLLER;\n"},
        {"tests/room/taxi_test.cpp", "namespace {\nconstexpr int PAINT = 1040;\n}\n"},
    });

    EXPECT_EQ(numbersDefinedTwice(tree.root),
              (std::vector<std::string>{
                  "1040 in Classes/Common/ContentIds.h (RED_ROLLER) tests/room/taxi_test.cpp (PAINT)"}));
}
