#include "Common/DataManager.h"

#include <set>
#include "Manager/TimeManager.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"

namespace {
engine::KeyValueStore& store() { return engine::KeyValueStore::getInstance(); }

/// The stored integer when it lies in [low, high]; otherwise the fallback, logged once per value.
int storedInRange(const char* key, int low, int high, int fallback) {
    int value = store().getIntegerForKey(key);
    if (value >= low && value <= high) return value;
    static std::set<std::pair<std::string, int>> told;
    if (told.insert({key, value}).second)
        engine::log("DataManager: stored %s %d is out of range; reading %d", key, value, fallback);
    return fallback;
}
}  // namespace

DataManager* DataManager::_dataManager = nullptr;

DataManager* DataManager::getInstance() {
    if (!_dataManager) {
        auto* manager = new DataManager();
        if (!manager->init()) {
            manager->release();
            return nullptr;
        }
        _dataManager = manager;
    }
    return _dataManager;
}

void DataManager::resetInstance() {
    if (!_dataManager) return;
    DataManager* manager = _dataManager;
    _dataManager = nullptr;
    manager->release();
}

bool DataManager::init() {
    if (!engine::Node::init()) return false;
    initialSetting();
    return true;
}

void DataManager::initialSetting() {
    if (isInitialSetting()) return;
    // The defaults and the marker are written together, so a start cut short writes neither.
    engine::KeyValueStore::Batch batch;
    saveVibFlg(true);
    saveSeVolume(100);
    saveBgmVolume(100);
    store().setBoolForKey(INITIAL_SETTING, true);
}

bool DataManager::isInitialSetting() { return store().getBoolForKey(INITIAL_SETTING); }

void DataManager::saveBgmVolume(int volume) { store().setIntegerForKey(BGM, volume); }
int DataManager::getBgmVolume() { return storedInRange(BGM, 0, 100, 100); }
void DataManager::saveSeVolume(int volume) { store().setIntegerForKey(SE, volume); }
int DataManager::getSeVolume() { return storedInRange(SE, 0, 100, 100); }
void DataManager::saveVibFlg(bool on) { store().setBoolForKey(VIB, on); }
bool DataManager::isVib() { return store().getBoolForKey(VIB); }
void DataManager::saveHintCount(int count) { store().setIntegerForKey(HINT, count); }
int DataManager::getHintCount() { return store().getIntegerForKey(HINT); }
void DataManager::saveTime(int seconds) { store().setIntegerForKey(TIME, seconds); }
int DataManager::getTime() { return store().getIntegerForKey(TIME); }
void DataManager::saveTouchCount(int count) { store().setIntegerForKey(TOUCH_COUNT, count); }
int DataManager::getTouchCount() { return store().getIntegerForKey(TOUCH_COUNT); }
void DataManager::saveMemoOpacity(int opacity) { store().setIntegerForKey(MEMO_OPACITY, opacity); }
int DataManager::getMemoOpacity() { return storedInRange(MEMO_OPACITY, 0, 255, 0); }
void DataManager::saveReviewFlg() { store().setBoolForKey(IS_REVIEW, true); }
bool DataManager::isReview() { return store().getBoolForKey(IS_REVIEW); }
void DataManager::saveLineAt() { store().setBoolForKey(LINE, true); }
bool DataManager::isShowLineAt() { return store().getBoolForKey(LINE); }
void DataManager::saveBackgroundAt() {
    store().setIntegerForKey(BACKGROUND_AT, TimeManager::getInstance()->getCurrentTimeForInteger());
}
int DataManager::getBackgroundAt() { return store().getIntegerForKey(BACKGROUND_AT); }
void DataManager::saveRecoveryAt(int value) { store().setIntegerForKey(RECOVERY_AT, value); }
int DataManager::getRecoveryTime() { return store().getIntegerForKey(RECOVERY_AT); }
void DataManager::saveKettleIroriFlg(bool on) { store().setBoolForKey(KETTLE_ON_IRORI, on); }
bool DataManager::getKettleFlg() { return store().getBoolForKey(KETTLE_ON_IRORI); }
