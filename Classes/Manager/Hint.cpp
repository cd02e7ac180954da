/*
 * Binds an id to the hint table of the language in use and answers each question by reading that
 * row anew, so a change made through one record shows in others of the same id. The table is
 * chosen once, in initWithId; a record made before a change of language keeps the earlier table.
 */
#include "Manager/Hint.h"

#include "Common/Common.h"
#include "Common/CsvConstants.h"
#include "Common/CsvManager.h"
#include "Manager/Records.h"
#include "Manager/SentenceManager.h"

Hint* Hint::createWithId(const std::string& id) { return createRecord(&Hint::initWithId, id); }

bool Hint::initWithId(const std::string& recordId) {
    if (!engine::Node::init()) return false;
    id = recordId;
    table = CsvManager::getInstance()->getCsvData(SentenceManager::getInstance()->getHintFileName());
    // Succeeds even without a table; the readers then answer empty or not open, and releaseHint
    // does nothing.
    return true;
}

int Hint::getHintId() const { return Tessel::Common::stoi(id); }

std::string Hint::getValue(const std::string& column) const {
    return table ? table->getValue(id, column) : std::string();
}

// The table is tested first because getValue gives an empty text without one, which differs from
// "0" and would read as open.
bool Hint::isOpen() const { return table && getValue(CsvConstants::Keys::Hint::IS_OPEN) != "0"; }

std::string Hint::getHintText() const { return getValue(CsvConstants::Keys::Hint::TEXT); }

std::string Hint::getDisplayText() const {
    return SentenceManager::displayParagraphs(Tessel::Common::replaceString(getHintText(), "#", ","));
}

std::vector<std::string> Hint::getConditionIds() const {
    if (!table) return {};
    return table->getNestData(getValue(CsvConstants::Keys::Hint::CONDITION_ID));
}

std::vector<std::string> Hint::getConditionKeys() const {
    if (!table) return {};
    return table->getNestData(getValue(CsvConstants::Keys::Hint::CONDITION_KEY));
}

void Hint::releaseHint() {
    if (table) table->setValue(id, CsvConstants::Keys::Hint::IS_OPEN, "1");
}
