// The story of walkthrough.tsv played through the game's own services on the shipped tables:
// items are got and used through the item service's records, conditions completed and the
// bonus round reset through the progress service, and after every step the progress service's
// hint search (what the hint button shows) must name the step's hint, in the device language's
// own hint table or, when the language has none, in the English one.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>
#include "Common/Constants.h"
#include "Common/CsvConstants.h"
#include "Common/CsvData.h"
#include "Common/CsvManager.h"
#include "Driver.h"
#include "Manager/Condition.h"
#include "Manager/GameServices.h"
#include "Manager/Hint.h"
#include "Manager/Item.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SentenceManager.h"
#include "content_support.h"
#include "engine/SaveWriter.h"
#include "engine/Files.h"
#include "engine/KeyValueStore.h"
#include "engine/Ref.h"

namespace {

namespace fs = std::filesystem;

using content::readWalkthrough;
using content::WalkStep;

struct Language {
    const char* code;    // device language given to the driver
    const char* script;  // stored Chinese script, "" for none
    const char* key;     // SentenceManager::getKey()
    const char* table;   // the hint table the search must read
};

void PrintTo(const Language& l, std::ostream* out) {
    *out << l.code << (*l.script ? std::string(" (") + l.script + ")" : "") << " -> " << l.table;
}

std::string caseName(const Language& l) {
    std::string name = std::string(l.code) + (*l.script ? std::string("_") + l.script : "");
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

class WalkFixture : public ::testing::Test {
protected:
    std::unique_ptr<engine::testing::Driver> driver;
    std::unique_ptr<CsvData, void (*)(CsvData*)> english{nullptr, [](CsvData* t) { t->release(); }};
    fs::path scratchRoot;

    /// A headless game on the given device language. With a resource root, the game's folders
    /// are looked up under it instead of the build's resources.
    void startGame(const Language& language, const std::string& resourceRoot = "") {
        engine::testing::Driver::Options options;
        options.language = language.code;
        driver = std::make_unique<engine::testing::Driver>(options);
        resetGameServices();  // a fresh start: the tables are read again, saved copies first
        engine::Files& files = engine::Files::getInstance();
        if (!resourceRoot.empty()) files.setResourceRoot(resourceRoot);
        for (const std::string& path : Constants::SearchPath::LIST) files.addSearchPath(path);
        if (*language.script)
            engine::KeyValueStore::getInstance().setStringForKey(SentenceManager::LANGUAGE, language.script);
        // English texts, read on their own, to tell which table a hint came from.
        english.reset(CsvData::create("Hint_English.csv"));
        ASSERT_NE(english, nullptr);
        ASSERT_EQ(english->getCount(), 65);
    }

    void TearDown() override {
        english.reset();
        resetGameServices();
        driver.reset();
        if (!scratchRoot.empty()) fs::remove_all(scratchRoot);
    }

    /// The changes of one step, made the way the game makes them: the item list marks items and
    /// saves, the views complete conditions through the progress service, the clear scene resets
    /// the bonus round.
    static void apply(const WalkStep& step) {
        if (step.op == "bonus_reset") {
            ProgressManager::getInstance()->resetGingerBread();
        } else {
            ASSERT_EQ(step.op, "step") << "walkthrough.tsv:" << step.line;
        }
        ItemManager* items = ItemManager::getInstance();
        for (int id : step.got) {
            Item* item = items->getItem(id);
            ASSERT_EQ(item->getItemId(), id) << "Item.csv row of " << id << " is out of place";
            item->obtainItem();
            CsvManager::getInstance()->saveAll();
        }
        for (int id : step.used) {
            Item* item = items->getItem(id);
            ASSERT_EQ(item->getItemId(), id) << "Item.csv row of " << id << " is out of place";
            ASSERT_TRUE(item->isGet()) << id << " used before it was got";
            item->use();
            CsvManager::getInstance()->saveAll();
        }
        ProgressManager* progress = ProgressManager::getInstance();
        for (int id : step.done) {
            ASSERT_EQ(progress->getCondition(id)->getId(), std::to_string(id))
                << "Condition.csv row of " << id << " is out of place";
            progress->complateCondition(id);
            ASSERT_TRUE(progress->getCondition(id)->isComplate()) << id;
        }
    }

    /// Checks that the hint is the step's, with its text from the expected table. Returns the id.
    std::string checkHint(Hint* hint, const WalkStep& step, bool ownTable) {
        const std::string where = "walkthrough.tsv:" + std::to_string(step.line) + ": " + step.action;
        if (!hint) {
            ADD_FAILURE() << where << ": no hint";
            return "";
        }
        EXPECT_EQ(hint->getId(), step.hint) << where;
        const std::string text = hint->getHintText();
        EXPECT_FALSE(text.empty()) << where;
        const std::string englishText = english->getValue(hint->getId(), CsvConstants::Keys::Hint::TEXT);
        if (ownTable) {
            EXPECT_NE(text, englishText) << where << ": the English text, not the language's";
        } else {
            EXPECT_EQ(text, englishText) << where;
        }
        return hint->getId();
    }

    /// A new game, then every step of the walkthrough. With askEveryStep the player presses the
    /// hint button after every step (the hint is released and the tables saved); with
    /// restartEveryStep the game is quit and started again after every step.
    void walk(bool ownTable, bool askEveryStep = false, bool restartEveryStep = false) {
        const std::vector<WalkStep> steps = readWalkthrough();
        ASSERT_GT(steps.size(), 10u);
        ProgressManager* progress = ProgressManager::getInstance();
        progress->resetAllData();
        Hint* first = progress->getHint();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->getId(), "3000") << "a new game starts on the first hint";
        for (const WalkStep& step : steps) {
            apply(step);
            if (HasFatalFailure()) return;
            Hint* hint = ProgressManager::getInstance()->getHint();
            const std::string id = checkHint(hint, step, ownTable);
            if (hint && askEveryStep) {
                hint->releaseHint();
                CsvManager::getInstance()->saveAll();
                EXPECT_TRUE(Hint::createWithId(id)->isOpen()) << id;
            }
            engine::ReleasePool::getInstance().drain();
            if (restartEveryStep) resetGameServices();
        }
    }
};

// The device languages whose hint tables the game ships, each with the table it must read.
const Language kOwnTables[] = {
    {"en", "", "English", "Hint_English.csv"},          {"ja", "", "Japanese", "Hint_Japanese.csv"},
    {"ko", "", "Korean", "Hint_Korean.csv"},            {"zh", "Simplified", "Simplified", "Hint_Simplified.csv"},
    {"zh_TW", "Traditional", "Traditional", "Hint_Traditional.csv"},
    {"fr", "", "French", "Hint_French.csv"},            {"it", "", "Italian", "Hint_Italian.csv"},
    {"de", "", "German", "Hint_German.csv"},            {"es", "", "Spanish", "Hint_Spanish.csv"},
    {"nl", "", "Dutch", "Hint_Dutch.csv"},              {"ru", "", "Russian", "Hint_Russian.csv"},
    {"hu", "", "Hungarian", "Hint_Hungarian.csv"},      {"pt", "", "Portuguese", "Hint_Portuguese.csv"},
    {"ar", "", "Arabic", "Hint_Arabic.csv"},            {"nb", "", "Norwegian", "Hint_Norwegian.csv"},
    {"pl", "", "Polish", "Hint_Polish.csv"},            {"tr", "", "Turkish", "Hint_Turkish.csv"},
    {"uk", "", "Ukrainian", "Hint_Ukrainian.csv"},      {"ro", "", "Romanian", "Hint_Romanian.csv"},
    {"bg", "", "Bulgarian", "Hint_Bulgarian.csv"},
};

class WalkInLanguage : public WalkFixture, public ::testing::WithParamInterface<Language> {};

TEST_P(WalkInLanguage, HintSearchFollowsTheStory) {
    const Language& language = GetParam();
    startGame(language);
    if (HasFatalFailure()) return;
    SentenceManager* sentences = SentenceManager::getInstance();
    ASSERT_EQ(sentences->getKey(), language.key);
    ASSERT_EQ(sentences->getHintFileName(), language.table);
    const std::string path = engine::Files::getInstance().fullPathForFilename(language.table);
    EXPECT_NE(path.find(std::string("res/CsvData/") + language.table), std::string::npos) << path;
    walk(std::string(language.key) != "English");
}

INSTANTIATE_TEST_SUITE_P(ShippedTables, WalkInLanguage, ::testing::ValuesIn(kOwnTables),
                         [](const ::testing::TestParamInfo<Language>& info) { return caseName(info.param); });

// Devices whose language has no hint table of its own read the English one.
const Language kEnglishFallback[] = {
    {"zh", "", "", "Hint_English.csv"},         // Chinese before the script is chosen
    {"zh", "Cyrillic", "", "Hint_English.csv"},  // a stored value that names no script
    {"sv", "", "English", "Hint_English.csv"},  // a language the game does not know
};

class WalkWithoutOwnTable : public WalkFixture, public ::testing::WithParamInterface<Language> {};

TEST_P(WalkWithoutOwnTable, HintSearchReadsTheEnglishTable) {
    const Language& language = GetParam();
    startGame(language);
    if (HasFatalFailure()) return;
    ASSERT_EQ(SentenceManager::getInstance()->getKey(), language.key);
    ASSERT_EQ(SentenceManager::getInstance()->getHintFileName(), language.table);
    walk(false);
}

INSTANTIATE_TEST_SUITE_P(English, WalkWithoutOwnTable, ::testing::ValuesIn(kEnglishFallback),
                         [](const ::testing::TestParamInfo<Language>& info) { return caseName(info.param); });

TEST_F(WalkFixture, ALanguageWhoseTableIsMissingReadsTheEnglishOne) {
    // The shipped tables, less the Polish hints.
    scratchRoot = fs::temp_directory_path() / ("walk_progress_" + std::to_string(::getpid()));
    fs::remove_all(scratchRoot);
    {
        engine::testing::Driver probe;  // only to learn where the build's resources are
        const fs::path tables = fs::path(engine::Files::getInstance().getResourceRoot()) / "res" / "CsvData";
        ASSERT_TRUE(fs::is_directory(tables)) << tables;
        fs::create_directories(scratchRoot / "res" / "CsvData");
        for (const auto& entry : fs::directory_iterator(tables)) {
            if (entry.path().filename() == "Hint_Polish.csv") continue;
            fs::copy_file(entry.path(), scratchRoot / "res" / "CsvData" / entry.path().filename());
        }
    }
    startGame({"pl", "", "Polish", "Hint_English.csv"}, scratchRoot.string());
    if (HasFatalFailure()) return;
    ASSERT_EQ(SentenceManager::getInstance()->getKey(), "Polish");
    ASSERT_EQ(SentenceManager::getInstance()->getHintFileName(), "Hint_English.csv");
    EXPECT_TRUE(driver->log().contains("Hint_Polish.csv has no hints: using Hint_English.csv"));
    walk(false);
    ASSERT_TRUE(engine::SaveWriter::getInstance().flush());
    EXPECT_FALSE(fs::exists(fs::path(driver->dataDir()) / "Hint_Polish.csv"))
        << "no empty Polish table may be saved";
    EXPECT_TRUE(fs::exists(fs::path(driver->dataDir()) / "Hint_English.csv"));
}

TEST_F(WalkFixture, APlayerWhoAsksEveryStepAndQuitsEveryStepGetsTheSameHints) {
    // Released hints close no hint of the story, and each step is on disk before the next.
    startGame({"ja", "", "Japanese", "Hint_Japanese.csv"});
    if (HasFatalFailure()) return;
    walk(true, true, true);
    if (HasFatalFailure()) return;
    // The saved state of the last step: the bonus round reset again, so the first bonus hint.
    EXPECT_EQ(ProgressManager::getInstance()->getHint()->getId(), "3045");
    EXPECT_TRUE(ItemManager::getInstance()->getItem(1050)->isGet());
    EXPECT_TRUE(ProgressManager::getInstance()->getCondition(2002)->isComplate());

    // A new game closes every hint again and starts from the first.
    ProgressManager::getInstance()->resetAllData();
    resetGameServices();
    CsvData* hints = CsvManager::getInstance()->getCsvData("Hint_Japanese.csv");
    ASSERT_NE(hints, nullptr);
    for (const std::string& id : hints->getValues(CsvConstants::Keys::ID))
        EXPECT_EQ(hints->getValue(id, CsvConstants::Keys::Hint::IS_OPEN), "0") << id;
    EXPECT_EQ(ProgressManager::getInstance()->getHint()->getId(), "3000");
}

}  // namespace
