#pragma once
// The player's settings and counters kept in the engine's key-value store (volumes, vibration,
// hint count, play time, touch count, memo opacity, shown-once flags), one key and one pair of
// operations each. A key never written reads false or 0. Every write goes straight to the store.
// A stored volume outside 0-100 reads as 100 and a stored memo opacity outside 0-255 as 0 (not
// chosen), each logged: a damaged store never hands out a value nothing could have written.
#include <string>
#include "engine/Node.h"

class DataManager : public engine::Node {
public:
    static constexpr const char* INITIAL_SETTING = "initialSetting";
    static constexpr const char* BGM = "bgm";
    static constexpr const char* SE = "se";
    static constexpr const char* VIB = "isVib";
    static constexpr const char* HINT = "hint";
    static constexpr const char* TIME = "time";
    static constexpr const char* TOUCH_COUNT = "touch";
    static constexpr const char* MEMO_OPACITY = "memo_opacity";
    static constexpr const char* IS_REVIEW = "isReview";
    static constexpr const char* LINE = "line";
    static constexpr const char* BACKGROUND_AT = "backgroundAt";
    static constexpr const char* RECOVERY_AT = "recoveryAt";
    static constexpr const char* KETTLE_ON_IRORI = "flg";

    /// Made on the first call (which writes the first-start defaults) and kept for the process.
    static DataManager* getInstance();
    /// Drops the instance (tests); the store's contents stay.
    static void resetInstance();

    bool init() override;
    std::string getTypeName() const override { return "DataManager"; }

    /// On the first start: vibration on, both volumes 100, then the "initialSetting" marker (so a
    /// start cut short writes the defaults again next time). Later starts change nothing.
    void initialSetting();
    bool isInitialSetting();

    void saveBgmVolume(int volume);
    int getBgmVolume();
    void saveSeVolume(int volume);
    int getSeVolume();
    void saveVibFlg(bool on);
    bool isVib();
    void saveHintCount(int count);
    int getHintCount();
    /// Seconds of play in the current run.
    void saveTime(int seconds);
    int getTime();
    void saveTouchCount(int count);
    int getTouchCount();
    /// 0-255; 0 means not chosen yet.
    void saveMemoOpacity(int opacity);
    int getMemoOpacity();
    void saveReviewFlg();
    bool isReview();
    void saveLineAt();
    bool isShowLineAt();
    /// Stores the current Unix time in whole seconds.
    void saveBackgroundAt();
    int getBackgroundAt();
    void saveRecoveryAt(int value);
    int getRecoveryTime();
    void saveKettleIroriFlg(bool on);
    bool getKettleFlg();

    /// Set when the host reports that the advertising consent step has finished; never stored.
    bool personalizeFinished = false;

    static DataManager* _dataManager;

protected:
    DataManager() = default;
};
