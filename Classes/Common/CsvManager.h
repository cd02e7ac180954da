#pragma once
// The process-wide registry of the CSV tables that hold progress (items, conditions, the hint
// table of the current language). A table is read the first time its file name is asked for and
// kept, so every caller sees the same table and its edits; it reaches its saved copy only through
// save or saveAll.
#include <string>
#include <vector>
#include "Common/CsvData.h"
#include "engine/Map.h"
#include "engine/Node.h"

class CsvManager : public engine::Node {
public:
    /// Made on the first call and kept for the process.
    static CsvManager* getInstance();
    /// Drops the registry and every table it holds (tests); the next getInstance starts afresh.
    static void resetInstance();

    bool init() override;
    std::string getTypeName() const override { return "CsvManager"; }

    /// The table held under the exact file name, read now when it is not held yet; null when it
    /// cannot be made.
    CsvData* getCsvData(const std::string& fileName);
    /// Reads the table and holds it under the name; null (nothing held) when it cannot be made.
    CsvData* createCsvData(const std::string& fileName);

    /// Hands the table to the writer (reading it first when not held). False when there is no
    /// table, or as CsvData::save.
    bool save(const std::string& fileName);
    bool addValue(const std::string& fileName, const std::vector<std::string>& row);
    bool removeValue(const std::string& fileName, const std::string& id);
    bool setValue(const std::string& fileName, const std::string& id, const std::string& column,
                  const std::string& value);
    /// Hands every held table whose saved copy does not hold its content yet (changed since it
    /// was read or last handed over, or never saved) to the data folder's writer, all in one
    /// group, so they become durable together; the others are skipped, so the folder ends byte
    /// for byte as if every table had been written. False when a table has nothing to save or
    /// saving is failing (every table is still handed over).
    bool saveAll();

    static CsvManager* csvManager;

protected:
    CsvManager() = default;
    ~CsvManager() override;

    engine::Map<std::string, CsvData*> csvDataMap;
};
