// Device facts: language from the override and the locale, the message box, the random source.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Device.h"
#include "engine/Log.h"

using engine::Device;
using engine::LanguageType;
using engine::Random;

namespace {

// The variables that each test starts without. A locale variable that the device code reads but
// that is absent from this list would let the machine's own setting decide the results.
const char* const kLocaleVars[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};

// Clears the locale variables and the override; puts everything back afterwards.
class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* v : kLocaleVars) {
            // Only variables that exist are saved, so TearDown can tell one that was set from one
            // that was absent.
            if (const char* s = std::getenv(v)) _saved[v] = s;
            unsetenv(v);
        }
        Device::setLanguageOverride("");
    }
    void TearDown() override {
        for (const char* v : kLocaleVars) {
            unsetenv(v);
            // The variable is removed first and set again only if it was saved, so one that did
            // not exist before the test does not exist after it.
            if (auto it = _saved.find(v); it != _saved.end()) setenv(v, it->second.c_str(), 1);
        }
        Device::setLanguageOverride("");
        // A handler may hold references to a test's local variables, so it must not survive the
        // test that set it.
        Device::setMessageBoxHandler(nullptr);
    }
    std::map<std::string, std::string> _saved;
};

// The language is the part before the region, encoding or modifier, in either case: "de_DE@euro"
// counts as "de" and "JA" as "ja". That part has to match as a whole, so "english" is not
// shortened to "en" and gives OTHER, as does a real language without an entry, such as "sv".
TEST_F(DeviceTest, LanguageCodesMapToTheirLanguage) {
    struct Case {
        const char* code;
        LanguageType type;
    } cases[] = {
        {"en", LanguageType::ENGLISH},      {"en_US.UTF-8", LanguageType::ENGLISH},
        {"zh", LanguageType::CHINESE},      {"zh_TW", LanguageType::CHINESE},
        {"zh-Hans", LanguageType::CHINESE}, {"zh_CN.UTF-8", LanguageType::CHINESE},
        {"fr_CA", LanguageType::FRENCH},    {"it", LanguageType::ITALIAN},
        {"de_DE@euro", LanguageType::GERMAN}, {"es_MX", LanguageType::SPANISH},
        {"nl", LanguageType::DUTCH},        {"ru_RU", LanguageType::RUSSIAN},
        {"ko_KR", LanguageType::KOREAN},    {"ja_JP.UTF-8", LanguageType::JAPANESE},
        {"JA", LanguageType::JAPANESE},     {"hu", LanguageType::HUNGARIAN},
        {"pt_BR", LanguageType::PORTUGUESE}, {"ar_EG", LanguageType::ARABIC},
        {"nb_NO", LanguageType::NORWEGIAN}, {"no", LanguageType::NORWEGIAN},
        {"pl", LanguageType::POLISH},       {"tr_TR", LanguageType::TURKISH},
        {"uk_UA", LanguageType::UKRAINIAN}, {"ro", LanguageType::ROMANIAN},
        {"bg_BG", LanguageType::BULGARIAN}, {"C", LanguageType::ENGLISH},
        {"POSIX", LanguageType::ENGLISH},   {"C.UTF-8", LanguageType::ENGLISH},
        {"", LanguageType::ENGLISH},        {"sv_SE", LanguageType::OTHER},
        {"xx", LanguageType::OTHER},        {"english", LanguageType::OTHER},
    };
    for (const Case& c : cases) EXPECT_EQ(Device::languageFromCode(c.code), c.type) << c.code;
}

// The rows fix the order of precedence: the override beats the locale, LC_ALL beats LC_MESSAGES,
// and LC_MESSAGES beats LANG. LANGUAGE may hold a list, of which the first entry counts: "it:en"
// gives Italian.
TEST_F(DeviceTest, TheCurrentLanguageComesFromTheOverrideThenTheLocale) {
    struct Case {
        const char* override;
        std::vector<std::pair<const char*, const char*>> env;
        LanguageType type;
        const char* code;
    } cases[] = {
        {"", {}, LanguageType::ENGLISH, "en"},
        {"", {{"LANG", "ja_JP.UTF-8"}}, LanguageType::JAPANESE, "ja"},
        {"", {{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, LanguageType::GERMAN, "de"},
        {"", {{"LC_ALL", "ko_KR.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, LanguageType::KOREAN, "ko"},
        {"", {{"LC_ALL", ""}, {"LANG", "ru_RU"}}, LanguageType::RUSSIAN, "ru"},  // empty is skipped
        {"", {{"LANGUAGE", "it:en"}}, LanguageType::ITALIAN, "it"},
        {"", {{"LANG", "C"}}, LanguageType::ENGLISH, "en"},
        {"", {{"LANG", "zh_TW.UTF-8"}}, LanguageType::CHINESE, "zh"},
        {"", {{"LANG", "sv_SE.UTF-8"}}, LanguageType::OTHER, ""},
        {"nb", {{"LANG", "ja_JP.UTF-8"}}, LanguageType::NORWEGIAN, "nb"},
        {"zh_TW", {{"LC_ALL", "fr_FR"}}, LanguageType::CHINESE, "zh"},
        {"ar", {}, LanguageType::ARABIC, "ar"},
    };
    for (const Case& c : cases) {
        // Each row starts with no locale variables. Otherwise LC_ALL from an earlier row would
        // outrank the LANG of a later one.
        for (const char* v : kLocaleVars) unsetenv(v);
        for (const auto& [name, value] : c.env) setenv(name, value, 1);
        Device::setLanguageOverride(c.override);
        EXPECT_EQ(Device::getCurrentLanguage(), c.type) << c.override << " / " << c.code;
        // The code names the language without its region, so "zh_TW" reads back as "zh".
        EXPECT_EQ(Device::getCurrentLanguageCode(), c.code) << c.override << " / " << c.code;
    }
    // Clearing the override returns to the locale.
    for (const char* v : kLocaleVars) unsetenv(v);
    setenv("LANG", "pl_PL.UTF-8", 1);
    Device::setLanguageOverride("ja");
    Device::setLanguageOverride("");
    EXPECT_EQ(Device::getCurrentLanguage(), LanguageType::POLISH);
}

TEST_F(DeviceTest, EveryLanguageHasItsOwnTwoLetterCode) {
    // Norwegian is listed as "nb" because each code has to read back unchanged, and "no" is a
    // second spelling of the same language.
    const char* codes[] = {"en", "zh", "fr", "it", "de", "es", "nl", "ru", "ko", "ja",
                           "hu", "pt", "ar", "nb", "pl", "tr", "uk", "ro", "bg"};
    std::set<LanguageType> seen;
    for (const char* code : codes) {
        Device::setLanguageOverride(code);
        EXPECT_EQ(Device::getCurrentLanguageCode(), code);
        // insert() reports false for a value already present, so two codes that lead to the same
        // language fail here.
        EXPECT_TRUE(seen.insert(Device::getCurrentLanguage()).second) << code;
    }
    // Relies on OTHER being the last enumerator, with the values counting up from 0: its number
    // then equals the 19 languages before it. A language added ahead of OTHER fails this check
    // until its code joins the list.
    EXPECT_EQ(seen.size(), size_t(LanguageType::OTHER));
}

TEST_F(DeviceTest, TheMessageBoxLogsUnlessAHandlerIsSet) {
    {
        engine::LogCapture logs;
        Device::messageBox("", "Please update");
        Device::messageBox("body", "title");
        // The message is the first argument but comes last in the log line: ("body", "title") is
        // logged as "title: body".
        EXPECT_EQ(logs.lines(), (std::vector<std::string>{"messageBox: Please update: ",
                                                          "messageBox: title: body"}));
    }
    std::vector<std::pair<std::string, std::string>> shown;
    // The handler receives message and title in the order of the call, and replaces the log line
    // instead of adding to it.
    Device::setMessageBoxHandler(
        [&](const std::string& m, const std::string& t) { shown.emplace_back(m, t); });
    engine::LogCapture logs;
    Device::messageBox("body", "title");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, "body");
    EXPECT_EQ(shown[0].second, "title");
    EXPECT_TRUE(logs.lines().empty());
}

TEST(RandomTest, IsDeterministicAfterSeeding) {
    // Seeds, then draws from the three functions in turn, 300 values in all. Comparing whole
    // sequences also catches a function that ignores the seed.
    auto draw = [](uint64_t seed) {
        Random::seed(seed);
        std::vector<uint64_t> out;
        for (int i = 0; i < 100; ++i) {
            out.push_back(Random::next());
            out.push_back(static_cast<uint64_t>(Random::lrand48()));
            out.push_back(Random::arc4random());
        }
        return out;
    };
    std::vector<uint64_t> a = draw(1), b = draw(1), c = draw(2);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // The set drops duplicates, so equal sizes mean that all 300 values differ. The seed is fixed,
    // so a chance repeat cannot make the test fail now and then.
    EXPECT_EQ(std::set<uint64_t>(a.begin(), a.end()).size(), a.size());  // no short cycle
}

TEST(RandomTest, DrawsCoverTheirRanges) {
    // A fixed seed makes the counts below the same on each run, so the tolerances cannot fail by
    // bad luck.
    Random::seed(12345);
    const int n = 20000;
    int lrandHigh = 0, arcHigh = 0;
    int buckets[100] = {};
    for (int i = 0; i < n; ++i) {
        long l = Random::lrand48();
        ASSERT_GE(l, 0);
        ASSERT_LT(l, 1L << 31);
        // 2^30 is the middle of the range 0 to 2^31 - 1 checked above.
        if (l >= (1L << 30)) ++lrandHigh;
        uint32_t r = Random::arc4random();
        if (r >= 0x80000000u) ++arcHigh;
        // 2^32 is not a multiple of 100, but the low remainders gain only one value in about 43
        // million, far less than the tolerance.
        ++buckets[r % 100];
    }
    // Roughly half of each in the upper half of its range, every remainder mod 100 about n/100.
    EXPECT_NEAR(lrandHigh, n / 2, n / 20);
    // With 20000 draws, each upper half may hold 9000 to 11000.
    EXPECT_NEAR(arcHigh, n / 2, n / 20);
    // Each remainder is expected 200 times, and 100 to 300 is accepted.
    for (int count : buckets) EXPECT_NEAR(count, n / 100, n / 100 / 2);
}

}  // namespace
