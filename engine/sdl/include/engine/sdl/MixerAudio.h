#pragma once
// The SDL_mixer audio backend: one music stream and effects on mixer channels.
//
// Contracts: paths arrive resolved by the Audio facade. A file that is missing or cannot be decoded
// is logged once and skipped (playEffect returns -1). Volumes in [0, 1] map to SDL_mixer's 0-128
// (rounded, clamped); music volume holds across tracks; each effect gets its own channel volume.
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "engine/Audio.h"

typedef struct _Mix_Music Mix_Music;
struct Mix_Chunk;

namespace engine::sdl {

class MixerAudio : public AudioBackend {
public:
    /// Opens the audio device; null (logged) when it cannot be opened.
    static std::unique_ptr<MixerAudio> open();
    /// Whether this machine has something for SDL's audio to open: SDL_AUDIODRIVER set (the user's
    /// choice, "dummy" and "disk" too), a PulseAudio or PipeWire server ($PULSE_SERVER, a socket
    /// in $XDG_RUNTIME_DIR or /run/pulse, a PulseAudio runtime link in ~/.config/pulse) or an
    /// ALSA playback device (/dev/snd/pcmC*D*p). Without any of them opening would only fail, after
    /// SDL has started a device-watch thread that the start and the close then wait for.
    static bool soundPresent();
    ~MixerAudio() override;

    /// [0, 1] to 0-128.
    static int toMixerVolume(float volume);

    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float v) override;
    void preloadMusic(const std::string& path) override;
    int playEffect(const std::string& path, bool loop, float volume) override;
    void stopAllEffects() override;

private:
    MixerAudio() = default;
    Mix_Music* music(const std::string& path);
    Mix_Chunk* chunk(const std::string& path);

    std::map<std::string, Mix_Music*> _music;   // null: failed (logged)
    std::map<std::string, Mix_Chunk*> _chunks;  // null: failed (logged)
};

}  // namespace engine::sdl
