#pragma once
// One row of "Condition.csv", named by its id. Reads and writes go straight to the shared table
// of the CSV registry, so every record of one id agrees; saving is the caller's.
// A state cell counts as set whenever its text is not exactly "0" (a missing row reads as set).
// A record without a table (the stand-in given for a condition outside the table) reads as not
// set and ignores changes.
#include <string>
#include "engine/Node.h"

class CsvData;

class Condition : public engine::Node {
public:
    static Condition* createWithId(const std::string& id);
    /// A record bound to no table: reads "not set", writes nothing.
    static Condition* createDetached(const std::string& id);
    bool initWithId(const std::string& id, bool attach);
    std::string getTypeName() const override { return "Condition"; }

    const std::string& getId() const { return id; }
    /// The cell of the row under the column; "" when the row or column is missing.
    std::string getValue(const std::string& column) const;
    bool isComplate() const;
    void complate();

private:
    std::string id;
    CsvData* table = nullptr;  // owned by the registry
};
