#pragma once
// Creation shared by the row records (Condition, Item, Hint, Sentence): allocate, run the
// record's own initialiser, hand the record to the release pool; null, after freeing the
// half-built record, when the initialiser fails.
#include <type_traits>

template <typename Record, typename... Args>
Record* createRecord(bool (Record::*initialise)(Args...), std::type_identity_t<Args>... args) {
    auto* record = new Record();
    if ((record->*initialise)(args...)) {
        record->autorelease();
        return record;
    }
    delete record;
    return nullptr;
}
