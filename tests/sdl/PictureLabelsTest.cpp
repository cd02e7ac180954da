// The picture labels table (engine/sdl/PictureLabels.h): how its rows are read, which row a
// picture on a node gets, what a broken row or a missing table costs (a log line and the node's
// name as the label), and that the game's table names every picture the game shows that is not
// shipped.
#include <gtest/gtest.h>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>
#include "Driver.h"
#include "engine/Button.h"
#include "engine/ImageView.h"
#include "engine/ProgressBar.h"
#include "engine/SceneFile.h"
#include "engine/Sprite.h"
#include "engine/TextField.h"
#include "engine/sdl/PictureLabels.h"
#ifdef VV_GAME_PROGRAM
#include "Manager/ItemManager.h"
#endif

using engine::sdl::PictureLabels;
using Kind = engine::sdl::PictureLabels::Kind;

namespace {

// Joins the log lines in order, one per row, so that a test can search them as one text and print
// them when it fails.
std::string logText(const engine::testing::Driver& driver) {
    std::string text;
    for (const std::string& line : driver.log().lines()) text += line + "\n";
    return text;
}

const std::string kHeader = "picture,node,word,kind\n";

// One question to the parsed table and its answer. When word is null the kind is not compared, so
// its value there is only a filler.
struct Lookup {
    const char* picture;
    const char* node;
    const char* word;  // null: no row
    Kind kind;
};

struct ParseCase {
    const char* what;
    std::string text;
    std::vector<Lookup> lookups;
    // An empty list is a check too: then no log line may mention the table.
    std::vector<std::string> logged;  // parts of log lines, in order
};

class PictureLabelsParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(PictureLabelsParse, RowsAreReadAndBrokenOnesLeftOutWithALine) {
    const ParseCase& c = GetParam();
    // Created before parsing so that its log collects the lines parse writes.
    engine::testing::Driver driver;
    // The text comes from memory; the name only appears in the log lines.
    PictureLabels table = PictureLabels::parse(c.text, "labels.csv");
    for (const Lookup& l : c.lookups) {
        SCOPED_TRACE(std::string(l.picture) + " on " + l.node);
        const PictureLabels::Label* row = table.find(l.picture, l.node);
        if (!l.word) {
            EXPECT_EQ(row, nullptr);
            continue;
        }
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->word, l.word);
        // Compared as text, so a failure prints the kinds' names instead of numbers.
        EXPECT_EQ(PictureLabels::kindName(row->kind), std::string(PictureLabels::kindName(l.kind)));
    }
    const std::string log = logText(driver);
    // Each search starts where the last part was found, which makes the order of the parts count.
    // Other lines may stand between them.
    size_t at = 0;
    for (const std::string& part : c.logged) {
        at = log.find(part, at);
        EXPECT_NE(at, std::string::npos) << part << " not in:\n" << log;
        // With nothing found there is no position to go on from, and the remaining parts would
        // only repeat the failure.
        if (at == std::string::npos) break;
    }
    if (c.logged.empty()) {
        EXPECT_EQ(log.find("labels.csv"), std::string::npos) << log;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, PictureLabelsParse,
    ::testing::Values(
        ParseCase{"every kind, comments, blanks, a byte-order mark and CRLF",
                  "\xEF\xBB\xBF# a comment\r\n" + kHeader +
                      "Bed.png,,bed,object\r\n\nHome.png,,field,background\n top.jpg , , ,bar\n"
                      "slot.png,,slot,frame\ntaxi.png,,taxi,state\nclear.png,,,blank\n",
                  {{"Bed.png", "center", "bed", Kind::OBJECT},
                   {"Home.png", "front_bg", "field", Kind::BACKGROUND},
                   {"top.jpg", "obj_top", "", Kind::BAR},
                   {"slot.png", "item1", "slot", Kind::FRAME},
                   {"taxi.png", "taxi", "taxi", Kind::STATE},
                   {"clear.png", "itemImage", "", Kind::BLANK},
                   {"Chair.png", "chair", nullptr, Kind::OBJECT}},
                  {}},
        ParseCase{"a row for a node wins over the picture's; a folder is not part of the name",
                  kHeader + "clear.png,,,blank\nclear.png,clear,level cleared!,object\nonly.png,one,one,object\n",
                  {{"clear.png", "itemImage", "", Kind::BLANK},
                   {"clear.png", "clear", "level cleared!", Kind::OBJECT},
                   {"Images/clear.png", "clear", "level cleared!", Kind::OBJECT},
                   {"only.png", "one", "one", Kind::OBJECT},
                   {"only.png", "other", nullptr, Kind::OBJECT}},
                  {}},
        ParseCase{"broken rows are left out, each with its line; the rest is read",
                  kHeader + "a.png,,a\nb.png,,b,thing\n,,c,object\nd.png,,,object\ne.png,,e,object,extra\n"
                            "f.png,,f,object\nf.png,,f again,object\n",
                  {{"a.png", "", nullptr, Kind::OBJECT},
                   {"b.png", "", nullptr, Kind::OBJECT},
                   {"d.png", "", nullptr, Kind::OBJECT},
                   {"e.png", "", nullptr, Kind::OBJECT},
                   {"f.png", "", "f", Kind::OBJECT}},
                  {"labels.csv line 2: a row has 4 cells, not 3; the row is left out",
                   "labels.csv line 3: unknown kind \"thing\"; the row is left out",
                   "labels.csv line 4: no picture; the row is left out",
                   "labels.csv line 5: an object has a word; the row is left out",
                   "labels.csv line 6: a row has 4 cells, not 5; the row is left out",
                   "labels.csv line 8: a second row for f.png; the row is left out"}},
        ParseCase{"a wrong header: nothing is read",
                  "picture,word,kind\nBed.png,bed,object\n",
                  {{"Bed.png", "", nullptr, Kind::OBJECT}},
                  {"labels.csv line 1: the header is not \"picture,node,word,kind\"; no picture is labelled from it"}},
        ParseCase{"an empty text: nothing is read", "", {{"Bed.png", "", nullptr, Kind::OBJECT}},
                  {"labels.csv: no header \"picture,node,word,kind\"; no picture is labelled from it"}}),
    [](const ::testing::TestParamInfo<ParseCase>& info) {
        // GoogleTest takes only letters, digits and underscores in a parameter's name, so every
        // other character becomes an underscore: "a wrong header: nothing" turns into
        // "a_wrong_header__nothing". The names must also be unique, so two cases may not share
        // their first 60 characters.
        std::string name;
        // The cast matters because isalnum is undefined for a negative char, which a byte above
        // 127 can be.
        for (char ch : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name.substr(0, 60);
    });

// A missing file is not fatal: load returns an empty table, and the one log line tells what
// placeholders show instead.
TEST(PictureLabelsLoad, AMissingTableIsALineAndNoLabels) {
    engine::testing::Driver driver;
    PictureLabels table = PictureLabels::load("no/such/labels.csv");
    EXPECT_TRUE(table.empty());
    EXPECT_NE(logText(driver).find("sdl: no picture labels (no/such/labels.csv cannot be read); placeholders show "
                                       "their nodes' names"),
              std::string::npos)
        << logText(driver);
}

#ifdef VV_GAME_PROGRAM
// Every picture that a scene file of the game names, or that the game loads for an item (its
// zoom view's picture and the inventory bar's " 2" variant), and that is not shipped, has its
// row, for the node that shows it. (The pictures a view loads by its title, the bars, are named
// by the table's last rows; they follow the scene files' own bar pictures.)
TEST(PictureLabelsOfTheGame, EveryPictureShownWithoutArtHasItsRow) {
    engine::testing::Driver driver;
    PictureLabels table = PictureLabels::load("scenes/PictureLabels.csv");
    // Stops here when the table could not be read; otherwise every picture would be listed as
    // missing its row.
    ASSERT_FALSE(table.empty()) << logText(driver);
    // The log lines for broken rows end in "left out", so this one search shows that the game's
    // own table has none of them.
    EXPECT_EQ(logText(driver).find("left out"), std::string::npos) << logText(driver);
    // The pictures the game ships, wherever they lie among the resources (the search paths find
    // them by their name).
    std::set<std::string> shipped;
    // Only the file name is kept, without its folder, and check strips the folder from a picture
    // in the same way before comparing.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(VV_RESOURCE_DIR))
        if (entry.is_regular_file()) shipped.insert(entry.path().filename().string());
    std::set<std::string> unlabelled;
    // Passes over a node that names no picture and a picture that is shipped; for the others it
    // asks the table with the node's name, so a row for that node or one for the picture on any
    // node will do. The third argument only tells the reader of a failure where the picture is
    // used.
    auto check = [&](const std::string& picture, const std::string& node, const std::string& where) {
        if (picture.empty() || shipped.count(std::filesystem::path(picture).filename().string())) return;
        if (!table.find(picture, node)) unlabelled.insert(picture + " (" + where + ")");
    };
    // Counted so that the test cannot pass just because it found few or no scenes to look at.
    size_t scenes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(VV_RESOURCE_DIR) + "/scenes")) {
        if (entry.path().extension() != ".csb") continue;
        ++scenes;
        const std::string file = "scenes/" + entry.path().filename().string();
        engine::Node* root = engine::SceneFile::createNodeWithFile(file);
        ASSERT_NE(root, nullptr) << file;
        // The nodes still to visit. An explicit stack walks the whole tree without recursion; the
        // order does not matter, as the findings go into a sorted set.
        std::vector<engine::Node*> open = {root};
        while (!open.empty()) {
            engine::Node* n = open.back();
            open.pop_back();
            for (engine::Node* child : n->getChildren()) open.push_back(child);
            const std::string where = entry.path().stem().string() + "/" + n->getName();
            // Separate ifs rather than a chain: a node that fits more than one of these types has
            // the picture of each checked.
            if (auto* image = dynamic_cast<engine::ImageView*>(n)) check(image->getTextureFile(), n->getName(), where);
            if (auto* sprite = dynamic_cast<engine::Sprite*>(n)) check(sprite->getTextureFile(), n->getName(), where);
            if (auto* bar = dynamic_cast<engine::ProgressBar*>(n)) check(bar->getTextureFile(), n->getName(), where);
            if (auto* field = dynamic_cast<engine::TextField*>(n)) check(field->getBackgroundFile(), n->getName(), where);
            if (auto* button = dynamic_cast<engine::Button*>(n)) {
                // A button can show a different picture in each of its three states, and each
                // needs its own row. States without a picture come back empty and are passed over
                // by check.
                for (const std::string& f : {button->getNormalFile(), button->getPressedFile(), button->getDisabledFile()})
                    check(f, n->getName(), where);
            }
        }
    }
    EXPECT_GT(scenes, 100u);
    // The range may contain numbers that belong to no item; for those the file name is "ERROR" and
    // they are skipped.
    for (int type = 1004; type <= 1109; ++type) {
        const std::string picture = ItemManager::getItemFileName(type);
        if (picture == "ERROR") continue;
        // The zoom view shows the item on a node called "obj", the inventory bar on one called
        // "itemImage", so the two pictures are looked up under different nodes.
        check(picture, "obj", "item " + std::to_string(type));
        // Puts " 2" before the extension: "Bed.png" becomes "Bed 2.png". It takes the last four
        // characters as the extension, so it counts on a dot and three letters.
        check(picture.substr(0, picture.size() - 4) + " 2" + picture.substr(picture.size() - 4), "itemImage",
              "item " + std::to_string(type) + " in the bar");
    }
    std::string list;
    // All gaps are gathered and reported in one failure, so the table can be completed in one go.
    for (const std::string& u : unlabelled) list += "\n  " + u;
    EXPECT_TRUE(unlabelled.empty()) << "pictures without a row in scenes/PictureLabels.csv:" << list;
}
#endif

}  // namespace
