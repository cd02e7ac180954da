#include "Manager/ProgressManager.h"

#include "Common/Common.h"
#include "Common/CsvConstants.h"
#include "Common/CsvManager.h"
#include "Common/DataManager.h"
#include "Manager/Hint.h"
#include "Manager/Item.h"
#include "Manager/ItemManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SentenceManager.h"
#include "MiniGame/GameLayer.h"
#include "MiniGame/PassCodeDisplay.h"
#include "MiniGame/StoreInput.h"
#include "Overlay/HintViewLayer.h"
#include "Room/BedDrawerInputTop.h"
#include "Room/BedDrawerInputTop2.h"
#include "Room/PostInput2.h"
#include "Room/Sign.h"
#include "Room/StoneTree.h"
#include "Room/SuitcaseInput.h"
#include "Room/SuitcaseInput2.h"
#include "Room/ToolboxInput.h"
#include "Room/ToolboxInput2.h"
#include "Screen/GameScene.h"
#include "Screen/ObjectLayer.h"
#include "Tutorial/TutorialInput.h"
#include "engine/Director.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace {

ProgressManager* g_progressManager = nullptr;
const char* const kIncentiveTimer = "pendingIncentive";

/// Sets the column to "0" in every row of the table whose id passes the filter.
template <typename Filter>
void clearColumns(CsvData* table, const std::vector<std::string>& columns, Filter keep) {
    if (!table) return;
    for (const std::string& id : table->getValues(CsvConstants::Keys::ID)) {
        if (!keep(Tessel::Common::stoi(id))) continue;
        for (const std::string& column : columns) table->setValue(id, column, "0");
    }
}

bool any(int) { return true; }

}  // namespace

ProgressManager* ProgressManager::getInstance() {
    if (!g_progressManager) {
        g_progressManager = new ProgressManager();
        g_progressManager->init();
        g_progressManager->loadConditions();
    }
    return g_progressManager;
}

void ProgressManager::resetInstance() {
    if (!g_progressManager) return;
    engine::Scheduler::getInstance().unscheduleAllForTarget(g_progressManager);
    delete g_progressManager;
    g_progressManager = nullptr;
}

ProgressManager::~ProgressManager() {
    if (missing) missing->release();
}

void ProgressManager::loadConditions() {
    CsvData* table = CsvManager::getInstance()->getCsvData(CsvConstants::FileName::CONDITION);
    if (!table) return;
    for (const std::string& id : table->getValues(CsvConstants::Keys::ID))
        conditions.pushBack(Condition::createWithId(id));
}

Condition* ProgressManager::getCondition(ConditionType type) {
    long index = static_cast<long>(type) - FIRST_CONDITION;
    if (index >= 0 && index < static_cast<long>(conditions.size())) return conditions.at(index);
    engine::log("ProgressManager: condition %d is not in %s", type,
                CsvConstants::FileName::CONDITION.c_str());
    if (!missing) {
        missing = Condition::createDetached("");
        missing->retain();
    }
    return missing;
}

void ProgressManager::complateCondition(ConditionType type) {
    getCondition(type)->complate();
    CsvManager::getInstance()->saveAll();
}

Hint* ProgressManager::getHint() {
    std::string fileName = SentenceManager::getInstance()->getHintFileName();
    CsvData* table = CsvManager::getInstance()->getCsvData(fileName);
    if (!table || table->getCount() == 0) {
        engine::log("ProgressManager: %s holds no hints", fileName.c_str());
        return nullptr;
    }
    engine::Vector<Hint*> hints;
    for (const std::string& id : table->getValues(CsvConstants::Keys::ID))
        hints.pushBack(Hint::createWithId(id));
    for (Hint* hint : hints) {
        std::vector<std::string> ids = hint->getConditionIds();
        std::vector<std::string> keys = hint->getConditionKeys();
        bool passed = false;
        for (size_t i = 0; i < ids.size() && !passed; ++i) {
            if (ids[i].empty()) {
                engine::log("ProgressManager: hint %s has an empty entry", hint->getId().c_str());
                continue;
            }
            std::string key;
            if (i < keys.size()) {
                key = keys[i];
            } else {
                engine::log("ProgressManager: hint %s has no key for entry %zu", hint->getId().c_str(), i);
            }
            int n = Tessel::Common::stoi(ids[i]);
            if (n < 2000) {
                Item* item = Item::createWithId(Tessel::Common::to_string(n));
                passed = key == CsvConstants::Keys::Item::IS_GET ? item->isGet() : item->isUse();
            } else if (n <= 2999) {
                passed = Condition::createWithId(Tessel::Common::to_string(n))->isComplate();
            } else {
                passed = Hint::createWithId(Tessel::Common::to_string(n))->isOpen();
            }
        }
        if (!passed) return hint;
    }
    return hints.back();
}

bool ProgressManager::grantIncentive() {
    ObjectLayer* top = SceneManager::getInstance()->getTopView();
    if (!top || engine::Director::getInstance().isInTransition()) return false;
    if (auto* game = dynamic_cast<GameLayer*>(top)) {
        game->incentive();
        return true;
    }
    Hint* hint = getHint();
    if (!hint) {
        engine::log("ProgressManager: no hint to give");
        return true;
    }
    hint->releaseHint();
    if (HintViewLayer* view = HintViewLayer::create(hint))
        SceneManager::getInstance()->currentScene->addChild(view, 120);
    CsvManager::getInstance()->saveAll();
    return true;
}

void ProgressManager::provideIncentive() {
    if (grantIncentive()) return;
    if (pendingIncentive) return;  // one video, one reward
    engine::log("ProgressManager: the reward waits for the game scene");
    pendingIncentive = true;
    engine::Scheduler::getInstance().schedule(
        [](float) {
            ProgressManager* self = ProgressManager::getInstance();
            if (!self->grantIncentive()) return;
            self->pendingIncentive = false;
            engine::Scheduler::getInstance().unschedule(kIncentiveTimer, self);
        },
        this, kIncentiveTimer, 0, false);
}

void ProgressManager::resetCodeInputs() {
    PostInput2::currentPasswords = PostInput2::DEFAULT_PASSWORDS;
    SuitcaseInput::currentBarList = SuitcaseInput::DEFAULT_BAR_LIST;
    SuitcaseInput2::currentBarList = SuitcaseInput2::DEFAULT_BAR_LIST;
    ToolboxInput::currentBarList = ToolboxInput::DEFAULT_BAR_LIST;
    ToolboxInput2::currentBarList = ToolboxInput2::DEFAULT_BAR_LIST;
    BedDrawerInputTop::currentBarList = BedDrawerInputTop::DEFAULT_BAR_LIST;
    BedDrawerInputTop2::currentPasswords = BedDrawerInputTop2::DEFAULT_PASSWORDS;
    StoreInput::currentPassword = StoreInput::DEFAULT_PASSWORDS;
    PassCodeDisplay::currentScale = PassCodeDisplay::DEFAULT_SCALE;
    TutorialInput::currentBarList = TutorialInput::DEFAULT_BAR_LIST;
}

void ProgressManager::resetAllData() {
    // The new game's stored values and tables are handed to the writer together: one durable step.
    engine::KeyValueStore::Batch batch;
    {
        DataManager::getInstance()->saveTime(0);
        DataManager::getInstance()->saveTouchCount(0);
        StoneTree::breakCount = 0;
        Sign::setTape(false);
        engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
        for (const char* key : {"1_1", "1_2", "1_3", "1_4", "2_1", "2_2", "2_3", "2_4"})
            store.setBoolForKey(key, false);
    }
    resetCodeInputs();
    CsvManager* csv = CsvManager::getInstance();
    // Every language's hints start closed, so a later change of language sees a new game too.
    for (const std::string& key : SentenceManager::LANGUAGE_KEYS) {
        std::string name = SentenceManager::hintFileNameForKey(key);
        if (!SentenceManager::hintTableExists(name)) continue;
        clearColumns(csv->getCsvData(name), {CsvConstants::Keys::Hint::IS_OPEN}, any);
    }
    clearColumns(csv->getCsvData(CsvConstants::FileName::ITEM),
                 {CsvConstants::Keys::Item::IS_GET, CsvConstants::Keys::Item::IS_USE}, any);
    clearColumns(csv->getCsvData(CsvConstants::FileName::CONDITION),
                 {CsvConstants::Keys::Condition::IS_COMPLATE}, any);
    csv->saveAll();
}

void ProgressManager::resetGingerBread() {
    // The tape's stored flag and the tables reach the writer together.
    engine::KeyValueStore::Batch batch;
    resetCodeInputs();
    StoneTree::breakCount = 0;
    Sign::setTape(true);
    CsvManager* csv = CsvManager::getInstance();
    CsvData* items = csv->getCsvData(CsvConstants::FileName::ITEM);
    const std::vector<std::string> itemColumns = {CsvConstants::Keys::Item::IS_GET,
                                                  CsvConstants::Keys::Item::IS_USE};
    clearColumns(items, itemColumns, [](int id) { return id > 1100; });
    clearColumns(csv->getCsvData(CsvConstants::FileName::CONDITION),
                 {CsvConstants::Keys::Condition::IS_COMPLATE}, [](int id) { return id > 2100; });
    clearColumns(items, itemColumns, [](int id) { return id >= 1041 && id <= 1051; });
    Item* tape = ItemManager::getInstance()->getItem(1050);
    tape->reset();
    tape->obtainItem();
    csv->saveAll();
}
