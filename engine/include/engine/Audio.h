#pragma once
// The audio engine: one music track and any number of effects, over a backend.
//
// Contracts: files are bare names found through the search paths; a missing file is counted once
// in the run's report (ResourceReport.h) and skipped. getMusicVolume returns exactly the float last set, clamped to [0,1]. Paused music
// does not count as playing. Effects get their volume per effect (effects volume x gain, clamped).
// Every call is recorded with the simulated time (for tests and the headless driver) while
// recording is on, as it is from the start; a program that plays for real turns it off, so a long
// session does not keep a record of every sound.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float v) = 0;
    virtual void preloadMusic(const std::string& path) = 0;
    virtual int playEffect(const std::string& path, bool loop, float volume) = 0;
    virtual void stopAllEffects() = 0;
};

struct AudioCall {
    double time;          // simulated seconds
    std::string op;       // "playMusic", "stopMusic", "pauseMusic", "resumeMusic", "musicVolume",
                          // "preloadMusic", "playEffect", "stopAllEffects"
    std::string file;     // bare name as asked
    float volume = 0;     // music volume or effect volume
    bool loop = false;
    bool missing = false; // the file was not found, so nothing reached the backend
};

class Audio {
public:
    static Audio& getInstance();
    /// Takes ownership; null restores the recording-only backend. A backend that comes while a
    /// track plays (the window opens its audio after the first frame) starts that track, paused
    /// when it is paused, at the music volume.
    void setBackend(std::unique_ptr<AudioBackend> backend);

    void preloadMusic(const std::string& file);
    void playMusic(const std::string& file, bool loop = true);
    void stopMusic(bool releaseData = false);
    void pauseMusic();
    void resumeMusic();
    bool isMusicPlaying() const { return _playing && !_paused; }
    const std::string& getCurrentMusic() const { return _music; }
    void setMusicVolume(float volume);
    float getMusicVolume() const { return _musicVolume; }
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return _effectsVolume; }
    /// Returns an effect id, or -1 when the file is missing.
    int playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                   float gain = 1.0f);
    void stopAllEffects();

    /// Every call so far while recording was on (whatever the backend).
    const std::vector<AudioCall>& calls() const { return _calls; }
    /// On from the start; off drops the record and keeps none until it is on again. reset() keeps
    /// the switch.
    void setRecording(bool on);
    void clearCalls() { _calls.clear(); }
    void reset();

private:
    bool resolve(const std::string& file, std::string& path);
    void record(const std::string& op, const std::string& file, float volume, bool loop, bool missing = false);
    std::unique_ptr<AudioBackend> _backend;
    std::vector<AudioCall> _calls;
    std::string _music;
    std::string _musicPath;  // the track's resolved path
    bool _playing = false, _paused = false, _musicLoop = true;
    float _musicVolume = 1.0f, _effectsVolume = 1.0f;
    int _nextEffect = 1;
    bool _recording = true;
};

}  // namespace engine
