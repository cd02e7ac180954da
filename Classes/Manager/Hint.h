#pragma once
// One row of the hint table of the current language ("Hint_" + language key + ".csv"; the
// English table when the language has none). Reads and writes go straight to the shared table
// of the CSV registry; saving is the caller's.
#include <string>
#include <vector>
#include "engine/Node.h"

class CsvData;

class Hint : public engine::Node {
public:
    static Hint* createWithId(const std::string& id);
    bool initWithId(const std::string& id);
    std::string getTypeName() const override { return "Hint"; }

    const std::string& getId() const { return id; }
    int getHintId() const;
    std::string getValue(const std::string& column) const;
    bool isOpen() const;
    std::string getHintText() const;
    /// The text as the player reads it: "#" is a comma and "%" (or "％") a paragraph break; on an
    /// Arabic device each paragraph is stored turned around and is turned back ("％" kept).
    std::string getDisplayText() const;
    /// The ids that close the hint ("2014|1032" -> 2014, 1032).
    std::vector<std::string> getConditionIds() const;
    /// One key per id: for an item id, "isGet" tests isGet, anything else isUse.
    std::vector<std::string> getConditionKeys() const;
    void releaseHint();

private:
    std::string id;
    CsvData* table = nullptr;  // owned by the registry
};
