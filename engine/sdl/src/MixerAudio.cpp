#include "engine/sdl/MixerAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include "engine/Log.h"
#include "SdlSupport.h"

namespace engine::sdl {

std::unique_ptr<MixerAudio> MixerAudio::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("sdl: no audio: %s", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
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

int MixerAudio::toMixerVolume(float volume) {
    if (!(volume > 0)) return 0;  // NaN too
    return static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME));
}

void MixerAudio::logOnce(const std::string& path, const char* what, const char* error) {
    log("sdl: cannot load %s %s: %s", what, path.c_str(), error);
}

Mix_Music* MixerAudio::music(const std::string& path) {
    auto it = _music.find(path);
    if (it != _music.end()) return it->second;
    Mix_Music* m = path.empty() ? nullptr : Mix_LoadMUS(path.c_str());
    if (!m) logOnce(path, "music", Mix_GetError());
    _music[path] = m;
    return m;
}

Mix_Chunk* MixerAudio::chunk(const std::string& path) {
    auto it = _chunks.find(path);
    if (it != _chunks.end()) return it->second;
    Mix_Chunk* c = path.empty() ? nullptr : Mix_LoadWAV(path.c_str());
    if (!c) logOnce(path, "effect", Mix_GetError());
    _chunks[path] = c;
    return c;
}

void MixerAudio::playMusic(const std::string& path, bool loop) {
    if (Mix_Music* m = music(path)) {
        if (Mix_PlayMusic(m, loop ? -1 : 1) != 0) log("sdl: cannot play music %s: %s", path.c_str(), Mix_GetError());
    }
}

void MixerAudio::stopMusic() { Mix_HaltMusic(); }
void MixerAudio::pauseMusic() { Mix_PauseMusic(); }
void MixerAudio::resumeMusic() { Mix_ResumeMusic(); }
void MixerAudio::setMusicVolume(float v) { Mix_VolumeMusic(toMixerVolume(v)); }
void MixerAudio::preloadMusic(const std::string& path) { music(path); }

int MixerAudio::playEffect(const std::string& path, bool loop, float volume) {
    Mix_Chunk* c = chunk(path);
    if (!c) return -1;
    // Pick the channel first so the effect starts at its own volume.
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
        int channels = Mix_AllocateChannels(-1);
        Mix_AllocateChannels(channels * 2);
        channel = channels;
    }
    Mix_Volume(channel, toMixerVolume(volume));
    return Mix_PlayChannel(channel, c, loop ? -1 : 0);
}

void MixerAudio::stopAllEffects() { Mix_HaltChannel(-1); }

}  // namespace engine::sdl
