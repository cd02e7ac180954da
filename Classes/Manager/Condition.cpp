#include "Manager/Condition.h"

#include "Common/CsvConstants.h"
#include "Common/CsvManager.h"
#include "engine/Log.h"

namespace {
Condition* make(const std::string& id, bool attach) {
    auto* record = new Condition();
    if (record->initWithId(id, attach)) {
        record->autorelease();
        return record;
    }
    delete record;
    return nullptr;
}
}  // namespace

Condition* Condition::createWithId(const std::string& id) {
    return make(id, true);
}

Condition* Condition::createDetached(const std::string& id) {
    return make(id, false);
}

bool Condition::initWithId(const std::string& recordId, bool attach) {
    if (!engine::Node::init()) return false;
    id = recordId;
    if (attach) table = CsvManager::getInstance()->getCsvData(CsvConstants::FileName::CONDITION);
    return true;
}

std::string Condition::getValue(const std::string& column) const {
    if (!table) return "";
    CsvData::ValueMap row = table->getByID(id);
    auto it = row.find(column);
    return it == row.end() ? std::string() : it->second;
}

bool Condition::isComplate() const {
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
