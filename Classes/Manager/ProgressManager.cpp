/*
 * Tracks solved conditions, picks the hint the player needs next, hands out rewards and puts
 * progress back for a new game or the bonus round. Condition, item and hint records all work on
 * the shared tables, so a change counts at once for getHint but lasts only after saveAll. A reward
 * that cannot be given now is retried by a timer. Views register reset callbacks in two lists
 * outside the singleton, which therefore survive resetInstance.
 */
#include "Manager/ProgressManager.h"

#include "Common/Common.h"
#include "Common/ContentIds.h"
#include "Common/CsvConstants.h"
#include "Common/CsvManager.h"
#include "Common/DataManager.h"
#include "Manager/Hint.h"
#include "Manager/Item.h"
#include "Manager/ItemManager.h"
#include "Manager/MiniGameFrame.h"
#include "Manager/SceneManager.h"
#include "Manager/SentenceManager.h"
#include "Overlay/HintViewLayer.h"
#include "Screen/GameScene.h"
#include "Screen/ObjectLayer.h"
#include "engine/Director.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

namespace {

ProgressManager* g_progressManager = nullptr;
// Scheduling and unscheduling must use the same key and target, or the timer would go on.
const char* const kIncentiveTimer = "pendingIncentive";

/// Sets the column to "0" in every row of the table whose id passes the filter.
template <typename Filter>
void clearColumns(CsvData* table, const std::vector<std::string>& columns, Filter keep) {
    if (!table) return;
    for (const std::string& id : table->getValues(CsvConstants::Keys::ID)) {
        // Despite its name, keep answers true for the rows that are to be cleared; the others are
        // left as they are.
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
    // The timer of a waiting reward has this object as its target, so it must go before the object
    // does.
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
    // Position in the list stands for the number, so the ids in the table must follow one another
    // from FIRST_CONDITION without gaps.
    if (index >= 0 && index < static_cast<long>(conditions.size())) return conditions.at(index);
    engine::log("ProgressManager: condition %d is not in %s", type,
                CsvConstants::FileName::CONDITION.c_str());
    // One shared detached record instead of null lets complateCondition call through the result
    // without a test.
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

// Goes through the hints in table order and returns the first that is not yet passed. One
// fulfilled entry is enough to pass a hint: with the ids "2014|1032" and the second key "isGet",
// holding item 1032 passes it even if condition 2014 is open. A hint without entries is never
// passed, so the search ends there.
Hint* ProgressManager::getHint() {
    std::string fileName = SentenceManager::getInstance()->getHintFileName();
    CsvData* table = CsvManager::getInstance()->getCsvData(fileName);
    // The count is tested here because the last line takes the final element, which an empty list
    // does not have.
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
            // A missing key stays empty, and an item entry is then tested for being used up, not
            // for being got.
            std::string key;
            if (i < keys.size()) {
                key = keys[i];
            } else {
                engine::log("ProgressManager: hint %s has no key for entry %zu", hint->getId().c_str(), i);
            }
            int n = Tessel::Common::stoi(ids[i]);
            switch (ContentIds::kindOf(n)) {
                case ContentIds::Kind::ITEM: {
                    // A fresh record reads the same shared table as the one in ItemManager, so it
                    // sees the current state.
                    Item* item = Item::createWithId(Tessel::Common::to_string(n));
                    passed = key == CsvConstants::Keys::Item::IS_GET ? item->isGet() : item->isUse();
                    break;
                }
                case ContentIds::Kind::CONDITION:
                    passed = Condition::createWithId(Tessel::Common::to_string(n))->isComplate();
                    break;
                case ContentIds::Kind::HINT:
                    passed = Hint::createWithId(Tessel::Common::to_string(n))->isOpen();
                    break;
            }
        }
        if (!passed) return hint;
    }
    // With every hint passed, the last one is given again, so a filled table always yields a hint.
    return hints.back();
}

// The result tells whether the request is settled, not whether a hint was shown. False means no
// top view or a running transition, and provideIncentive then keeps the reward waiting.
bool ProgressManager::grantIncentive() {
    ObjectLayer* top = SceneManager::getInstance()->getTopView();
    if (!top || engine::Director::getInstance().isInTransition()) return false;
    // A mini game takes the reward for itself; no hint is opened and nothing is saved here.
    if (auto* game = dynamic_cast<MiniGameFrame*>(top)) {
        game->incentive();
        return true;
    }
    Hint* hint = getHint();
    if (!hint) {
        engine::log("ProgressManager: no hint to give");
        // Still true, because a retry would find the same empty table and the timer would never
        // stop.
        return true;
    }
    // The hint is opened before its view is made, so it is open and gets saved even if no view can
    // be created.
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
            // Captures nothing and fetches the singleton; resetInstance removes the timer first,
            // so this does not revive a dropped one.
            ProgressManager* self = ProgressManager::getInstance();
            if (!self->grantIncentive()) return;
            // Clearing the mark lets a later reward wait in its turn.
            self->pendingIncentive = false;
            engine::Scheduler::getInstance().unschedule(kIncentiveTimer, self);
        },
        this, kIncentiveTimer, 0, false);
}

namespace {
std::vector<std::function<void()>>& codeInputResets() {
    // A local static is built on first use, so a registration made during the static
    // initialisation of another source file already finds its list.
    static std::vector<std::function<void()>> list;
    return list;
}
std::vector<std::function<void(ProgressManager::Reset)>>& valueResets() {
    static std::vector<std::function<void(ProgressManager::Reset)>> list;
    return list;
}
}  // namespace

ProgressManager::CodeInputRegistration::CodeInputRegistration(std::function<void()> reset) {
    // No entry is ever taken out, so a callback must stay callable until the process ends and must
    // not hold on to a view that can go.
    codeInputResets().push_back(std::move(reset));
}

ProgressManager::ResetRegistration::ResetRegistration(std::function<void(Reset)> reset) {
    valueResets().push_back(std::move(reset));
}

void ProgressManager::resetCodeInputs() {
    for (const auto& reset : codeInputResets()) reset();
}

// Code inputs are cleared on every occasion; the other callbacks receive the occasion and can
// decide by it. A new process, a new game and the bonus round all come through here.
void ProgressManager::resetClassWideValues(Reset occasion) {
    resetCodeInputs();
    for (const auto& reset : valueResets()) reset(occasion);
}

void ProgressManager::resetAllData() {
    // The new game's stored values and tables are handed to the writer together: one durable step.
    engine::KeyValueStore::Batch batch;
    {
        DataManager::getInstance()->saveTime(0);
        DataManager::getInstance()->saveTouchCount(0);
        resetClassWideValues(Reset::NEW_GAME);
        engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
        for (const char* key : {"1_1", "1_2", "1_3", "1_4", "2_1", "2_2", "2_3", "2_4"})
            store.setBoolForKey(key, false);
    }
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
    // One save after all tables are cleared; an earlier one could store a mix of old and new
    // progress.
    csv->saveAll();
}

void ProgressManager::resetGingerBread() {
    // The tape's stored flag and the tables reach the writer together.
    engine::KeyValueStore::Batch batch;
    // Must come after the batch is opened, so that values stored by the callbacks join it.
    resetClassWideValues(Reset::BONUS_ROUND);
    CsvManager* csv = CsvManager::getInstance();
    CsvData* items = csv->getCsvData(CsvConstants::FileName::ITEM);
    const std::vector<std::string> itemColumns = {CsvConstants::Keys::Item::IS_GET,
                                                  CsvConstants::Keys::Item::IS_USE};
    // The bonus round's own numbers start again: the bonus pieces (the items above 1100), its
    // conditions (above 2100), and the props of the second run, the hammer to the second spanner.
    clearColumns(items, itemColumns, [](int id) { return id >= ItemId::CANDY_1; });
    clearColumns(csv->getCsvData(CsvConstants::FileName::CONDITION),
                 {CsvConstants::Keys::Condition::IS_COMPLATE},
                 [](int id) { return id >= ConditionId::BONUS_BED_DRAWER_SOLVED; });
    clearColumns(items, itemColumns,
                 [](int id) { return id >= ItemId::HAMMER && id <= ItemId::SECOND_SPANNER; });
    // The tape starts the round as got and not used. It is set after the clearing, which could
    // otherwise take it away again, and reset comes before obtainItem because it also puts the got
    // mark back to "0".
    Item* tape = ItemManager::getInstance()->getItem(ItemId::TAPE);
    tape->reset();
    tape->obtainItem();
    csv->saveAll();
}
