#pragma once
// A fresh engine with a temporary writable folder and a folder of default copies on the search
// paths, for the tests of the CSV tables, the registry and the settings store.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include "Common/CsvManager.h"
#include "Common/DataManager.h"
#include "Driver.h"
#include "Manager/TimeManager.h"
#include "engine/Files.h"
#include "engine/KeyValueStore.h"
#include "engine/SaveWriter.h"

class CsvTest : public ::testing::Test {
protected:
    void SetUp() override {
        driver = std::make_unique<engine::testing::Driver>();
        defaultsDir = driver->dataDir() + "/defaults/";
        std::filesystem::create_directories(defaultsDir);
        files().addSearchPath(defaultsDir);
    }
    void TearDown() override {
        files().setFailureInjection(0);
        files().setWriteFault(0);
        owned.clear();
        CsvManager::resetInstance();
        DataManager::resetInstance();
        TimeManager::resetInstance();
        driver.reset();
    }

    static engine::Files& files() { return engine::Files::getInstance(); }
    std::string savedPath(const std::string& name) const { return files().getWritablePath() + name; }
    void writeDefault(const std::string& name, const std::string& content) {
        ASSERT_TRUE(files().writeAtomic(defaultsDir + name, content)) << name;
    }
    void writeSaved(const std::string& name, const std::string& content) {
        ASSERT_TRUE(files().writeAtomic(savedPath(name), content)) << name;
    }
    /// The saved copy on disk, once the data folder's writer has written what it was handed.
    std::optional<std::string> readSaved(const std::string& name) const {
        engine::SaveWriter::getInstance().flush();
        if (!files().isFileExist(savedPath(name))) return std::nullopt;
        return files().getContents(savedPath(name));
    }
    /// A table read from the files now; released with the fixture.
    CsvData* load(const std::string& name) {
        CsvData* table = CsvData::create(name);
        if (table) owned.emplace_back(table, [](CsvData* t) { t->release(); });
        return table;
    }
    /// A new process on the same folder: the registry and the store start again.
    void restart() {
        CsvManager::resetInstance();
        DataManager::resetInstance();
        engine::KeyValueStore::getInstance().close();
    }

    std::unique_ptr<engine::testing::Driver> driver;
    std::string defaultsDir;
    std::vector<std::unique_ptr<CsvData, void (*)(CsvData*)>> owned;
};
