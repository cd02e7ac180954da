// The hint tables: one per language, all with the ids, entries and keys of the master table, so
// the hint search walks the same story in every language, and every entry names a real record.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "content_support.h"

using namespace content;

namespace {

// Holds the hint tables against the master list that the fixture loads afresh for each test. One
// test compares each language table with the master row by row; the next two check the master's
// own entries, first their form and then the records they name. The last runs the hint search on
// each table at both ends of the story. Since the tables must equal the master in ids, entries and
// keys, what is proved of the master's entries holds for them too.
const std::vector<std::string> kHintHeader = {"id", "text", "conditionId", "conditionKey", "isOpen"};

class HintTables : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests may call
    // master.front() and master.back() without checking for an empty list.
    void SetUp() override {
        master = readMaster();
        ASSERT_FALSE(master.empty()) << "tools/content/hints_master.tsv missing or empty";
    }
    std::vector<MasterHint> master;
};

}  // namespace

TEST_F(HintTables, EveryLanguageMatchesTheMaster) {
    for (const auto& key : kLanguageKeys) {
        SCOPED_TRACE("Hint_" + key + ".csv");
        const auto table = readTable("Hint_" + key + ".csv");
        ASSERT_TRUE(table.has_value());
        ASSERT_EQ(table->header, kHintHeader);
        // The loop indexes the table by the master's positions, so the counts must agree before
        // any row is read.
        ASSERT_EQ(table->rows.size(), master.size());
        for (size_t i = 0; i < master.size(); ++i) {
            const auto& row = table->rows[i];
            SCOPED_TRACE("hint " + master[i].id);
            // A comma inside a text would split it into one cell more than the header has.
            ASSERT_EQ(row.size(), kHintHeader.size());
            EXPECT_EQ(row[0], master[i].id);
            EXPECT_FALSE(row[1].empty());
            EXPECT_EQ(row[1].find_first_of("\t\r|"), std::string::npos);
            EXPECT_EQ(row[2], master[i].conditionIds);
            EXPECT_EQ(row[3], master[i].conditionKeys);
            EXPECT_EQ(row[4], "0") << "a new game starts with every hint unreleased";
        }
    }
}

TEST_F(HintTables, MasterEntriesAreWellFormed) {
    std::set<int> hintIds;
    // One below the lowest hint id allowed, 3000. As each id must be greater than the one before,
    // this also rules out duplicates.
    int previous = 2999;
    for (const auto& hint : master) {
        SCOPED_TRACE("hint " + hint.id);
        const int id = std::stoi(hint.id);
        EXPECT_GT(id, previous) << "hint ids rise in play order";
        previous = id;
        hintIds.insert(id);
        // Entry i belongs to key i: "1004|2002" with "isGet|isComplate" asks for item 1004 to be
        // got and condition 2002 to be complete.
        const auto ids = split(hint.conditionIds, '|');
        const auto keys = split(hint.conditionKeys, '|');
        ASSERT_EQ(ids.size(), keys.size()) << "the search reads one key per entry";
        for (size_t i = 0; i < ids.size(); ++i) {
            ASSERT_FALSE(ids[i].empty());
            // stoi throws on text without a leading number and reads "1004x" as 1004, so only
            // digits may pass. The check for empty comes first because an empty string would pass
            // this one.
            ASSERT_EQ(ids[i].find_first_not_of("0123456789"), std::string::npos) << ids[i];
            const int n = std::stoi(ids[i]);
            // The number alone tells the kind of record and so the keys allowed: below 2000 an
            // item, 2000 to 2999 a condition, from 3000 a hint.
            if (n < 2000) {
                EXPECT_TRUE(keys[i] == "isGet" || keys[i] == "isUse") << n << " " << keys[i];
            } else if (n < 3000) {
                EXPECT_EQ(keys[i], "isComplate") << n;
            } else {
                EXPECT_EQ(keys[i], "isOpen") << n;
            }
        }
    }
    // A second pass, because an entry may name a hint further down and hintIds is complete only
    // after the first loop. The entries are known to be digits by now, as a failed assertion above
    // would have left the test.
    for (const auto& hint : master) {
        for (const auto& entry : split(hint.conditionIds, '|')) {
            const int n = std::stoi(entry);
            if (n >= 3000) {
                EXPECT_EQ(hintIds.count(n), 1u) << "hint " << hint.id << " names hint " << n;
            }
        }
    }
}

TEST_F(HintTables, EntriesNameExistingItemsAndConditions) {
    const auto records = readRecordIds();
    ASSERT_TRUE(records.has_value()) << "Item.csv or Condition.csv missing";
    const std::set<int>& itemIds = records->items;
    const std::set<int>& conditionIds = records->conditions;
    for (const auto& hint : master) {
        for (const auto& entry : split(hint.conditionIds, '|')) {
            const int n = std::stoi(entry);
            // Numbers from 3000 on match neither branch; they name hints, which
            // MasterEntriesAreWellFormed looks up.
            if (n < 2000) {
                EXPECT_EQ(itemIds.count(n), 1u) << "hint " << hint.id << ": no item " << n;
            } else if (n < 3000) {
                EXPECT_EQ(conditionIds.count(n), 1u) << "hint " << hint.id << ": no condition " << n;
            }
        }
    }
}

TEST_F(HintTables, LastRowIsTheClosingHint) {
    // The search returns the last row once everything is behind the player; it must be the
    // closing text and reachable only after the story has been cleared.
    EXPECT_EQ(master.back().conditionIds, "2002");
    // Progress with every item got and used and every condition done, 2002 included. The bounds
    // are inclusive and have to follow the tables when rows are added.
    Progress everything;
    for (int id = 1001; id <= 1109; ++id) {
        everything.got.insert(id);
        everything.used.insert(id);
    }
    for (int id = 2001; id <= 2109; ++id) everything.done.insert(id);
    for (const auto& key : kLanguageKeys) {
        const auto table = readTable("Hint_" + key + ".csv");
        ASSERT_TRUE(table.has_value()) << key;
        EXPECT_EQ(searchHint(*table, everything), master.back().id) << key;
        // The other end of the search: with nothing got, used or done, it must give the first row.
        EXPECT_EQ(searchHint(*table, Progress{}), master.front().id) << key;
    }
}
