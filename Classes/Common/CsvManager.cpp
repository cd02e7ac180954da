#include "Common/CsvManager.h"

#include <cstdio>
#include "engine/Log.h"
#include "engine/SaveWriter.h"

CsvManager* CsvManager::csvManager = nullptr;

CsvManager* CsvManager::getInstance() {
    if (!csvManager) {
        auto* manager = new CsvManager();
        if (!manager->init()) {
            manager->release();
            return nullptr;
        }
        csvManager = manager;
    }
    return csvManager;
}

void CsvManager::resetInstance() {
    if (!csvManager) return;
    CsvManager* manager = csvManager;
    csvManager = nullptr;
    manager->release();
}

CsvManager::~CsvManager() = default;

bool CsvManager::init() { return engine::Node::init(); }

CsvData* CsvManager::getCsvData(const std::string& fileName) {
    if (CsvData* held = csvDataMap.at(fileName)) return held;
    return createCsvData(fileName);
}

CsvData* CsvManager::createCsvData(const std::string& fileName) {
    CsvData* table = CsvData::create(fileName);
    if (!table) return nullptr;
    csvDataMap.insert(fileName, table);
    table->release();  // the map's reference is the one that keeps it
    return table;
}

bool CsvManager::save(const std::string& fileName) {
    CsvData* table = getCsvData(fileName);
    if (!table) {
        std::printf("保存できませんでした。 NotFound fileName = %s\n", fileName.c_str());
        return false;
    }
    return table->save();
}

bool CsvManager::addValue(const std::string& fileName, const std::vector<std::string>& row) {
    CsvData* table = getCsvData(fileName);
    if (!table) {
        std::printf("追加できませんでした。 NotFound fileName = %s\n", fileName.c_str());
        return false;
    }
    table->addValue(row);
    return true;
}

bool CsvManager::removeValue(const std::string& fileName, const std::string& id) {
    CsvData* table = getCsvData(fileName);
    if (!table) return false;
    table->removeValue(id);
    return true;
}

bool CsvManager::setValue(const std::string& fileName, const std::string& id,
                          const std::string& column, const std::string& value) {
    CsvData* table = getCsvData(fileName);
    if (!table) {
        std::printf("更新できませんでした。 NotFound fileName = %s\n", fileName.c_str());
        return false;
    }
    table->setValue(id, column, value);
    return true;
}

bool CsvManager::saveAll() {
    engine::SaveWriter& writer = engine::SaveWriter::getInstance();
    bool allSaved = true;
    {
        // The tables reach the writer together: one step, durable at once.
        engine::SaveWriter::Group group;
        for (const auto& entry : csvDataMap) {
            if (!entry.second->saveChanges()) {
                // A failing writer has told of its failure already.
                if (!writer.isFailing()) engine::log("CsvManager: saving %s failed", entry.first.c_str());
                allSaved = false;
            }
        }
    }
    return allSaved && !writer.isFailing();
}
