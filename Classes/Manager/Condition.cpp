/*
 * Makes records that hold only an id and a pointer to the shared condition table; both factories
 * go through initWithId, whose attach flag decides whether the table is looked up.
 */
#include "Manager/Condition.h"

#include "Common/CsvConstants.h"
#include "Common/CsvManager.h"
#include "Manager/Records.h"
#include "engine/Log.h"

Condition* Condition::createWithId(const std::string& id) {
    return createRecord(&Condition::initWithId, id, true);
}

Condition* Condition::createDetached(const std::string& id) {
    return createRecord(&Condition::initWithId, id, false);
}

bool Condition::initWithId(const std::string& recordId, bool attach) {
    if (!engine::Node::init()) return false;
    id = recordId;
    if (attach) table = CsvManager::getInstance()->getCsvData(CsvConstants::FileName::CONDITION);
    return true;
}

std::string Condition::getValue(const std::string& column) const {
    return table ? table->getValue(id, column) : std::string();
}

bool Condition::isComplate() const {
    // Needed because getValue gives an empty text without a table, which differs from "0" and
    // would read as set.
    if (!table) return false;
    return getValue(CsvConstants::Keys::Condition::IS_COMPLATE) != "0";
}

void Condition::complate() {
    if (!table) {
        engine::log("Condition %s is not in the table; not completed", id.c_str());
        return;
    }
    table->setValue(id, CsvConstants::Keys::Condition::IS_COMPLATE, "1");
}
