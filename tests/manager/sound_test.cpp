// Music plays, fades and changes, overlapping ones included; effects follow the settings.
#include "ManagerFixture.h"
#include "engine/Audio.h"

using namespace manager_test;

namespace {

// Runs the sound service on a shown title screen and reads the outcome from the engine's audio:
// its current state, and the list of calls it has recorded.
struct SoundFixture : ManagerFixture {
    engine::Audio& audio = engine::Audio::getInstance();
    SoundManager* sound = nullptr;
    void SetUp() override {
        ManagerFixture::SetUp();
        show(SceneManager::TITLE);
        sound = SoundManager::getInstance();
    }
    int count(const std::string& op, const std::string& file = "") const {
        int n = 0;
        // An empty file name matches every file, so count("playMusic") gives the plays of all
        // music together.
        for (const auto& call : audio.calls())
            if (call.op == op && (file.empty() || call.file == file)) ++n;
        return n;
    }
};

TEST_F(SoundFixture, StartPreloadsTheThreeMusics) {
    for (const char* file : {"stageclear.mp3", "bgm_game.mp3", "title_btn.mp3"})
        EXPECT_EQ(count("preloadMusic", file), 1) << file;
}

// The volume heard is the asked one times the setting in percent: 0.5 at 50 gives 0.25.
// getDefaultBgmVolume keeps the 0.5 unscaled. A setting of 0 still starts the music, silently.
TEST_F(SoundFixture, PlayAppliesTheMusicSettingAndTheLoopingRule) {
    struct Case { const char* file; int setting; float volume; float expected; bool loop; };
    const Case cases[] = {
        {SoundManager::fileName::BGM_GAME, 50, 0.5f, 0.25f, true},
        {SoundManager::fileName::BGM_MINI_GAME_1, 100, 0.35f, 0.35f, true},
        {SoundManager::fileName::ROULETTE, 100, 1.0f, 1.0f, true},
        {SoundManager::fileName::BGM_STAGE_CLEAR, 100, 0.7f, 0.7f, false},
        {SoundManager::fileName::DRUM_ROLL_START, 0, 1.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        // Play does not change music that is already running, so each case needs silence first.
        audio.stopMusic();
        DataManager::getInstance()->saveBgmVolume(c.setting);
        sound->play(c.file, c.volume);
        EXPECT_EQ(audio.getCurrentMusic(), c.file);
        EXPECT_FLOAT_EQ(audio.getMusicVolume(), c.expected) << c.file;
        ASSERT_FALSE(audio.calls().empty());
        // Starting the music has to be the last call made to the audio, so any volume call comes
        // before it.
        EXPECT_EQ(audio.calls().back().op, "playMusic");
        EXPECT_EQ(audio.calls().back().loop, c.loop) << c.file;
        EXPECT_FLOAT_EQ(sound->getDefaultBgmVolume(), c.volume);
    }
}

TEST_F(SoundFixture, PlayWhileMusicPlaysOnlyKeepsTheVolumeAsked) {
    sound->play(SoundManager::fileName::BGM_GAME, 0.5f);
    int plays = count("playMusic");
    // Neither the file nor the sounding volume changes, but 0.35 is remembered as the default,
    // which then differs from what is heard.
    sound->play(SoundManager::fileName::BGM_MINI_GAME_1, 0.35f);
    EXPECT_EQ(count("playMusic"), plays);
    EXPECT_EQ(audio.getCurrentMusic(), "bgm_game.mp3");
    EXPECT_FLOAT_EQ(audio.getMusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(sound->getDefaultBgmVolume(), 0.35f);
}

TEST_F(SoundFixture, StopMusicFallsInTenthsAndStopsAtNineTenths) {
    for (int round = 0; round < 2; ++round) {  // a second fade right after the first is the same
        sound->play(SoundManager::fileName::BGM_GAME, 0.5f);
        double start = driver.time();
        sound->stopMusic(1.0f);
        struct Step { double t; float volume; bool playing; };
        // Each tenth of the fade takes off a tenth of the starting volume, here 0.05 every 0.1
        // seconds. The first step comes at once, so 0.45 is reached by 0.02, and the tenth step
        // falls at 0.9, where the music stops.
        const Step steps[] = {{0.02, 0.45f, true}, {0.12, 0.40f, true}, {0.52, 0.20f, true},
                              {0.82, 0.05f, true}, {0.92, 0.0f, false}};
        for (const Step& s : steps) {
            at(start + s.t);
            EXPECT_NEAR(audio.getMusicVolume(), s.volume, 1e-4) << round << " at " << s.t;
            EXPECT_EQ(audio.isMusicPlaying(), s.playing) << round << " at " << s.t;
        }
        EXPECT_FALSE(sound->isFading());
        // Goes past the fade's full second, so that anything left over from it would have run
        // before the next round starts.
        at(start + 1.5);
    }
    EXPECT_TRUE(driver.log().contains("0.450000"));
}

TEST_F(SoundFixture, ANewFadeTakesOverFromAnOlderOne) {
    sound->play(SoundManager::fileName::BGM_GAME, 0.5f);
    double start = driver.time();
    sound->stopMusic(2.0f);  // would stop at 1.8 s
    at(start + 0.3);
    float left = audio.getMusicVolume();
    // The older fade has begun to lower the volume but is far from done. The new one starts at
    // 0.3, so it stops the music at 0.3 + 0.9 = 1.2, between the two checks at 1.15 and 1.25.
    sound->stopMusic(1.0f);  // from here: stops 0.9 s later
    at(start + 1.15);
    EXPECT_TRUE(audio.isMusicPlaying()) << "the older fade's steps no longer count";
    EXPECT_GE(audio.getMusicVolume(), 0.0f);
    at(start + 1.25);
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_LT(left, 0.5f);
    sound->play(SoundManager::fileName::BGM_MINI_GAME_1, 0.35f);
    // Later than the end of both fades, the older of which was due to stop the music at 1.8.
    at(start + 3.0);
    EXPECT_TRUE(audio.isMusicPlaying()) << "nothing left over stops the next music";
    EXPECT_FLOAT_EQ(audio.getMusicVolume(), 0.35f);
}

TEST_F(SoundFixture, PlayDuringAFadeReplacesTheFadingMusic) {
    sound->play(SoundManager::fileName::BGM_GAME, 0.5f);
    double start = driver.time();
    sound->stopMusic(1.0f);
    at(start + 0.3);
    // Music that is fading does not block a new play the way steady music does: the new file takes
    // over, and the old fade, due to stop at 0.9, must not touch it.
    sound->play(SoundManager::fileName::BGM_MINI_GAME_1, 0.35f);
    at(start + 2.0);
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_EQ(audio.getCurrentMusic(), "bgm_game1.mp3");
    EXPECT_FLOAT_EQ(audio.getMusicVolume(), 0.35f);
}

TEST_F(SoundFixture, ChangeAlwaysEndsWithTheNewMusicAtItsVolume) {
    struct Case { const char* what; std::function<void()> before; };
    // Each entry brings the audio into a different state, and the same change has to end alike
    // from all of them.
    const Case cases[] = {
        {"nothing playing", [this] { audio.stopMusic(); }},
        {"game music playing", [this] { sound->play(SoundManager::fileName::BGM_GAME, 0.5f); }},
        {"music paused", [this] { sound->play(SoundManager::fileName::BGM_GAME, 0.5f); sound->pauseMusic(); }},
        {"a fade under way", [this] { sound->play(SoundManager::fileName::BGM_GAME, 0.5f); sound->stopMusic(1.0f); }},
    };
    for (const Case& c : cases) {
        // Goes to the audio directly, to undo the music left by the case before.
        audio.stopMusic();
        c.before();
        sound->changeBackGroundMusic(SoundManager::fileName::BGM_MINI_GAME_1, SoundManager::BGM_MINI_GAME_VOLUME);
        EXPECT_FLOAT_EQ(sound->getDefaultBgmVolume(), 0.35f);
        // The default volume is set at once, but the new music is looked for only after a frame
        // has passed.
        driver.advanceFrames(1);
        EXPECT_EQ(audio.getCurrentMusic(), "bgm_game1.mp3") << c.what;
        EXPECT_TRUE(audio.isMusicPlaying()) << c.what;
        EXPECT_FLOAT_EQ(audio.getMusicVolume(), 0.35f) << c.what;
        // Longer than the 1 second fade of the last case, so a step that outlived the change would
        // have silenced the new music by now.
        driver.advanceSeconds(2);
        EXPECT_TRUE(audio.isMusicPlaying()) << c.what << ": still playing later";
    }
}

TEST_F(SoundFixture, OverlappingChangesEndWithTheLastOne) {
    sound->play(SoundManager::fileName::BGM_GAME, 0.5f);
    sound->changeBackGroundMusic(SoundManager::fileName::BGM_MINI_GAME_1, 0.35f);
    // No frame passes between the two changes, so the first is dropped before its music ever
    // starts. That is why the count for its file is 0.
    sound->changeBackGroundMusic(SoundManager::fileName::BGM_STAGE_CLEAR, 0.7f);
    driver.advanceSeconds(1);
    EXPECT_EQ(audio.getCurrentMusic(), "stageclear.mp3");
    EXPECT_FLOAT_EQ(audio.getMusicVolume(), 0.7f);
    EXPECT_EQ(count("playMusic", "bgm_game1.mp3"), 0);
}

TEST_F(SoundFixture, EffectsFollowTheEffectsSettingWhenTheyPlay) {
    sound->soundEffect(SoundManager::fileName::EAT, 0.7f);
    ASSERT_EQ(count("playEffect", "eat.mp3"), 1);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0.7f);

    // The third argument is a delay in seconds: nothing at 0.4, played by 0.55.
    sound->soundEffect(SoundManager::fileName::PAPER, 1.0f, 0.5f);
    driver.advanceSeconds(0.4);
    EXPECT_EQ(count("playEffect", "paper-take2.mp3"), 0);
    driver.advanceSeconds(0.15);
    EXPECT_EQ(count("playEffect", "paper-take2.mp3"), 1);

    sound->soundEffect(SoundManager::fileName::PAPER, 1.0f, 0.5f);
    // The setting is read when the effect is due and not when it is asked for. At 0 the audio gets
    // no playEffect call at all, so both counts stay at 1.
    DataManager::getInstance()->saveSeVolume(0);  // switched off before it plays
    sound->soundEffect(SoundManager::fileName::EAT, 1.0f);
    driver.advanceSeconds(1);
    EXPECT_EQ(count("playEffect", "paper-take2.mp3"), 1);
    EXPECT_EQ(count("playEffect", "eat.mp3"), 1);
}

// Paused music counts as not playing, and resuming needs no new play call.
TEST_F(SoundFixture, PauseAndResume) {
    sound->play(SoundManager::fileName::BGM_GAME, 0.5f);
    sound->pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    sound->resumptionMusci();
    EXPECT_TRUE(audio.isMusicPlaying());
}

}  // namespace
