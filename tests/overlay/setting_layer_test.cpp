// The settings card from the menu: its switches as stored, what a tap changes in the store, in the
// playing music and in what the player hears and feels, and how it looks on other devices.
#include "OverlayFixture.h"

#include <cmath>

#include "Common/DataManager.h"
#include "Manager/SentenceManager.h"
#include "Manager/SoundManager.h"
#include "Overlay/MenuLayer.h"
#include "Overlay/SettingLayer.h"
#include "engine/Button.h"
#include "engine/KeyValueStore.h"
#include "engine/Text.h"

using namespace overlay_test;

namespace {

// Opens the settings card through the menu as a player does, flips its switches and compares three
// things: the look of the switch, the stored value, and the effect on music, sounds and vibration.
// A test first settles the game, then calls openCard(), which sets the card that switchOf(),
// part(), flip() and the two look checks all go through without a null check. Values meant to be
// seen at opening are put in the store before that call.
struct SettingCard : OverlayFixture {
    SettingLayer* card = nullptr;

    /// The card as the player opens it: the menu, then its settings button.
    SettingLayer* openCard() {
        // The wait comes between adding the menu and tapping its button, so that the menu has time
        // to come up. If no card appears, the lookup gives null, which is why most tests that need
        // the card assert on it first.
        screen()->addChild(MenuLayer::create());
        driver->advanceSeconds(0.6);
        tap("MenuLayer/setting");
        card = onScreen<SettingLayer>();
        return card;
    }
    engine::Widget* switchOf(const std::string& key) const { return card->getSwitch(key); }
    engine::Node* part(const std::string& key, const std::string& name) const {
        return switchOf(key)->getChildByName(name);
    }
    /// Taps the switch and lets its knob and its rest run out.
    void flip(const std::string& key) {
        driver->tapNode(switchOf(key));
        // 0.25 s outlasts both the 0.2 s slide and the rest of the switch, so the look can be
        // checked and the next flip is not ignored.
        driver->advanceSeconds(0.25);
    }
    /// The on-mark, and the knob at (143, 61.5) on the right or at (55, 61.5) on the left.
    bool shownOn(const std::string& key) const {
        // The position is compared exactly, so this holds only once the slide has ended. Halfway
        // across, shownOn() and shownOff() are both false; neither is simply the opposite of the
        // other.
        return part(key, "on")->isVisible() && part(key, "button")->getPosition() == engine::Vec2(143, 61.5f);
    }
    bool shownOff(const std::string& key) const {
        return !part(key, "on")->isVisible() && part(key, "button")->getPosition() == engine::Vec2(55, 61.5f);
    }
    static engine::KeyValueStore& store() { return engine::KeyValueStore::getInstance(); }
};

TEST_F(SettingCard, OpensFromTheMenuWithItsLabelsInOrderAndClosesWithItsButton) {
    settledGame();
    ASSERT_NE(openCard(), nullptr);
    EXPECT_EQ(card->getParent(), screen());
    EXPECT_EQ(card->getLocalZOrder(), 0);
    EXPECT_EQ(card->getPositionY(), 124.5f);
    EXPECT_NE(onScreen<MenuLayer>(), nullptr) << "the menu stays beneath the card";
    EXPECT_FALSE(driver->log().contains("SettingLayer.csb has no"));
    SentenceManager* sentences = SentenceManager::getInstance();
    // Steps on once for each switch, so bgm is compared with FIRST_LABEL, se with the sentence
    // after it and vib with the one after that. The order of the keys below therefore matters.
    int sentence = SettingLayer::FIRST_LABEL;
    for (const char* key : {"bgm", "se", "vib"}) {
        auto* label = dynamic_cast<engine::Text*>(part(key, "label"));
        ASSERT_NE(label, nullptr) << key;
        EXPECT_EQ(label->getString(), sentences->getSentence(sentence++)) << key;
        EXPECT_FALSE(label->getString().empty()) << key;
        EXPECT_EQ(label->getFontName(), sentences->getFontName()) << key;
        EXPECT_TRUE(label->isVisible()) << key;
        EXPECT_FALSE(part(key, "image")->isVisible()) << key;
        EXPECT_TRUE(shownOn(key)) << key << " is on after the first start";
    }
    auto* closeLabel = dynamic_cast<engine::Text*>(driver->find("SettingLayer/close/label"));
    ASSERT_NE(closeLabel, nullptr);
    EXPECT_EQ(closeLabel->getString(), sentences->getSentence(SettingLayer::CLOSE_TITLE));

    engine::Audio::getInstance().clearCalls();
    tap("SettingLayer/close");
    EXPECT_EQ(countOnScreen<SettingLayer>(), 0);
    EXPECT_EQ(effects(SoundManager::fileName::NO_BTN), 1u);
    EXPECT_NE(onScreen<MenuLayer>(), nullptr);
}

TEST_F(SettingCard, OnATabletItSitsLowerAndSmallerAndOnAJapaneseDeviceItsLabelsArePictures) {
    struct Case {
        const char* language;
        bool tablet;
        float y, scale;
        bool pictures;
    };
    // The device type decides place and size, the language decides between texts and pictures: the
    // tablet case moves the card from 124.5 to 0 and shrinks it to 0.8 but keeps the texts.
    for (const Case c : {Case{"en", true, 0, 0.8f, false}, Case{"ja", false, 124.5f, 1, true}}) {
        SCOPED_TRACE(c.language);
        restart(c.language);
        host->tablet = c.tablet;
        settledGame();
        openCard();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->getPositionY(), c.y);
        EXPECT_FLOAT_EQ(driver->find("SettingLayer/panel")->getScaleX(), c.scale);
        for (const char* key : {"bgm", "se", "vib"}) {
            EXPECT_EQ(part(key, "image")->isVisible(), c.pictures) << key;
            EXPECT_EQ(part(key, "label")->isVisible(), !c.pictures) << key;
        }
    }
}

// Each switch from a stored value: what it shows, and what the next taps store. A volume that is
// neither 0 nor 100 shows as off; one outside 0-100 cannot have been written and reads as 100.
TEST_F(SettingCard, SwitchesShowWhatIsStoredAndATapTurnsItOver) {
    struct Case {
        const char* key;      // the stored key
        const char* button;   // the switch
        int stored;
        bool on;
        int afterOne, afterTwo;
    };
    // Showing and tapping follow different rules. Only 100 shows as on, but a tap stores 100 only
    // when the value read is exactly 0, and otherwise stores 0. So 50 shows off, the first tap
    // makes it 0 and still off, and the second makes it 100 and on. A stored -5 reads as 100, so
    // it shows on and goes to 0, then 100.
    const Case cases[] = {
        {"bgm", "bgm", 100, true, 0, 100},   {"bgm", "bgm", 0, false, 100, 0},
        {"bgm", "bgm", 50, false, 0, 100},   {"bgm", "bgm", 1000, true, 0, 100},
        {"bgm", "bgm", -5, true, 0, 100},    {"se", "se", 100, true, 0, 100},
        {"se", "se", 0, false, 100, 0},      {"se", "se", 99, false, 0, 100},
        {"se", "se", 250, true, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " stored " + std::to_string(c.stored));
        restart("en");
        settledGame();
        // Written after the restart and before the card opens, so that the card's first look comes
        // from this value and not from an earlier case.
        store().setIntegerForKey(c.key, c.stored);
        openCard();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(SettingLayer::getFlg(c.button), c.on);
        EXPECT_TRUE(c.on ? shownOn(c.button) : shownOff(c.button));
        flip(c.button);
        EXPECT_EQ(store().getIntegerForKey(c.key), c.afterOne);
        // Comparing with 100 is enough here, since a tap leaves either 0 or 100 in the store.
        EXPECT_TRUE(c.afterOne == 100 ? shownOn(c.button) : shownOff(c.button));
        flip(c.button);
        EXPECT_EQ(store().getIntegerForKey(c.key), c.afterTwo);
        EXPECT_TRUE(c.afterTwo == 100 ? shownOn(c.button) : shownOff(c.button));
    }
    // The se 250 case is the last in the table, so no restart comes between it and this look at
    // the log.
    EXPECT_TRUE(driver->log().contains("stored se 250 is out of range"));
}

// The knob slides between its two places in 0.2 s, eased in and out: half way at 0.1 s, on the
// line of the switch all the way; the on-mark changes at the tap.
TEST_F(SettingCard, TheKnobSlidesAcrossInAFifthOfASecond) {
    settledGame();
    openCard();
    ASSERT_NE(card, nullptr);
    for (const char* key : {"bgm", "se", "vib"}) {
        SCOPED_TRACE(key);
        engine::Node* knob = part(key, "button");
        // Off comes first because each switch starts on, and that pass leaves the knob at 55,
        // where the second one expects it.
        for (bool turningOn : {false, true}) {
            float from = turningOn ? 55 : 143, to = turningOn ? 143 : 55;
            ASSERT_FLOAT_EQ(knob->getPositionX(), from);
            driver->tapNode(switchOf(key));
            EXPECT_EQ(part(key, "on")->isVisible(), turningOn);
            double start = driver->time() - 1.0 / 60;  // the slide has run a frame
            std::vector<float> xs;
            for (double t : {0.05, 0.1, 0.15, 0.2}) {
                // Each wait is worked out from the start of the slide and not from the last
                // sample, so that rounding to whole frames does not add up.
                driver->advanceSeconds(start + t - driver->time());
                xs.push_back(knob->getPositionX());
                EXPECT_FLOAT_EQ(knob->getPositionY(), 61.5f) << "at " << t;
            }
            // The middle of 55 and 143 is 99; the 2 points of leeway allow for the frame the
            // sample falls on.
            EXPECT_NEAR(xs[1], (from + to) / 2, 2.0f) << "half way at 0.1 s";
            // The way is 88 long, so a knob at even speed would have covered 22 after 0.05 s;
            // easing in must leave it short of that.
            float quarter = std::abs(xs[0] - from);
            EXPECT_LT(quarter, std::abs(to - from) / 4) << "eased in: slower than a quarter in the first quarter";
            EXPECT_FLOAT_EQ(xs[3], to);
            // Lets the rest of the switch run out, or the next tap would be ignored.
            driver->advanceSeconds(0.1);
        }
    }
}

TEST_F(SettingCard, VibrationIsFeltWhenItIsTurnedOnOnly) {
    settledGame();
    openCard();
    ASSERT_TRUE(DataManager::getInstance()->isVib());
    // Forgets earlier host calls, so the counts below cover these two flips alone: 0 after turning
    // off, 1 in total after turning on.
    host->clear();
    flip("vib");
    EXPECT_FALSE(DataManager::getInstance()->isVib());
    EXPECT_TRUE(shownOff("vib"));
    EXPECT_EQ(host->count("vibration"), 0u);
    flip("vib");
    EXPECT_TRUE(DataManager::getInstance()->isVib());
    EXPECT_TRUE(shownOn("vib"));
    EXPECT_EQ(host->count("vibration"), 1u);
}

TEST_F(SettingCard, TheMusicSwitchChangesThePlayingMusicAtOnce) {
    settledGame();
    engine::Audio& audio = engine::Audio::getInstance();
    // The game's music (a missing file here: its volume is kept all the same).
    ASSERT_FLOAT_EQ(audio.getMusicVolume(), SoundManager::BGM_GAME_VOLUME);
    openCard();
    // Tapped directly and not through flip(), which would let 0.25 s pass before the volume is
    // read and so could not show that the change is immediate.
    driver->tapNode(switchOf("bgm"));
    EXPECT_FLOAT_EQ(audio.getMusicVolume(), 0) << "silenced at once";
    driver->advanceSeconds(0.25);
    driver->tapNode(switchOf("bgm"));
    EXPECT_FLOAT_EQ(audio.getMusicVolume(), SoundManager::BGM_GAME_VOLUME) << "back to the game's volume at once";
}

TEST_F(SettingCard, TheEffectsSwitchIsHeardOnlyWhenItTurnsThemOn) {
    settledGame();
    openCard();
    // Opening the card took a tap on the menu; clearing the calls keeps any sound from before the
    // flips out of the counts.
    engine::Audio::getInstance().clearCalls();
    flip("se");
    EXPECT_EQ(effects(SoundManager::fileName::SE_OFF), 0u) << "effects are off: its own sound is silent";
    flip("se");
    EXPECT_EQ(effects(SoundManager::fileName::SE_ON), 1u);
    EXPECT_FLOAT_EQ(lastEffectVolume(SoundManager::fileName::SE_ON), 0.5f);
}

TEST_F(SettingCard, TapsWithinTheRestOfASwitchAreIgnored) {
    settledGame();
    openCard();
    engine::Widget* music = switchOf("bgm");
    driver->tapNode(music);
    // The switch rests by turning its own touch off, so the next two taps find it disabled.
    EXPECT_FALSE(music->isTouchEnabled());
    driver->tapNode(music);  // 2 frames later, within 0.2 s
    driver->tapNode(music);
    driver->advanceSeconds(0.25);
    EXPECT_TRUE(music->isTouchEnabled());
    EXPECT_EQ(store().getIntegerForKey("bgm"), 0) << "only the first tap turned it";
    flip("bgm");
    EXPECT_EQ(store().getIntegerForKey("bgm"), 100);
}

TEST_F(SettingCard, ANewCardReadsTheStoreAgainAndUnknownKeysAreOff) {
    settledGame();
    openCard();
    flip("se");
    tap("SettingLayer/close");
    openCard();
    EXPECT_TRUE(shownOff("se"));
    EXPECT_TRUE(shownOn("bgm"));
    EXPECT_FALSE(SettingLayer::getFlg("volume"));
    // Setting an unknown key must change nothing: bgm stays 100, se stays 0 from the flip above,
    // and vibration stays on.
    SettingLayer::setFlg("volume");
    EXPECT_EQ(store().getIntegerForKey("bgm"), 100);
    EXPECT_EQ(store().getIntegerForKey("se"), 0);
    EXPECT_TRUE(DataManager::getInstance()->isVib());
}

}  // namespace
