// The audio engine facade: volumes, play state, missing files, the call record, the backend.
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "services_fixture.h"

using engine::Audio;
using engine::AudioBackend;
using engine::Files;
using namespace services_test;

namespace {

// A backend that keeps the volume as 0-128, as mixers do, and notes what reaches it.
class QuantisingBackend : public AudioBackend {
public:
    // Kept apart from the backend because the test hands that over as a unique_ptr. The shared
    // pointer lets the test go on reading what arrived.
    struct Seen {
        std::vector<std::string> ops;
        std::vector<std::string> paths;
        std::vector<float> effectVolumes;
        // Stays at -1 until a volume arrives, which tells "never set" from a volume of 0.
        int level = -1;
    };
    explicit QuantisingBackend(std::shared_ptr<Seen> seen) : _seen(std::move(seen)) {}
    void playMusic(const std::string& path, bool) override { note("playMusic", path); }
    void stopMusic() override { note("stopMusic", ""); }
    void pauseMusic() override { note("pauseMusic", ""); }
    void resumeMusic() override { note("resumeMusic", ""); }
    // Rounding loses precision on purpose: 0.7 becomes 90 of 128, which would read back as 0.703.
    // The call is not put in `ops`, so the expected lists of operations leave volumes out.
    void setMusicVolume(float v) override { _seen->level = int(std::lround(v * 128)); }
    void preloadMusic(const std::string& path) override { note("preloadMusic", path); }
    int playEffect(const std::string& path, bool, float volume) override {
        note("playEffect", path);
        _seen->effectVolumes.push_back(volume);
        // The same id for each effect; the tests only require that an effect whose file exists
        // gives an id that is not negative.
        return 3;
    }
    void stopAllEffects() override { note("stopAllEffects", ""); }

private:
    // Adds to both lists on each call, with or without a path, so that ops[i] and paths[i]
    // describe the same call.
    void note(const std::string& op, const std::string& path) {
        _seen->ops.push_back(op);
        _seen->paths.push_back(path);
    }
    std::shared_ptr<Seen> _seen;
};

// Adds two music files and one effect to the set-up of ServicesTest. Audio is a singleton, so its
// state is shared by the tests, which are written against its default volumes and an empty call
// record.
class AudioTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // The contents are plain words, not sound. That is enough because the test backend notes
        // paths and never opens a file.
        put("res/sound/bgm_title.mp3", "music");
        put("res/sound/bgm_game.m4a", "music");
        put("res/sound/se_tap.mp3", "effect");
        // Lets the tests use bare file names such as "se_tap.mp3", while the backend is given the
        // full path below `root`.
        Files::getInstance().addSearchPath("sound");
    }
    // Static, so that the lambdas in the late-backend test can call it without capturing the
    // fixture.
    static Audio& audio() { return Audio::getInstance(); }
};

TEST_F(AudioTest, MusicVolumeReadsBackExactlyWhatWasSet) {
    // A fade-out reads the volume back and subtracts a tenth of the start ten times.
    auto seen = std::make_shared<QuantisingBackend::Seen>();
    audio().setBackend(std::make_unique<QuantisingBackend>(seen));
    audio().setMusicVolume(0.7f);
    const float step = audio().getMusicVolume() * 0.1f;
    for (int i = 0; i < 10; ++i) {
        float next = audio().getMusicVolume() - step;
        audio().setMusicVolume(next);
        // Compared exactly, not approximately. The max() covers the last step, where float
        // rounding may leave `next` slightly below zero and the setter clamps it.
        EXPECT_EQ(audio().getMusicVolume(), std::max(next, 0.0f)) << "step " << i;
    }
    // Ten subtractions need not end at exactly zero, so a tiny positive rest is allowed; the
    // backend's rounding turns it into level 0.
    EXPECT_LT(audio().getMusicVolume(), 1e-6f);
    EXPECT_EQ(seen->level, 0);

    float previous = 0.7f;
    for (int i = 0; i < 10; ++i) previous -= 0.07f;  // the same arithmetic, independently
    // Clamping once at the end is enough, because only the last of the ten subtractions can fall
    // below zero.
    EXPECT_EQ(audio().getMusicVolume(), std::max(previous, 0.0f));
}

TEST_F(AudioTest, VolumesAreClampedToTheUnitRange) {
    struct Case {
        float in, out;
    } cases[] = {
        {0.25f, 0.25f},
        {0.0f, 0.0f},
        {1.0f, 1.0f},
        {-0.5f, 0.0f},
        {1.5f, 1.0f},
        {std::numeric_limits<float>::infinity(), 1.0f},
        {-std::numeric_limits<float>::infinity(), 0.0f},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    // Both setters go through the same table. NaN has to become a real number, here 0, because it
    // compares unequal to everything, itself included, and would fail any check of this kind.
    for (const Case& c : cases) {
        audio().setMusicVolume(c.in);
        audio().setEffectsVolume(c.in);
        EXPECT_EQ(audio().getMusicVolume(), c.out) << c.in;
        EXPECT_EQ(audio().getEffectsVolume(), c.out) << c.in;
    }
}

// The steps form one session, so each expected value depends on the rows before it and the order
// matters. A second pause changes nothing, and resume after stop does not bring the track back.
TEST_F(AudioTest, PausedMusicIsNotPlaying) {
    struct Step {
        const char* op;
        bool playing;
    } steps[] = {
        {"pause", false},  // nothing to pause
        {"resume", false},  // and nothing starts
        {"play", true},   {"pause", false}, {"pause", false},
        {"resume", true}, {"stop", false},  {"resume", false},
    };
    for (const Step& s : steps) {
        // Copied into a std::string so that == compares the text and not two pointers.
        std::string op = s.op;
        if (op == "play") audio().playMusic("bgm_title.mp3");
        if (op == "pause") audio().pauseMusic();
        if (op == "resume") audio().resumeMusic();
        if (op == "stop") audio().stopMusic();
        EXPECT_EQ(audio().isMusicPlaying(), s.playing) << "after " << op;
    }
    // A track that does not loop also counts as playing, and the getter returns the name as it was
    // passed, not the resolved path.
    audio().playMusic("bgm_game.m4a", false);
    EXPECT_EQ(audio().getCurrentMusic(), "bgm_game.m4a");
    EXPECT_TRUE(audio().isMusicPlaying());
}

TEST_F(AudioTest, AMissingFileIsLoggedOnceAndSkipped) {
    auto seen = std::make_shared<QuantisingBackend::Seen>();
    audio().setBackend(std::make_unique<QuantisingBackend>(seen));
    // Starts a real track first, so that the missing one has something to stop.
    audio().playMusic("bgm_title.mp3");
    // Only `ops` is cleared. `paths` keeps the first track, so from here the two lists no longer
    // line up and only its last entry is checked.
    seen->ops.clear();
    logs.clear();

    EXPECT_EQ(audio().playEffect("se_none.mp3"), -1);
    EXPECT_EQ(audio().playEffect("se_none.mp3"), -1);
    // Preloading and playing share the memory of missing files: three calls for this name leave
    // one log line.
    audio().preloadMusic("bgm_none.mp3");
    audio().playMusic("bgm_none.mp3");
    audio().playMusic("bgm_none.mp3");

    EXPECT_EQ(logs.count("se_none.mp3"), 1u);
    EXPECT_EQ(logs.count("bgm_none.mp3"), 1u);
    // Asking for a missing track still ends the one that was playing, so silence follows and not
    // the old music.
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_EQ(audio().getCurrentMusic(), "");
    // The old track was stopped; the missing ones never reached the backend.
    EXPECT_EQ(seen->ops, std::vector<std::string>{"stopMusic"});
    // The six are the title track, two effects, one preload and two plays. Calls for missing files
    // are recorded even though the backend never sees them, and just the first call has its file.
    ASSERT_EQ(audio().calls().size(), 6u);
    for (size_t i = 1; i < 6; ++i) EXPECT_TRUE(audio().calls()[i].missing) << i;
    EXPECT_FALSE(audio().calls()[0].missing);

    // A file present gets its own id and reaches the backend by its full path.
    int id = audio().playEffect("se_tap.mp3");
    EXPECT_GE(id, 0);
    EXPECT_EQ(seen->paths.back(), root + "/sound/se_tap.mp3");
}

// An effect plays at effects volume times gain, clamped to 0-1: 0.5 x 0.5 gives 0.25, 0.8 x 2 =
// 1.6 becomes 1, and 1 x -1 becomes 0.
TEST_F(AudioTest, EachEffectGetsItsOwnVolume) {
    auto seen = std::make_shared<QuantisingBackend::Seen>();
    audio().setBackend(std::make_unique<QuantisingBackend>(seen));
    struct Case {
        float effects, gain, expected;
    } cases[] = {
        {1.0f, 1.0f, 1.0f}, {0.5f, 1.0f, 0.5f}, {0.5f, 0.5f, 0.25f},
        {0.8f, 2.0f, 1.0f}, {0.0f, 1.0f, 0.0f}, {1.0f, -1.0f, 0.0f},
    };
    std::vector<float> expected;
    for (const Case& c : cases) {
        audio().setEffectsVolume(c.effects);
        EXPECT_GE(audio().playEffect("se_tap.mp3", false, 1.0f, 0.0f, c.gain), 0);
        EXPECT_EQ(audio().calls().back().volume, c.expected) << c.effects << " x " << c.gain;
        expected.push_back(c.expected);
    }
    // All six reach the backend, so an effect at volume 0 is still played and gets an id instead
    // of being skipped.
    EXPECT_EQ(seen->effectVolumes, expected);
    // Setting the effects volume does not change the music volume.
    EXPECT_EQ(audio().getMusicVolume(), 1.0f);
}

// Calls that take no file, such as pause or a volume change, are recorded with the name of the
// current track. Music calls carry the music volume and effect calls the effects volume, which is
// why the 0.5 never shows in the effect rows.
TEST_F(AudioTest, EveryCallIsRecordedInOrder) {
    audio().preloadMusic("bgm_title.mp3");
    audio().playMusic("bgm_title.mp3", true);
    audio().setMusicVolume(0.5f);
    audio().pauseMusic();
    audio().resumeMusic();
    audio().playEffect("se_tap.mp3", true);
    audio().stopAllEffects();
    // The argument of stopMusic is not a loop flag: the last expected row has `loop` false.
    audio().stopMusic(true);

    struct Expect {
        const char* op;
        const char* file;
        float volume;
        bool loop;
    } expected[] = {
        {"preloadMusic", "bgm_title.mp3", 1.0f, false}, {"playMusic", "bgm_title.mp3", 1.0f, true},
        {"musicVolume", "bgm_title.mp3", 0.5f, false},  {"pauseMusic", "bgm_title.mp3", 0.5f, false},
        {"resumeMusic", "bgm_title.mp3", 0.5f, false},  {"playEffect", "se_tap.mp3", 1.0f, true},
        {"stopAllEffects", "", 1.0f, false},            {"stopMusic", "bgm_title.mp3", 0.5f, false},
    };
    const auto& calls = audio().calls();
    // An ASSERT, because the loop indexes `expected` by the length of the record.
    ASSERT_EQ(calls.size(), std::size(expected));
    for (size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].op, expected[i].op) << i;
        EXPECT_EQ(calls[i].file, expected[i].file) << i;
        EXPECT_EQ(calls[i].volume, expected[i].volume) << i;
        EXPECT_EQ(calls[i].loop, expected[i].loop) << i;
        EXPECT_FALSE(calls[i].missing) << i;
    }
    audio().clearCalls();
    EXPECT_TRUE(audio().calls().empty());

    // Goes further than clearCalls, which empties the record: reset also puts the music volume
    // back from 0.5 to 1.
    audio().reset();
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_EQ(audio().getMusicVolume(), 1.0f);
    EXPECT_TRUE(audio().calls().empty());
}

TEST_F(AudioTest, CallsCarryTheSimulatedTime) {
    std::vector<double> at;
    // The clock is read just before each call. Simulated time moves only when the driver advances,
    // so the recorded times can be compared exactly.
    at.push_back(driver->time());
    audio().playMusic("bgm_title.mp3");
    driver->advanceFrames(30);
    at.push_back(driver->time());
    audio().playEffect("se_tap.mp3");
    driver->advanceSeconds(1.0);
    at.push_back(driver->time());
    audio().stopMusic();

    const auto& calls = audio().calls();
    ASSERT_EQ(calls.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(calls[i].time, at[i]) << i;
    EXPECT_GT(calls[1].time, calls[0].time);
    // Time advances in whole frames, so one second may be off by up to a sixtieth; the 1e-9
    // absorbs floating-point error.
    EXPECT_NEAR(calls[2].time - calls[1].time, 1.0, 1.0 / 60 + 1e-9);
}

}  // namespace

TEST_F(AudioTest, WithRecordingOffALongSessionKeepsNoRecordAndStillPlays) {
    // Switches recording on again in its destructor, and so also when an ASSERT leaves the test
    // early. Audio is a singleton and reset() keeps the switch, so later tests would otherwise
    // find empty records.
    struct RecordingBackOn {
        ~RecordingBackOn() { Audio::getInstance().setRecording(true); }
    } backOn;
    auto seen = std::make_shared<QuantisingBackend::Seen>();
    audio().setBackend(std::make_unique<QuantisingBackend>(seen));
    audio().playMusic("bgm_title.mp3");
    ASSERT_EQ(audio().calls().size(), 1u);

    audio().setRecording(false);
    // Switching off also drops what was recorded before, here the one playMusic call.
    EXPECT_TRUE(audio().calls().empty());
    for (int i = 0; i < 1000; ++i) audio().playEffect("se_tap.mp3");
    EXPECT_EQ(audio().playEffect("se_none.mp3"), -1);
    audio().playMusic("bgm_game.m4a");
    EXPECT_TRUE(audio().calls().empty());
    // Exactly 1000: the missing effect was logged and gave -1, but did not reach the backend.
    EXPECT_EQ(seen->effectVolumes.size(), 1000u);
    EXPECT_EQ(seen->paths.back(), root + "/sound/bgm_game.m4a");
    EXPECT_EQ(logs.count("se_none.mp3"), 1u);

    // A reset keeps the switch; switched on again, calls are recorded from there.
    audio().reset();
    audio().playEffect("se_tap.mp3");
    EXPECT_TRUE(audio().calls().empty());
    audio().setRecording(true);
    audio().playEffect("se_none.mp3");
    // One entry, not two: the effect played while recording was off is not added afterwards.
    ASSERT_EQ(audio().calls().size(), 1u);
    EXPECT_TRUE(audio().calls()[0].missing);
}

// The window opens its audio after the first frame: a backend that comes late takes over the
// track that plays (paused if it is paused) at the music volume, and nothing that has stopped.
TEST_F(AudioTest, ABackendThatComesLateTakesOverTheTrackThatPlays) {
    struct Case {
        const char* what;
        std::function<void()> before;
        std::vector<std::string> ops;
        std::vector<std::string> paths;
    } cases[] = {
        {"playing", [] { audio().playMusic("bgm_title.mp3", true); }, {"playMusic"}, {root + "/sound/bgm_title.mp3"}},
        {"paused",
         [] {
             audio().playMusic("bgm_game.m4a", false);
             audio().pauseMusic();
         },
         {"playMusic", "pauseMusic"},
         {root + "/sound/bgm_game.m4a", ""}},
        {"stopped",
         [] {
             audio().playMusic("bgm_title.mp3", true);
             audio().stopMusic();
         },
         {},
         {}},
        {"a missing track", [] { audio().playMusic("nowhere.mp3", true); }, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without a track, so nothing from the case before can be handed over.
        audio().reset();
        audio().setMusicVolume(0.5f);
        c.before();
        auto seen = std::make_shared<QuantisingBackend::Seen>();
        // Installed only after `before` has run, so whatever it notes comes from the takeover
        // itself. A paused track is replayed as a play followed by a pause.
        audio().setBackend(std::make_unique<QuantisingBackend>(seen));
        EXPECT_EQ(seen->ops, c.ops);
        EXPECT_EQ(seen->paths, c.paths);
        // 0.5 * 128 = 64. The volume is passed on in all four cases, even when there is no track
        // to hand over.
        EXPECT_EQ(seen->level, 64);
        // Detaches the backend, so that the next case again runs its calls before one is present.
        audio().setBackend(nullptr);
    }
}
