#pragma once
// One row of "Item.csv", named by its id: whether the item was got and whether it was used up.
// Reads and writes go straight to the shared table of the CSV registry; saving is the caller's.
// A state cell counts as set whenever its text is not exactly "0" (a missing row reads as set).
// A record without a table (the stand-in given for an item outside the table) reads as not set
// and ignores changes.
#include <string>
#include "engine/Node.h"

class CsvData;

class Item : public engine::Node {
public:
    static Item* createWithId(const std::string& id);
    /// A record bound to no table: reads "not set", writes nothing.
    static Item* createDetached(const std::string& id);
    bool initWithId(const std::string& id, bool attach);
    std::string getTypeName() const override { return "Item"; }

    const std::string& getId() const { return id; }
    int getItemId() const;
    std::string getValue(const std::string& column) const;
    bool isGet() const;
    bool isUse() const;
    void obtainItem();
    void use();
    /// Not used up, then not got.
    void reset();

private:
    void set(const std::string& column, const std::string& value);
    std::string id;
    CsvData* table = nullptr;  // owned by the registry
};
