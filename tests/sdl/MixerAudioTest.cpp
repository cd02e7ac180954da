// The SDL_mixer backend on the dummy audio driver: the volume contract and bad files.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <string>
#include <unistd.h>
#include "Driver.h"
#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/sdl/MixerAudio.h"

using namespace engine;
using engine::testing::Driver;

namespace {

// A second of silence as 16-bit mono PCM.
std::string silentWav() {
    // One second of sound has as many samples as the rate. At two bytes each, the data is 44100
    // bytes and the whole file 44144.
    const uint32_t rate = 22050, samples = rate;
    std::string data;
    // WAV numbers are little-endian. Shifting the low byte out first gives that order on any host:
    // 22050 (0x5622) becomes 22 56 00 00.
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) data += static_cast<char>((v >> (8 * i)) & 0xff); };
    auto u16 = [&](uint16_t v) { data += static_cast<char>(v & 0xff); data += static_cast<char>(v >> 8); };
    data += "RIFF";
    // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8
    // of the data chunk's header, then the samples.
    u32(36 + samples * 2);
    data += "WAVEfmt ";
    // The format chunk's 16 bytes: PCM, one channel, the rate, bytes per second, bytes per sample
    // frame (2) and bits per sample (16). The byte rate and the frame size have to agree with the
    // other fields.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    data += "data";
    u32(samples * 2);
    data.append(samples * 2, '\0');
    return data;
}

// Puts a real mixer behind the Audio singleton for each test, with one playable and two
// undecodable files in the driver's data folder.
class MixerAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the mixer is opened, because SDL reads the variable when it picks an audio
        // driver.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        _driver = std::make_unique<Driver>();
        auto mixer = sdl::MixerAudio::open();
        // The skip returns from SetUp and the test body does not run. TearDown still does, so it
        // must cope with no mixer installed and no files written.
        if (!mixer) GTEST_SKIP() << "no audio device, even the dummy driver: " << SDL_GetError();
        Audio::getInstance().setBackend(std::move(mixer));
        std::string dir = _driver->dataDir();
        // The tests append bare names to _dir, also when they build the log lines they expect, so
        // it has to end in one slash.
        if (!dir.empty() && dir.back() != '/') dir += '/';
        _dir = dir;
        Files& files = Files::getInstance();
        ASSERT_TRUE(files.writeAtomic(_dir + "quiet.wav", silentWav()));
        // Both broken files begin with the letters of their format but hold nothing that decodes,
        // so they are found and opened and fail only at loading.
        ASSERT_TRUE(files.writeAtomic(_dir + "broken.wav", "RIFF? not a sound at all"));
        ASSERT_TRUE(files.writeAtomic(_dir + "broken.ogg", "OggS but not really"));
        // Lets the tests name files without a folder. The log lines still carry the full path.
        files.addSearchPath(_dir);
    }
    void TearDown() override {
        // The backend goes before the driver, the reverse of SetUp. The singleton outlives the
        // test and must not keep this mixer.
        Audio::getInstance().setBackend(nullptr);
        _driver.reset();
    }
    std::unique_ptr<Driver> _driver;
    std::string _dir;
};

// The result is the nearest step of 128: 0.3 gives 38.4 and so 38, 0.004 gives 0.512 and so 1.
// Values outside 0 to 1 are clamped, and NaN counts as silence.
TEST(MixerVolume, MapsZeroToOneOnto0To128) {
    struct Case { float in; int out; };
    const Case cases[] = {{0, 0}, {1, 128}, {0.5f, 64}, {0.25f, 32}, {0.3f, 38}, {0.004f, 1},
                          {-0.5f, 0}, {1.7f, 128}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const Case& c : cases) EXPECT_EQ(sdl::MixerAudio::toMixerVolume(c.in), c.out) << c.in;
}

// The volume read back is the float that was set, clamped to 0 to 1, not one worked out from the
// mixer's step: 38 / 128 is 0.296875, which would fail the exact comparison with 0.3.
TEST_F(MixerAudioTest, MusicVolumeReachesTheMixerAndReadsBackExactly) {
    Audio& audio = Audio::getInstance();
    struct Case { float set, get; int mixer; };
    for (Case c : {Case{0.3f, 0.3f, 38}, Case{1.0f, 1.0f, 128}, Case{0.0f, 0.0f, 0}, Case{0.77f, 0.77f, 99},
                   Case{1.5f, 1.0f, 128}, Case{-0.2f, 0.0f, 0}}) {
        audio.setMusicVolume(c.set);
        EXPECT_EQ(audio.getMusicVolume(), c.get) << c.set;
        // An argument of -1 asks SDL_mixer for the volume without changing it.
        EXPECT_EQ(Mix_VolumeMusic(-1), c.mixer) << c.set;
    }
    // The volume holds across tracks and pauses: a new play starts at it.
    audio.setMusicVolume(0.3f);
    audio.playMusic("quiet.wav");
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_VolumeMusic(-1), 38);
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    // Starts a second play, this time not looping, over the resumed first one; neither may reset
    // the volume.
    audio.playMusic("quiet.wav", false);
    EXPECT_EQ(Mix_VolumeMusic(-1), 38);
    EXPECT_EQ(audio.getMusicVolume(), 0.3f);
    audio.stopMusic();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(MixerAudioTest, EffectsPlayAtTheirOwnVolume) {
    Audio& audio = Audio::getInstance();
    audio.setEffectsVolume(0.5f);
    int first = audio.playEffect("quiet.wav", false, 1, 0, 0.5f);  // 0.25 -> 32
    int second = audio.playEffect("quiet.wav", true, 1, 0, 1.0f);  // 0.5 -> 64
    EXPECT_GE(first, 0);
    EXPECT_GE(second, 0);
    // The channels are scanned rather than taken from the returned ids, so the test does not rely
    // on an id being a channel number. Here too -1 only queries, both for the channel count and
    // for a volume.
    std::vector<int> volumes;
    for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch) {
        if (Mix_Playing(ch)) volumes.push_back(Mix_Volume(ch, -1));
    }
    // Which effect got which channel does not matter, only that exactly these two volumes are
    // playing.
    std::sort(volumes.begin(), volumes.end());
    EXPECT_EQ(volumes, (std::vector<int>{32, 64}));
    audio.stopAllEffects();
    int playing = 0;
    // For a single channel Mix_Playing gives 1 or 0, so the sum is the number still playing. The
    // second effect loops, so it would not have ended by itself.
    for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch) playing += Mix_Playing(ch);
    EXPECT_EQ(playing, 0);
}

TEST_F(MixerAudioTest, UndecodableFilesAreLoggedOnceAndSkipped) {
    Audio& audio = Audio::getInstance();
    EXPECT_EQ(audio.playEffect("broken.wav"), -1);
    EXPECT_EQ(audio.playEffect("broken.wav"), -1);
    audio.playMusic("broken.ogg");
    audio.playMusic("broken.ogg");
    // Preloading shares the once-only log with playing: three tries at this file leave one line.
    audio.preloadMusic("broken.ogg");
    EXPECT_EQ(_driver->log().count("cannot load effect " + _dir + "broken.wav"), 1u);
    EXPECT_EQ(_driver->log().count("cannot load music " + _dir + "broken.ogg"), 1u);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    // A good file still plays after the bad ones.
    EXPECT_GE(audio.playEffect("quiet.wav"), 0);
    // A file that is not there never reaches the backend; the facade logs it once.
    EXPECT_EQ(audio.playEffect("nowhere.wav"), -1);
    EXPECT_EQ(audio.playEffect("nowhere.wav"), -1);
    EXPECT_EQ(_driver->log().count("nowhere.wav"), 1u);
}

}  // namespace

namespace {

// The environment a test sets and puts back.
class Environment {
public:
    void set(const char* name, const std::string& value) {
        keep(name);
        setenv(name, value.c_str(), 1);
    }
    void unset(const char* name) {
        keep(name);
        unsetenv(name);
    }
    // A variable that was not set is removed again rather than set to an empty string, since the
    // two can mean different things to a reader.
    ~Environment() {
        for (const auto& [name, value] : _kept) {
            if (value.second)
                setenv(name.c_str(), value.first.c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

private:
    // Only the first call for a name records anything. The sound test unsets, sets and again
    // unsets PULSE_SERVER; without the early return, the test's own value would replace the
    // original. It must run before the change it guards.
    void keep(const char* name) {
        if (_kept.count(name)) return;
        const char* v = std::getenv(name);
        _kept[name] = {v ? v : "", v != nullptr};
    }
    // Name to the original value and whether the variable was set at all.
    std::map<std::string, std::pair<std::string, bool>> _kept;
};

// With the error code, a missing /dev/snd yields an empty iteration instead of an exception, so
// the answer is false.
bool alsaPlaybackDevice() {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/dev/snd", ec)) {
        const std::string name = e.path().filename().string();
        // ALSA names its PCM nodes like pcmC0D0p for playback and pcmC0D0c for capture, so the
        // last letter tells an output from a microphone.
        if (name.rfind("pcmC", 0) == 0 && name.back() == 'p') return true;
    }
    return false;
}

}  // namespace

// Sound is opened only where there is something to open: the user's driver, a sound server's
// socket, or an ALSA playback device. Without any the window does not try (and does not wait).
TEST(SoundPresent, ADriverAServerOrADeviceIsSoundAndNothingIsNone) {
    // The process id keeps test programs running at the same time out of each other's folder.
    const std::filesystem::path home = std::filesystem::temp_directory_path() / ("vv-sound-" + std::to_string(getpid()));
    // The pulse folder exists from the start but without a socket in it, so the folder alone must
    // not count as a server.
    std::filesystem::create_directories(home / "runtime/pulse");
    Environment env;
    env.unset("SDL_AUDIODRIVER");
    env.unset("PULSE_SERVER");
    env.set("HOME", (home / "home").string());
    env.set("XDG_RUNTIME_DIR", (home / "runtime").string());
    // Devices and the system-wide socket cannot be hidden through the environment, so the first
    // expectation follows the machine instead of being plain false.
    const bool device = alsaPlaybackDevice() || std::filesystem::exists("/run/pulse/native");
    EXPECT_EQ(sdl::MixerAudio::soundPresent(), device) << "nothing but what the machine has";
    // An empty regular file is enough here: the check goes by the path being there, not by a
    // connection.
    std::ofstream(home / "runtime/pulse/native").flush();  // a sound server's socket
    EXPECT_TRUE(sdl::MixerAudio::soundPresent());
    // Each source is taken away before the next is tried, so on a machine without sound every true
    // answer has a single cause.
    std::filesystem::remove(home / "runtime/pulse/native");
    env.set("PULSE_SERVER", "tcp:sound.example:4713");
    EXPECT_TRUE(sdl::MixerAudio::soundPresent());
    env.unset("PULSE_SERVER");
    env.set("SDL_AUDIODRIVER", "dummy");
    EXPECT_TRUE(sdl::MixerAudio::soundPresent());
    std::filesystem::remove_all(home);
}
