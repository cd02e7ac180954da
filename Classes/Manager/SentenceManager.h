#pragma once
// Turns a sentence number into the text of the current language, names the language (its key
// picks the sentence column and the hint table), the font that draws it, and asks a Chinese
// device once whether to use simplified or traditional characters.
//
// In the sentence table "#" stands for a comma and "%" or "％" for a paragraph break. On an
// Arabic device each paragraph is shown with its characters reversed instead.
#include <map>
#include <string>
#include <vector>
#include "engine/Node.h"

class CsvData;
namespace engine { class Text; }

class SentenceManager : public engine::Node {
public:
    /// Sentence numbers are row ids of "Sentence2.csv".
    using SentenceType = int;

    /// The 20 language keys: sentence columns and hint tables ("Hint_" + key + ".csv").
    static const std::vector<std::string> LANGUAGE_KEYS;
    /// The key-value entry of the chosen Chinese script.
    static constexpr const char* LANGUAGE = "Language";
    static constexpr const char* SIMPLIFIED = "Simplified";
    static constexpr const char* TRADITIONAL = "Traditional";
    static constexpr const char* ENGLISH = "English";

    static SentenceManager* getInstance();
    /// Tests: drops the singleton; the next call reads the sentence table again.
    static void resetInstance();
    ~SentenceManager() override;

    /// The key of the device language; on a Chinese device the stored script, "" until chosen
    /// (any stored value but "Simplified" and "Traditional" counts as not chosen).
    std::string getKey() const;
    /// The hint table of the current language, or the English one when the language has none.
    std::string getHintFileName() const;
    /// "Hint_" + key + ".csv" when the key names a language, else "".
    static std::string hintFileNameForKey(const std::string& key);
    /// Whether the table has a saved or a default copy (asked before the registry would make an
    /// empty one).
    static bool hintTableExists(const std::string& fileName);
    /// The text prepared for display; "" (logged) for an id the table lacks. A language without
    /// its column reads the English one.
    std::string getSentence(SentenceType id) const;
    /// Stored paragraph marks undone as the player reads them: "%" (and "％") become an empty line;
    /// on an Arabic device each paragraph, stored turned around, is turned back ("％" kept).
    static std::string displayParagraphs(const std::string& text);
    std::string getFontName() const;
    /// The label shows the sentence in the font of the current language; nothing for a null label.
    void showSentence(engine::Text* label, SentenceType id) const;
    /// The script choice on the current screen; a choice stores the script and goes to the title.
    void setupChineseLanguage();

private:
    SentenceManager() = default;
    CsvData* sentences = nullptr;  // owned
    mutable std::map<std::string, std::string> hintFiles;  // key -> table, decided once
};
