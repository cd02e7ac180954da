// The settings store over the engine's key-value store.
#include <ctime>
#include <functional>
#include <string>
#include <vector>
#include "CsvTestSupport.h"


// Checks the settings object against the key-value store beneath it, from both sides: values saved
// through DataManager must appear under their keys, and values put straight into the store must
// come back through its getters. The first request for the instance writes the defaults when the
// marker key is missing, so tests prepare the store before making that request.
class DataManagerTest : public CsvTest {};

namespace {
// Asks for the instance on each call, so no reference is kept across a restart.
engine::KeyValueStore& store() { return engine::KeyValueStore::getInstance(); }
}

TEST_F(DataManagerTest, FirstStartWritesTheDefaultsOnce) {
    // Has to come before the first getInstance(), which writes the marker.
    EXPECT_FALSE(store().hasKey("initialSetting"));
    DataManager* data = DataManager::getInstance();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data, DataManager::getInstance());
    EXPECT_TRUE(data->isInitialSetting());
    EXPECT_TRUE(data->isVib());
    EXPECT_EQ(data->getSeVolume(), 100);
    EXPECT_EQ(data->getBgmVolume(), 100);
    EXPECT_EQ(data->getHintCount(), 0);
    EXPECT_EQ(data->getTime(), 0);
    EXPECT_EQ(data->getTouchCount(), 0);
    EXPECT_EQ(data->getMemoOpacity(), 0);
    EXPECT_FALSE(data->isReview());
    EXPECT_FALSE(data->isShowLineAt());
    EXPECT_FALSE(data->personalizeFinished);

    // The player's choices survive a restart that reopens the store.
    data->saveBgmVolume(0);
    data->saveVibFlg(false);
    data->personalizeFinished = true;
    restart();
    data = DataManager::getInstance();
    EXPECT_EQ(data->getBgmVolume(), 0);
    EXPECT_FALSE(data->isVib());
    EXPECT_EQ(data->getSeVolume(), 100);
    EXPECT_TRUE(data->isInitialSetting());
    EXPECT_FALSE(data->personalizeFinished);  // never stored
}

TEST_F(DataManagerTest, FirstStartCutShortWritesTheDefaultsAgain) {
    // A start that died after some defaults but before the marker.
    store().setBoolForKey("isVib", true);
    // Differs from the default, so the 100 read below proves that the defaults were written over
    // it.
    store().setIntegerForKey("se", 0);
    store().close();
    DataManager* data = DataManager::getInstance();
    EXPECT_TRUE(data->isInitialSetting());
    EXPECT_EQ(data->getSeVolume(), 100);
    EXPECT_EQ(data->getBgmVolume(), 100);
    EXPECT_TRUE(data->isVib());
}

TEST_F(DataManagerTest, EveryValueHasItsKey) {
    DataManager* data = DataManager::getInstance();
    // Ties a key to its saving and reading calls, so that one loop can check all the integer
    // settings.
    struct IntCase {
        std::string key;
        std::function<void(int)> save;
        std::function<int()> get;
    };
    const std::vector<IntCase> ints = {
        {"bgm", [&](int v) { data->saveBgmVolume(v); }, [&] { return data->getBgmVolume(); }},
        {"se", [&](int v) { data->saveSeVolume(v); }, [&] { return data->getSeVolume(); }},
        {"hint", [&](int v) { data->saveHintCount(v); }, [&] { return data->getHintCount(); }},
        {"time", [&](int v) { data->saveTime(v); }, [&] { return data->getTime(); }},
        {"touch", [&](int v) { data->saveTouchCount(v); }, [&] { return data->getTouchCount(); }},
        {"memo_opacity", [&](int v) { data->saveMemoOpacity(v); }, [&] { return data->getMemoOpacity(); }},
        {"recoveryAt", [&](int v) { data->saveRecoveryAt(v); }, [&] { return data->getRecoveryTime(); }},
    };
    // Goes up by one per key: bgm gets 7 and then 57, se 8 and then 58, up to recoveryAt with 13
    // and 63. No number is used twice, so a getter that reads another setting's key fails.
    int value = 7;
    for (const IntCase& c : ints) {
        c.save(value);
        EXPECT_EQ(store().getIntegerForKey(c.key), value) << c.key;
        EXPECT_EQ(c.get(), value) << c.key;
        // Written straight to the store, within the range every key accepts.
        store().setIntegerForKey(c.key, value + 50);
        // The store was changed behind the object's back, so a getter that returned a remembered
        // value would still give the old number.
        EXPECT_EQ(c.get(), value + 50) << c.key;
        ++value;
    }

    data->saveVibFlg(false);
    EXPECT_FALSE(store().getBoolForKey("isVib"));
    data->saveKettleIroriFlg(true);
    EXPECT_TRUE(store().getBoolForKey("flg"));
    EXPECT_TRUE(data->getKettleFlg());
    data->saveReviewFlg();
    EXPECT_TRUE(data->isReview());
    EXPECT_TRUE(store().getBoolForKey("isReview"));
    store().setBoolForKey("isReview", false);
    EXPECT_FALSE(data->isReview());
    data->saveLineAt();
    EXPECT_TRUE(store().getBoolForKey("line"));
    EXPECT_TRUE(data->isShowLineAt());

    // The clock may move on during the call, so the stored second is only required to lie between
    // the two readings.
    const auto before = static_cast<long>(std::time(nullptr));
    data->saveBackgroundAt();
    const auto after = static_cast<long>(std::time(nullptr));
    EXPECT_GE(data->getBackgroundAt(), before);
    EXPECT_LE(data->getBackgroundAt(), after);
    EXPECT_EQ(store().getIntegerForKey("backgroundAt"), data->getBackgroundAt());

    // These strings are how existing saved settings are found; with a changed key, values stored
    // under the old one would no longer be read.
    EXPECT_STREQ(DataManager::INITIAL_SETTING, "initialSetting");
    EXPECT_STREQ(DataManager::VIB, "isVib");
    EXPECT_STREQ(DataManager::TOUCH_COUNT, "touch");
    EXPECT_STREQ(DataManager::KETTLE_ON_IRORI, "flg");
}
