/*
 * Plays music and effects through SDL_mixer. soundPresent() looks for signs of a sound server or
 * device without opening anything; open() starts the mixer and hands back the backend, or null.
 * Music and effects are loaded on first use, kept by path, and freed by the destructor. Music has
 * a single stream, while effects each take a channel whose number playEffect() returns.
 */
#include "engine/sdl/MixerAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include "engine/Log.h"
#include "SdlSupport.h"

namespace engine::sdl {

bool MixerAudio::soundPresent() {
    auto exists = [](const std::string& path) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0;
    };
    auto env = [](const char* name) -> std::string {
        const char* v = std::getenv(name);
        return v ? v : "";
    };
    // An explicitly chosen driver or server is taken at its word, and nothing further is checked.
    if (!env("SDL_AUDIODRIVER").empty() || !env("PULSE_SERVER").empty()) return true;
    if (const std::string runtime = env("XDG_RUNTIME_DIR"); !runtime.empty())
        if (exists(runtime + "/pulse/native") || exists(runtime + "/pipewire-0")) return true;
    if (exists("/run/pulse/native")) return true;
    if (const std::string home = env("HOME"); !home.empty()) {
        if (DIR* dir = ::opendir((home + "/.config/pulse").c_str())) {
            bool found = false;
            while (const dirent* e = ::readdir(dir)) {
                const std::string name = e->d_name;
                // The suffix has 8 characters, so a name must be longer: "ab-runtime" passes, a
                // bare "-runtime" does not. The folder counts when it also holds an entry called
                // "native".
                if (name.size() > 8 && name.compare(name.size() - 8, 8, "-runtime") == 0 &&
                    exists(home + "/.config/pulse/" + name + "/native"))
                    found = true;
            }
            ::closedir(dir);
            if (found) return true;
        }
    }
    bool playback = false;
    if (DIR* dir = ::opendir("/dev/snd")) {
        while (const dirent* e = ::readdir(dir)) {
            const std::string name = e->d_name;
            // ALSA names a playback device like pcmC0D0p and a capture device like pcmC0D0c, so a
            // machine with just a microphone does not count.
            if (name.compare(0, 4, "pcmC") == 0 && !name.empty() && name.back() == 'p') playback = true;
        }
        ::closedir(dir);
    }
    return playback;
}

std::unique_ptr<MixerAudio> MixerAudio::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("sdl: no audio: %s", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    // A buffer of 1024 sample frames at 44100 Hz lasts about 23 ms, which bounds how soon a new
    // effect can be heard.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("sdl: no audio: %s", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    keepDbusLoaded();  // the mixer thread may have asked D-Bus for its priority
    Mix_AllocateChannels(16);
    return std::unique_ptr<MixerAudio>(new MixerAudio());
}

MixerAudio::~MixerAudio() {
    // Playback stops before the music and chunks are freed, and these are freed before the mixer
    // closes.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& [path, m] : _music) {
        if (m) Mix_FreeMusic(m);
    }
    for (auto& [path, c] : _chunks) {
        if (c) Mix_FreeChunk(c);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Maps 0 to 1 onto the mixer's 0 to 128: 0.5 gives 64, anything above 1 gives 128, and negative
// values give 0.
int MixerAudio::toMixerVolume(float volume) {
    if (!(volume > 0)) return 0;  // NaN too
    return static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME));
}

namespace {

// A file decoded on first use and kept; a failure is logged once and cached as null.
template <typename T, typename Load>
T* loadOnce(std::map<std::string, T*>& cache, const std::string& path, const char* what, Load load) {
    auto it = cache.find(path);
    if (it != cache.end()) return it->second;
    // An empty path skips the loader and is logged and cached as a failure like any other.
    T* loaded = path.empty() ? nullptr : load(path.c_str());
    if (!loaded) log("sdl: cannot load %s %s: %s", what, path.c_str(), Mix_GetError());
    cache[path] = loaded;
    return loaded;
}

}  // namespace

Mix_Music* MixerAudio::music(const std::string& path) { return loadOnce(_music, path, "music", Mix_LoadMUS); }

Mix_Chunk* MixerAudio::chunk(const std::string& path) {
    return loadOnce(_chunks, path, "effect", [](const char* file) { return Mix_LoadWAV(file); });
}

void MixerAudio::playMusic(const std::string& path, bool loop) {
    if (Mix_Music* m = music(path)) {
        // The count here is the number of plays, so 1 means once. Mix_PlayChannel in playEffect()
        // counts extra repeats instead, so there once is 0. In both, -1 repeats without end.
        if (Mix_PlayMusic(m, loop ? -1 : 1) != 0) log("sdl: cannot play music %s: %s", path.c_str(), Mix_GetError());
    }
}

void MixerAudio::stopMusic() { Mix_HaltMusic(); }
void MixerAudio::pauseMusic() { Mix_PauseMusic(); }
void MixerAudio::resumeMusic() { Mix_ResumeMusic(); }
void MixerAudio::setMusicVolume(float v) { Mix_VolumeMusic(toMixerVolume(v)); }
// Fills the cache, so a later playMusic() need not load the file.
void MixerAudio::preloadMusic(const std::string& path) { music(path); }

int MixerAudio::playEffect(const std::string& path, bool loop, float volume) {
    Mix_Chunk* c = chunk(path);
    if (!c) return -1;
    // Pick the channel first so the effect starts at its own volume.
    int channel = Mix_GroupAvailable(-1);
    // With every channel busy the pool doubles instead of cutting an effect off: 16 channels
    // become 32, and the effect takes number 16, the first new one. The pool is not shrunk
    // afterwards.
    if (channel < 0) {
        int channels = Mix_AllocateChannels(-1);
        Mix_AllocateChannels(channels * 2);
        channel = channels;
    }
    // A channel keeps its volume from the effect before, so it is set for each play.
    Mix_Volume(channel, toMixerVolume(volume));
    return Mix_PlayChannel(channel, c, loop ? -1 : 0);
}

void MixerAudio::stopAllEffects() { Mix_HaltChannel(-1); }

}  // namespace engine::sdl
