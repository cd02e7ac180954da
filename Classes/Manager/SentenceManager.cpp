/*
 * Looks up sentences by number in a table with one column per language and prepares them for
 * display. The device language, and for Chinese the script kept in the key-value store, gives a
 * key; that key picks the text column and the hint table, while the font is chosen from the same
 * two sources. Language and script are read again on each call, so a new choice takes effect
 * without a reset, whereas the hint table found for a key is remembered. English is the fallback
 * for both tables.
 */
#include "Manager/SentenceManager.h"

#include <algorithm>
#include "Common/Common.h"
#include "Common/CsvData.h"
#include "Common/CsvManager.h"
#include "Manager/SceneManager.h"
#include "Screen/FrameLayer.h"
#include "engine/Button.h"
#include "engine/Device.h"
#include "engine/Files.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Text.h"

const std::vector<std::string> SentenceManager::LANGUAGE_KEYS = {
    "English", "Japanese", "Korean", "Simplified", "Traditional", "French", "Italian",
    "German", "Spanish", "Dutch", "Russian", "Hungarian", "Portuguese", "Arabic", "Norwegian",
    "Polish", "Turkish", "Ukrainian", "Romanian", "Bulgarian"};

namespace {

SentenceManager* g_sentenceManager = nullptr;

// An empty result means no script is chosen; the lookups below then fall back to English text, the
// English hint table and the default font.
std::string storedScript() {
    std::string stored = engine::KeyValueStore::getInstance().getStringForKey(SentenceManager::LANGUAGE);
    // A value from the store reaches file names: accept exactly the two scripts.
    if (stored == SentenceManager::SIMPLIFIED || stored == SentenceManager::TRADITIONAL) return stored;
    return "";
}

}  // namespace

// The sentence table is loaded once, with the first call, and kept until the instance is deleted.
SentenceManager* SentenceManager::getInstance() {
    if (!g_sentenceManager) {
        g_sentenceManager = new SentenceManager();
        g_sentenceManager->init();
        g_sentenceManager->sentences = CsvData::create("Sentence2.csv");
    }
    return g_sentenceManager;
}

void SentenceManager::resetInstance() {
    delete g_sentenceManager;
    g_sentenceManager = nullptr;
}

SentenceManager::~SentenceManager() {
    if (sentences) sentences->release();
}

// Every non-empty key returned here must also stand in LANGUAGE_KEYS, spelled the same, or
// hintFileNameForKey() rejects it and the hints turn English.
std::string SentenceManager::getKey() const {
    using engine::LanguageType;
    switch (engine::Device::getCurrentLanguage()) {
        case LanguageType::CHINESE: return storedScript();
        case LanguageType::FRENCH: return "French";
        case LanguageType::ITALIAN: return "Italian";
        case LanguageType::GERMAN: return "German";
        case LanguageType::SPANISH: return "Spanish";
        case LanguageType::DUTCH: return "Dutch";
        case LanguageType::RUSSIAN: return "Russian";
        case LanguageType::KOREAN: return "Korean";
        case LanguageType::JAPANESE: return "Japanese";
        case LanguageType::HUNGARIAN: return "Hungarian";
        case LanguageType::PORTUGUESE: return "Portuguese";
        case LanguageType::ARABIC: return "Arabic";
        case LanguageType::NORWEGIAN: return "Norwegian";
        case LanguageType::POLISH: return "Polish";
        case LanguageType::TURKISH: return "Turkish";
        case LanguageType::UKRAINIAN: return "Ukrainian";
        case LanguageType::ROMANIAN: return "Romanian";
        case LanguageType::BULGARIAN: return "Bulgarian";
        default: return ENGLISH;
    }
}

// The list works as a filter, so no other text can become part of a file name: "French" gives
// "Hint_French.csv", while "" gives "".
std::string SentenceManager::hintFileNameForKey(const std::string& key) {
    if (std::find(LANGUAGE_KEYS.begin(), LANGUAGE_KEYS.end(), key) == LANGUAGE_KEYS.end()) return "";
    return "Hint_" + key + ".csv";
}

// Looks for a saved copy in the writable folder first, then for one on the search paths.
bool SentenceManager::hintTableExists(const std::string& fileName) {
    if (fileName.empty()) return false;
    engine::Files& files = engine::Files::getInstance();
    return files.isFileExist(files.getWritablePath() + fileName) ||
           !files.fullPathForFilename(fileName).empty();
}

// The answer is stored per key, fallback included: a table that gains rows later is not noticed
// until resetInstance(). Choosing a Chinese script changes the key from "" to the script's name,
// so that choice gets its own lookup. The English name is returned without checking that its table
// exists.
std::string SentenceManager::getHintFileName() const {
    const std::string key = getKey();
    auto known = hintFiles.find(key);
    if (known != hintFiles.end()) return known->second;
    const std::string english = hintFileNameForKey(ENGLISH);
    std::string name = hintFileNameForKey(key);
    if (name.empty()) {
        name = english;
    } else if (name != english) {
        // A missing table would be made empty and saved as junk: look before asking the registry.
        CsvData* table = hintTableExists(name) ? CsvManager::getInstance()->getCsvData(name) : nullptr;
        if (!table || table->getCount() == 0) {
            engine::log("%s has no hints: using %s", name.c_str(), english.c_str());
            name = english;
        }
    }
    hintFiles[key] = name;
    return name;
}

// The fallback to English depends on the column, not the cell: when the language has a column but
// the cell is blank, the English text is not used instead.
std::string SentenceManager::getSentence(SentenceType id) const {
    std::string idText = Tessel::Common::to_string(id);
    if (!sentences || sentences->getIndexByID(idText) < 0) {
        engine::log("SentenceManager: no sentence %s", idText.c_str());
        return "";
    }
    std::vector<std::string> columns = sentences->getKeys();
    auto has = [&columns](const std::string& c) {
        return std::find(columns.begin(), columns.end(), c) != columns.end();
    };
    std::string column = getKey();
    if (column.empty() || !has(column)) {
        if (!has(ENGLISH)) {
            engine::log("SentenceManager: no column for \"%s\" and no English column", column.c_str());
            return "";
        }
        column = ENGLISH;
    }
    std::string text = sentences->getValue(idText, column);
    // Arabic sentences keep their "#": only the other languages write commas that way.
    if (engine::Device::getCurrentLanguage() != engine::LanguageType::ARABIC)
        text = Tessel::Common::replaceString(text, "#", ",");
    return displayParagraphs(text);
}

std::string SentenceManager::displayParagraphs(const std::string& text) {
    using namespace Tessel::Common;
    if (engine::Device::getCurrentLanguage() == engine::LanguageType::ARABIC) {
        std::vector<std::string> paragraphs = splitString(text, "%");
        // Each paragraph is reversed by itself, after the split, so their order stays: "cba%fed"
        // gives "abc", an empty line, "def". Reversing the whole text would swap the paragraphs
        // too.
        for (std::string& paragraph : paragraphs) paragraph = reversString(paragraph);
        return joinStrings(paragraphs, "\n\n");
    }
    return replaceString(replaceString(text, "%", "\n\n"), "％", "\n\n");
}

// Font and text are both picked for the language at the time of the call; a label already filled
// must be passed again after a change.
void SentenceManager::showSentence(engine::Text* label, SentenceType id) const {
    if (!label) return;
    label->setFontName(getFontName());
    label->setString(getSentence(id));
}

// For Chinese the font depends on the stored script, and until one is chosen the default font is
// used.
std::string SentenceManager::getFontName() const {
    using engine::LanguageType;
    switch (engine::Device::getCurrentLanguage()) {
        case LanguageType::KOREAN: return "NanumBarunGothic.ttf";
        case LanguageType::ARABIC: return "Dubai-Regular.ttf";
        case LanguageType::CHINESE: {
            std::string script = storedScript();
            if (script == SIMPLIFIED) return "ZCOOLQingKeHuangYou-Regular.ttf";
            if (script == TRADITIONAL) return "wt011.ttf";
            return "mgenplus-1c-regular.ttf";
        }
        default: return "mgenplus-1c-regular.ttf";
    }
}

// Reuses the yes/no dialog, with the yes button standing for simplified and the no button for
// traditional. Both handlers share one function that differs just in the script it stores.
void SentenceManager::setupChineseLanguage() {
    FrameLayer* dialog = FrameLayer::createWithText(FrameLayer::YES_NO, "Select Language", "");
    if (!dialog) return;
    dialog->yesButton->setTitleText("簡体");
    dialog->noButton->setTitleText("繁体");
    for (engine::Button* button : {dialog->yesButton, dialog->noButton}) {
        button->loadTextureNormal("frame_btn_orange.png");
        button->setContentSize(engine::Size(190, 80));
    }
    auto choose = [dialog](const char* script) {
        // The buttons stop first: the dialog is gone once it closes.
        dialog->yesButton->setTouchEnabled(false);
        dialog->noButton->setTouchEnabled(false);
        // Stored before the title screen is requested, because sceneWithFade() builds that screen
        // at once and any sentence it looks up must already find the new script.
        engine::KeyValueStore::getInstance().setStringForKey(LANGUAGE, script);
        dialog->close();
        SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
    };
    dialog->setTouchEvent([choose] { choose(SIMPLIFIED); });
    dialog->setTouchEventNo([choose] { choose(TRADITIONAL); });
}
