/*
 * Maps an item's got and used marks to cells of the shared item table, holding no copy of them, so
 * two records of one id agree at once. Whether a record is attached is settled in initWithId, and
 * the null table of a detached one steers every reader and writer.
 */
#include "Manager/Item.h"

#include "Common/Common.h"
#include "Common/CsvConstants.h"
#include "Common/CsvManager.h"
#include "Manager/Records.h"
#include "engine/Log.h"

Item* Item::createWithId(const std::string& id) {
    return createRecord(&Item::initWithId, id, true);
}

Item* Item::createDetached(const std::string& id) {
    return createRecord(&Item::initWithId, id, false);
}

bool Item::initWithId(const std::string& recordId, bool attach) {
    if (!engine::Node::init()) return false;
    id = recordId;
    if (attach) table = CsvManager::getInstance()->getCsvData(CsvConstants::FileName::ITEM);
    return true;
}

int Item::getItemId() const { return Tessel::Common::stoi(id); }

std::string Item::getValue(const std::string& column) const {
    return table ? table->getValue(id, column) : std::string();
}

// Without the table test a detached record would read as got, since its empty text is not "0".
bool Item::isGet() const { return table && getValue(CsvConstants::Keys::Item::IS_GET) != "0"; }
bool Item::isUse() const { return table && getValue(CsvConstants::Keys::Item::IS_USE) != "0"; }

// The one way to write a cell; a detached record leaves a log line instead of a change.
void Item::set(const std::string& column, const std::string& value) {
    if (!table) {
        engine::log("Item %s is not in the table; %s not changed", id.c_str(), column.c_str());
        return;
    }
    table->setValue(id, column, value);
}

void Item::obtainItem() { set(CsvConstants::Keys::Item::IS_GET, "1"); }
void Item::use() { set(CsvConstants::Keys::Item::IS_USE, "1"); }

void Item::reset() {
    set(CsvConstants::Keys::Item::IS_USE, "0");
    set(CsvConstants::Keys::Item::IS_GET, "0");
}
