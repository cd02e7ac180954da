// The story walked step by step (walkthrough.tsv): after every step the hint search, run over
// each language's table, gives the hint of the next useful step.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include "content_support.h"

using namespace content;

TEST(Walkthrough, HintSearchFollowsTheStoryInEveryLanguage) {
    const auto steps = readWalkthrough();
    ASSERT_GT(steps.size(), 10u);
    for (const auto& key : kLanguageKeys) {
        SCOPED_TRACE("Hint_" + key + ".csv");
        const auto hints = readTable("Hint_" + key + ".csv");
        ASSERT_TRUE(hints.has_value());
        Progress progress;
        for (const auto& step : steps) {
            if (step.op == "bonus_reset") {
                progress.bonusReset();
            } else {
                ASSERT_EQ(step.op, "step") << "walkthrough.tsv:" << step.line;
            }
            progress.got.insert(step.got.begin(), step.got.end());
            progress.used.insert(step.used.begin(), step.used.end());
            progress.done.insert(step.done.begin(), step.done.end());
            EXPECT_EQ(searchHint(*hints, progress), step.hint)
                << "walkthrough.tsv:" << step.line << ": " << step.action;
        }
    }
}

TEST(Walkthrough, EveryHintIsReachedAndUsedItemsWereObtained) {
    const auto steps = readWalkthrough();
    const auto master = readMaster();
    ASSERT_FALSE(master.empty());
    std::set<std::string> expected;
    for (const auto& step : steps) expected.insert(step.hint);
    for (const auto& hint : master) EXPECT_EQ(expected.count(hint.id), 1u) << "hint " << hint.id << " never shown";

    Progress progress;
    for (const auto& step : steps) {
        if (step.op == "bonus_reset") progress.bonusReset();
        progress.got.insert(step.got.begin(), step.got.end());
        for (int id : step.used) {
            EXPECT_EQ(progress.got.count(id), 1u) << "walkthrough.tsv:" << step.line << ": " << id << " used, never got";
        }
        progress.used.insert(step.used.begin(), step.used.end());
        progress.done.insert(step.done.begin(), step.done.end());
    }
}

TEST(Walkthrough, StepsNameExistingItemsAndConditions) {
    const auto records = readRecordIds();
    ASSERT_TRUE(records.has_value()) << "Item.csv or Condition.csv missing";
    const std::set<int>& itemIds = records->items;
    const std::set<int>& conditionIds = records->conditions;
    for (const auto& step : readWalkthrough()) {
        for (int id : step.got) EXPECT_EQ(itemIds.count(id), 1u) << "walkthrough.tsv:" << step.line << ": " << id;
        for (int id : step.used) EXPECT_EQ(itemIds.count(id), 1u) << "walkthrough.tsv:" << step.line << ": " << id;
        for (int id : step.done) {
            EXPECT_EQ(conditionIds.count(id), 1u) << "walkthrough.tsv:" << step.line << ": " << id;
        }
    }
}

TEST(HintSearch, EntriesAreAlternativesAndItemKeysChooseTheFlag) {
    // The local search must read the table as the progress service does, or the walk proves
    // nothing: any entry closes a hint, "isGet" tests obtained, any other key tests used.
    const Table table = parseTable(
        "id,text,conditionId,conditionKey,isOpen\n"
        "3000,a,2014|1032,isComplate|isGet,0\n"
        "3001,b,1032,isUse,0\n"
        "3002,c,3000,isOpen,0\n"
        "3003,last,2002,isComplate,0");
    Progress p;
    EXPECT_EQ(searchHint(table, p), "3000");
    p.got.insert(1032);
    EXPECT_EQ(searchHint(table, p), "3001");
    p.used.insert(1032);
    EXPECT_EQ(searchHint(table, p), "3002");
    p.openHints.insert(3000);
    EXPECT_EQ(searchHint(table, p), "3003");
    p.done.insert(2002);
    EXPECT_EQ(searchHint(table, p), "3003") << "the last hint once all are passed";
    Progress conditionOnly;
    conditionOnly.done.insert(2014);
    EXPECT_EQ(searchHint(table, conditionOnly), "3001");
    EXPECT_EQ(searchHint(parseTable("id,text,conditionId,conditionKey,isOpen"), p), "");
}

// A step the hints ask for can be skipped when the player knows its result from elsewhere: the
// post box's second lock opened without the tape taken off the sign (the number learnt on an
// earlier round). The hint about the tape must not outlive the lock it leads to, or it hides
// every later bonus hint.
TEST(Walkthrough, ALockOpenedWithoutItsCluesStepClosesTheStepsHint) {
    const auto steps = readWalkthrough();
    const auto hints = readTable("Hint_English.csv");
    ASSERT_TRUE(hints.has_value());
    Progress progress;
    bool reached = false;
    for (const auto& step : steps) {
        if (step.op == "bonus_reset") progress.bonusReset();
        progress.got.insert(step.got.begin(), step.got.end());
        progress.used.insert(step.used.begin(), step.used.end());
        progress.done.insert(step.done.begin(), step.done.end());
        if (step.hint == "3048") {
            reached = true;
            break;
        }
    }
    ASSERT_TRUE(reached) << "the walk never asks for the tape";
    ASSERT_EQ(progress.done.count(2109), 0u);
    struct Row {
        std::vector<int> got, used, done;
        const char* hint;
        const char* action;
    };
    const Row rows[] = {
        {{}, {}, {2107}, "3050", "PostInput2: 7 2 5, the sign still taped"},
        {{}, {}, {2108}, "3050", "Post: the box opens"},
        {{1049}, {}, {}, "3051", "Post: take the basket"},
        {{1045}, {1049}, {}, "3052", "BedGirl: the basket, toy hammer"},
        {{1103}, {1045}, {}, "3053", "MoleCone: the toy hammer, the wine"},
        {{1051}, {}, {2105, 2106}, "3054", "PicnicView: the second toolbox lock, spanner"},
        {{1105}, {1051}, {}, "3055", "Trap: the spanner, the cake"},
        {{1046}, {}, {2103, 2104}, "3056", "RabbitView: the second suitcase lock, branch"},
        {{1047}, {}, {}, "3057", "BedDrawer: the fishing line"},
        {{1048}, {1046, 1047}, {}, "3058", "item view: the fishing rod"},
    };
    for (const Row& row : rows) {
        progress.got.insert(row.got.begin(), row.got.end());
        progress.used.insert(row.used.begin(), row.used.end());
        progress.done.insert(row.done.begin(), row.done.end());
        EXPECT_EQ(searchHint(*hints, progress), row.hint) << row.action;
    }
}
