// The CSV store: reading a 1,000-row table, and saving the progress tables: three made-up tables,
// and the game's own tables with one cell changed between saves. A save hands the tables to the
// data folder's writer, which writes them atomically and durably on its own thread: the saves are
// timed as the frame pays them, and BM_SaveAllProgressUntilDurable waits for the writer too.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>
#include <fstream>
#include <memory>
#include <string>
#include "Common/CsvConstants.h"
#include "Common/CsvManager.h"
#include "Driver.h"
#include "engine/Files.h"
#include "engine/SaveWriter.h"

namespace {

std::string table(const std::string& header, int firstId, int rows, const std::string& tail) {
    std::string text = header;
    for (int i = 0; i < rows; ++i) text += "\n" + std::to_string(firstId + i) + tail;
    return text;
}

struct Setup {
    std::unique_ptr<engine::testing::Driver> driver = std::make_unique<engine::testing::Driver>();
    std::string defaults = driver->dataDir() + "/defaults/";
    Setup() {
        std::filesystem::create_directories(defaults);
        engine::Files::getInstance().addSearchPath(defaults);
    }
    ~Setup() {
        CsvManager::resetInstance();
        driver.reset();
    }
    void put(const std::string& name, const std::string& text) const {
        std::ofstream(defaults + name, std::ios::binary) << text;
    }
};

// Each iteration changes one cell of the condition table (set, then cleared on the next pass
// over its 109 rows) and saves.
void changeOneCellAndSaveAll(benchmark::State& state, CsvManager* registry, bool durable = false) {
    int turn = 0;
    for (auto _ : state) {
        registry->setValue(CsvConstants::FileName::CONDITION, std::to_string(2001 + turn % 109),
                           "isComplate", turn % 218 < 109 ? "1" : "0");
        ++turn;
        if (!registry->saveAll()) state.SkipWithError("saveAll failed");
        if (durable && !engine::SaveWriter::getInstance().flush()) state.SkipWithError("the writer failed");
    }
    engine::SaveWriter::getInstance().flush();
}

void BM_ReadTable1000(benchmark::State& state) {
    Setup setup;
    setup.put("Big.csv", table("id,isGet,isUse,name", 1, 1000, ",0,0,Some item name"));
    const bool saved = state.range(0) != 0;
    if (saved) {
        CsvData* first = CsvData::create("Big.csv");
        first->save();
        engine::SaveWriter::getInstance().flush();
        first->release();
    }
    for (auto _ : state) {
        CsvData* data = CsvData::create("Big.csv");
        benchmark::DoNotOptimize(data);
        data->release();
        setup.driver->log().clear();
    }
    state.SetLabel(saved ? "saved copy, checked against the default" : "default copy");
}
BENCHMARK(BM_ReadTable1000)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void saveAllProgress(benchmark::State& state, bool durable) {
    Setup setup;
    setup.put(CsvConstants::FileName::ITEM, table("id,isGet,isUse,name", 1001, 109, ",0,0,Item"));
    setup.put(CsvConstants::FileName::CONDITION, table("id,isComplate,name", 2001, 109, ",0,Condition"));
    setup.put("Hint_English.csv", table("id,text,conditionId,conditionKey,isOpen", 3000, 40,
                                        ",Look around the field first.,2001|1004,isComplate|isGet,0"));
    CsvManager* registry = CsvManager::getInstance();
    registry->getCsvData(CsvConstants::FileName::ITEM);
    registry->getCsvData(CsvConstants::FileName::CONDITION);
    registry->getCsvData("Hint_English.csv");
    changeOneCellAndSaveAll(state, registry, durable);
}

void BM_SaveAllProgress(benchmark::State& state) { saveAllProgress(state, false); }
BENCHMARK(BM_SaveAllProgress)->Unit(benchmark::kMicrosecond);

void BM_SaveAllProgressUntilDurable(benchmark::State& state) { saveAllProgress(state, true); }
BENCHMARK(BM_SaveAllProgressUntilDurable)->Unit(benchmark::kMicrosecond);

// saveAll after one cell changed, with the item and condition tables and N of the game's hint
// tables loaded (N = 20 is every language's, as after a new game).
void BM_SaveAllAfterOneChange(benchmark::State& state) {
    Setup setup;
    engine::Files::getInstance().addSearchPath(std::string(VV_SOURCE_DIR) + "/Resources/res/CsvData");
    CsvManager* registry = CsvManager::getInstance();
    std::vector<std::string> names = {CsvConstants::FileName::ITEM, CsvConstants::FileName::CONDITION};
    for (const auto& entry : std::filesystem::directory_iterator(std::string(VV_SOURCE_DIR) +
                                                                 "/Resources/res/CsvData")) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("Hint_", 0) == 0 && names.size() < size_t(state.range(0)) + 2) names.push_back(name);
    }
    for (const std::string& name : names) {
        if (!registry->getCsvData(name)) {
            state.SkipWithError(("cannot read " + name).c_str());
            return;
        }
    }
    if (!registry->saveAll()) state.SkipWithError("saveAll failed");
    changeOneCellAndSaveAll(state, registry);
    state.SetLabel(std::to_string(names.size()) + " tables loaded");
}
BENCHMARK(BM_SaveAllAfterOneChange)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
