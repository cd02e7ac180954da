// One CSV table: the file format, lookups, edits and saving.
#include <string>
#include <vector>
#include "CsvTestSupport.h"
#include "engine/Log.h"

using Strings = std::vector<std::string>;
using ValueMap = CsvData::ValueMap;

namespace {
// Exercises a CSV table through its whole cycle, from default text to parsed rows, edits and saved
// text. Tests put a default file in place with writeDefault, get a CsvData pointer from load, and
// work on that table in memory. A successful save writes a separate copy, which readSaved returns
// as raw text and which a later load of the same name picks over the default. The driver's log is
// shared by the steps of a test, so it is cleared before a step whose own messages matter. kHints
// has no final line break, and neither does saved text, so the two can be compared directly.
const std::string kHints = "id,text,isOpen\n1,a,0\n2,b,1";
}

// Counts and indexes cover data rows only and start at zero: id 2 is the second row, so its index
// is 1, and isOpen is the third column, so its number is 2. With one argument getValues returns a
// column's cells; with two it returns the whole rows whose cell matches.
TEST_F(CsvTest, LooksUpRowsByIdAndColumn) {
    writeDefault("Hint_Test.csv", kHints);
    CsvData* table = load("Hint_Test.csv");
    // ASSERT stops the test here on a null table; EXPECT would carry on and dereference it below.
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getCount(), 2);
    EXPECT_EQ(table->getKeys(), (Strings{"id", "text", "isOpen"}));
    EXPECT_EQ(table->getByID("2"), (ValueMap{{"id", "2"}, {"isOpen", "1"}, {"text", "b"}}));
    EXPECT_EQ(table->getValue("1", "text"), "a");
    EXPECT_EQ(table->getValueCount("2", "text"), 1);
    EXPECT_EQ(table->getIndexByID("2"), 1);
    EXPECT_EQ(table->checkColumnNumber("isOpen"), 2);

    std::vector<ValueMap> open = table->getValues("isOpen", "1");
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].at("id"), "2");
    // A number is matched against the cell's text, so 0 finds the row holding "0".
    EXPECT_EQ(table->getValues("isOpen", 0).size(), 1u);
    EXPECT_EQ(table->getValues("id"), (Strings{"1", "2"}));
    EXPECT_EQ(table->getAllValues().size(), 2u);
    EXPECT_EQ(table->getLastValue().at("text"), "b");
    EXPECT_TRUE(driver->log().contains("Hint_Test.csv:デフォルトデータ"));
}

TEST_F(CsvTest, LineFormsReadTheSameTable) {
    struct Case { std::string name, content; };
    // Carriage returns are dropped wherever they stand, even inside a name or cell, so "te\rxt"
    // reads as "text". The byte-order mark must go too, or the first key would not equal "id". In
    // the literal, the escape \xBF ends at the "i" of "id" because that is not a hex digit; a
    // column name starting with a to f would be swallowed into it.
    const std::vector<Case> cases = {
        {"plain", kHints},
        {"crlf", "id,text,isOpen\r\n1,a,0\r\n2,b,1"},
        {"final line break", kHints + "\n"},
        {"final crlf", "id,text,isOpen\r\n1,a,0\r\n2,b,1\r\n"},
        {"byte-order mark", "\xEF\xBB\xBF" + kHints},
        {"all of them", "\xEF\xBB\xBFid,text,isOpen\r\n1,a,0\r\n2,b,1\r\n"},
        {"stray carriage returns", "id,te\rxt,isOpen\n1,a\r,0\n2,b,1\r"},
    };
    for (const Case& c : cases) {
        // The pointer difference is the case's index, giving Lines_0.csv, Lines_1.csv and so on,
        // so no case reads another's file.
        const std::string name = "Lines_" + std::to_string(&c - cases.data()) + ".csv";
        writeDefault(name, c.content);
        CsvData* table = load(name);
        ASSERT_NE(table, nullptr) << c.name;
        EXPECT_EQ(table->getKeys(), (Strings{"id", "text", "isOpen"})) << c.name;
        EXPECT_EQ(table->getCount(), 2) << c.name;
        EXPECT_EQ(table->getValues("isOpen"), (Strings{"0", "1"})) << c.name;
        EXPECT_EQ(table->getValue("1", "text"), "a") << c.name;
    }
}

// Two line breaks after the last row leave two empty lines. One is dropped as the file's ending
// and the other stays as a row, which gives 3 rows, the last with every cell empty.
TEST_F(CsvTest, OnlyOneFinalEmptyLineIsDropped) {
    writeDefault("Two.csv", kHints + "\n\n");
    CsvData* table = load("Two.csv");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getCount(), 3);
    EXPECT_EQ(table->getLastValue(), (ValueMap{{"id", ""}, {"isOpen", ""}, {"text", ""}}));
}

TEST_F(CsvTest, LineFeedInACellRoundTripsAsBackslashN) {
    writeDefault("Sentence.csv", "id,text\n1,first\\nsecond\n2,plain");
    CsvData* table = load("Sentence.csv");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getValue("1", "text"), "first\nsecond");

    table->setValue("2", "text", "one\ntwo\n");
    ASSERT_TRUE(table->save());
    // The cell's own final line feed is written as a backslash and an n, so on reloading it cannot
    // be mistaken for the file's final line break.
    EXPECT_EQ(readSaved("Sentence.csv"), "id,text\n1,first\\nsecond\n2,one\\ntwo\\n");

    CsvData* again = load("Sentence.csv");
    EXPECT_EQ(again->getValue("1", "text"), "first\nsecond");
    EXPECT_EQ(again->getValue("2", "text"), "one\ntwo\n");
}

TEST_F(CsvTest, SavedCopyIsPreferredAfterASave) {
    writeDefault("Item.csv", "id,isGet,isUse\n1001,0,0\n1002,0,0");
    CsvData* table = load("Item.csv");
    table->setValue("1002", "isGet", 1);
    table->addValue({"1003", "0", "0"});
    ASSERT_TRUE(table->save());
    EXPECT_EQ(readSaved("Item.csv"), "id,isGet,isUse\n1001,0,0\n1002,1,0\n1003,0,0");

    // The first load logged the default-data message, so without this clear the check for its
    // absence below would fail.
    driver->log().clear();
    CsvData* again = load("Item.csv");
    EXPECT_EQ(again->getValue("1002", "isGet"), "1");
    EXPECT_EQ(again->getCount(), 3);
    EXPECT_TRUE(driver->log().contains("Item.csv:保存済みデータ(Dataにあるやつ変えても変わんないよ!!)"));
    EXPECT_FALSE(driver->log().contains("Item.csv:デフォルトデータ"));
    // The default copy is untouched.
    EXPECT_EQ(files().getContents(defaultsDir + "Item.csv"), "id,isGet,isUse\n1001,0,0\n1002,0,0");
}

TEST_F(CsvTest, MissingIdIsReportedAndChangesNothing) {
    writeDefault("Hint_Test.csv", kHints);
    CsvData* table = load("Hint_Test.csv");
    driver->log().clear();
    EXPECT_TRUE(table->getByID("9").empty());
    EXPECT_TRUE(driver->log().contains("該当のIDが存在しません\ngetByID:9"));
    EXPECT_TRUE(driver->log().contains("file :Hint_Test.csv"));
    EXPECT_EQ(table->getValue("9", "text"), "");
    EXPECT_EQ(table->getValueCount("9", "text"), 0);
    EXPECT_EQ(table->getIndexByID("9"), -1);

    table->setValue("9", "text", "x");
    // Checked before the next two calls, so the single assertion belongs to the cell edit alone.
    ASSERT_EQ(driver->log().assertions().size(), 1u);
    EXPECT_EQ(driver->log().assertions()[0], "not found ID =9");
    table->setValue("9", Strings{"9", "x", "1"});
    table->removeValue("9");
    EXPECT_EQ(table->getAllValues(), (std::vector<ValueMap>{
        {{"id", "1"}, {"isOpen", "0"}, {"text", "a"}}, {{"id", "2"}, {"isOpen", "1"}, {"text", "b"}}}));
}

TEST_F(CsvTest, UnknownColumnIsMinusOneAndTouchesNothing) {
    writeDefault("Hint_Test.csv", kHints);
    CsvData* table = load("Hint_Test.csv");
    driver->log().clear();
    EXPECT_EQ(table->checkColumnNumber("nope"), -1);
    EXPECT_TRUE(driver->log().contains("key = nope"));
    // Compared right after the first lookup, before further uses of the unknown column can add to
    // the list.
    ASSERT_EQ(driver->log().assertions(), Strings{"key is not found"});

    EXPECT_TRUE(table->getValues("nope").empty());
    EXPECT_TRUE(table->getValues("nope", "1").empty());
    EXPECT_TRUE(table->getValues("nope", 1).empty());
    EXPECT_EQ(table->getValue("1", "nope"), "");
    table->setValue("1", "nope", "x");
    table->removeValue("nope", "1");
    // Missing cells read as empty, so an unknown column must not count as an empty match here, or
    // every row would be removed.
    table->removeValue("nope", "");
    EXPECT_EQ(table->getCount(), 2);
    EXPECT_EQ(table->getByID("1"), (ValueMap{{"id", "1"}, {"isOpen", "0"}, {"text", "a"}}));
    ASSERT_TRUE(table->save());
    EXPECT_EQ(readSaved("Hint_Test.csv"), kHints);
}

// The header has three columns: row 1 has two cells and row 2 has one, hence 2 short rows. Row 3
// has four; the surplus cell shows up in no lookup but survives saving.
TEST_F(CsvTest, ShortRowsReadMissingCellsAsEmpty) {
    writeDefault("Short.csv", "id,a,b\n1,x\n2\n3,p,q,surplus");
    CsvData* table = load("Short.csv");
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(driver->log().contains("Short.csv has 2 rows shorter than its header"));
    EXPECT_EQ(table->getByID("1"), (ValueMap{{"a", "x"}, {"b", ""}, {"id", "1"}}));
    EXPECT_EQ(table->getByID("2"), (ValueMap{{"a", ""}, {"b", ""}, {"id", "2"}}));
    EXPECT_EQ(table->getValues("b"), (Strings{"", "", "q"}));
    EXPECT_EQ(table->getValues("b", "").size(), 2u);
    EXPECT_EQ(table->getValue("3", "b"), "q");

    // Setting a cell past the end of a short row fills the row up first.
    table->setValue("2", "b", "y");
    table->addValue({"4"});
    EXPECT_EQ(table->getValue("2", "b"), "y");
    EXPECT_EQ(table->getValue("4", "a"), "");
    ASSERT_TRUE(table->save());
    // Only the edited row was padded, from "2" to "2,,y". Reading rows 1 and 4 did not lengthen
    // them, so they are saved as short as they were.
    EXPECT_EQ(readSaved("Short.csv"), "id,a,b\n1,x\n2,,y\n3,p,q,surplus\n4");
}

TEST_F(CsvTest, RemovesEveryMatchingRow) {
    writeDefault("Hint_Test.csv", "id,text,isOpen\n1,a,1\n2,b,0\n3,c,1\n4,d,0");
    CsvData* table = load("Hint_Test.csv");
    table->removeValue("isOpen", "5");
    EXPECT_EQ(table->getCount(), 4);
    table->removeValue("isOpen", 1);
    EXPECT_EQ(table->getValues("id"), (Strings{"2", "4"}));
    // The single-argument form removes by id, not by column and value.
    table->removeValue("2");
    EXPECT_EQ(table->getValues("id"), (Strings{"4"}));
}

TEST_F(CsvTest, EmptyTableKeepsItsHeader) {
    writeDefault("Empty.csv", "id,isOpen");
    CsvData* table = load("Empty.csv");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getCount(), 0);
    EXPECT_TRUE(table->getLastValue().empty());
    EXPECT_TRUE(table->getAllValues().empty());
    EXPECT_TRUE(table->getValues("isOpen").empty());
    ASSERT_TRUE(table->save());
    EXPECT_EQ(readSaved("Empty.csv"), "id,isOpen");

    writeDefault("Full.csv", kHints);
    CsvData* full = load("Full.csv");
    full->resetValue();
    EXPECT_EQ(full->getCount(), 0);
    EXPECT_EQ(full->getKeys(), (Strings{"id", "text", "isOpen"}));
    ASSERT_TRUE(full->save());
    EXPECT_EQ(readSaved("Full.csv"), "id,text,isOpen");
}

// With a repeated id, lookups, cell edits and removal by id act on the first row only. Removing id
// 1 therefore uncovers the second such row, and its "twin" is found next. Removal by column and
// value differs, as it takes out all matches.
TEST_F(CsvTest, DuplicatedNamesFirstOneWins) {
    writeDefault("Dup.csv", "id,name,name\n1,first,second\n1,twin,twin2\n2,x,y");
    CsvData* table = load("Dup.csv");
    EXPECT_EQ(table->checkColumnNumber("name"), 1);
    EXPECT_EQ(table->getByID("1"), (ValueMap{{"id", "1"}, {"name", "first"}}));
    EXPECT_EQ(table->getValues("name"), (Strings{"first", "twin", "x"}));
    table->setValue("1", "name", "changed");
    EXPECT_EQ(table->getAllValues()[1].at("name"), "twin");
    table->removeValue("1");
    EXPECT_EQ(table->getValue("1", "name"), "twin");
}

// No default is written, yet load still gives a usable object, which is enough for these helpers
// because they work only on their arguments. In setKeyValue a repeated key keeps its first value,
// so x stays "1" and "3" is ignored.
TEST_F(CsvTest, NestedListsInACell) {
    CsvData* table = load("Absent.csv");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getNestData("2001|2002|1005"), (Strings{"2001", "2002", "1005"}));
    EXPECT_EQ(table->getNestData("2001"), (Strings{"2001"}));
    EXPECT_EQ(table->convertNestDataToString({"isGet", "isUse"}), "isGet|isUse");
    EXPECT_EQ(table->subCsvLine("a,,b"), (Strings{"a", "", "b"}));
    EXPECT_EQ(table->makeCsvLine({"a", "", "b"}), "a,,b");
    EXPECT_EQ(table->setKeyValue({"x", "y", "x"}, {"1", "2", "3"}), (ValueMap{{"x", "1"}, {"y", "2"}}));
}

TEST_F(CsvTest, MissingDefaultCopyGivesAnEmptyTableThatIsNotSaved) {
    CsvData* table = load("Nothing.csv");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getCount(), 0);
    // The header is one empty name, not an empty list.
    EXPECT_EQ(table->getKeys(), Strings{""});
    EXPECT_TRUE(table->getByID("1").empty());
    EXPECT_FALSE(table->save());
    EXPECT_FALSE(readSaved("Nothing.csv").has_value());
}

TEST_F(CsvTest, RefusesFileNamesThatAreNotBare) {
    writeDefault("Safe.csv", kHints);
    // The explicit length of 13 counts 8 characters, the NUL and 4 more. Without it the string
    // would end at the NUL and become plain Safe.csv. Since that file exists, a refusal here comes
    // from the name and not from a missing file.
    const Strings refused = {"../Safe.csv", "defaults/Safe.csv", "a\\Safe.csv", "Safe..csv", "..",
                             std::string("Safe.csv\0.txt", 13), ""};
    for (const std::string& name : refused) {
        driver->log().clear();
        EXPECT_EQ(CsvData::create(name), nullptr) << name;
        EXPECT_TRUE(driver->log().contains("CsvData: refused the table file name")) << name;
        EXPECT_FALSE(CsvData::isValidFileName(name)) << name;
    }
    EXPECT_TRUE(CsvData::isValidFileName("Hint_English.csv"));
}

TEST_F(CsvTest, OutputLogsTheWholeTable) {
    writeDefault("Hint_Test.csv", kHints);
    CsvData* table = load("Hint_Test.csv");
    driver->log().clear();
    table->output();
    const Strings& lines = driver->log().lines();
    // Guards the subtractions below, as size() is unsigned and would wrap round with fewer than
    // four lines. Counting from the end allows other lines before the table: the file name, the
    // header, then the two rows.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_NE(lines[lines.size() - 4].find("Hint_Test.csv"), std::string::npos);
    EXPECT_NE(lines[lines.size() - 3].find("id,text,isOpen"), std::string::npos);
    EXPECT_NE(lines[lines.size() - 1].find("2,b,1"), std::string::npos);
}
