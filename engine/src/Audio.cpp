/*
 * Keeps the state of music and effects independently of the backend that makes the sound. Requests
 * resolve the file, are recorded if recording is on, and then go to the backend if there is one.
 * Because track, loop, pause and volume are remembered here, a backend can be absent or replaced
 * while the game carries on.
 */
#include "engine/Audio.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/ResourceReport.h"

namespace engine {

namespace {

// NaN reads as silence.
float clampVolume(float v) { return v >= 0.0f ? std::min(v, 1.0f) : 0.0f; }

}  // namespace

Audio& Audio::getInstance() {
    static Audio instance;
    return instance;
}

// Takes ownership and brings the new backend up to the current state. Volume goes first so a
// resumed track starts at the right level, and a paused track is started and then paused. Null
// just leaves playback silent.
void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
    _backend = std::move(backend);
    if (!_backend) return;
    _backend->setMusicVolume(_musicVolume);
    if (_playing) {
        _backend->playMusic(_musicPath, _musicLoop);
        if (_paused) _backend->pauseMusic();
    }
}

// Fills path and returns true, or reports the missing sound and returns false with path empty.
bool Audio::resolve(const std::string& file, std::string& path) {
    path = Files::getInstance().resolvePath(file);
    if (!path.empty()) return true;
    ResourceReport::getInstance().missing(ResourceReport::Kind::SOUND, file, "Audio: sound file not found: " + file);
    return false;
}

void Audio::record(const std::string& op, const std::string& file, float volume, bool loop, bool missing) {
    if (!_recording) return;
    _calls.push_back(AudioCall{Director::getInstance().getTotalTime(), op, file, volume, loop, missing});
}

void Audio::setRecording(bool on) {
    _recording = on;
    if (!on) _calls.clear();
}

void Audio::preloadMusic(const std::string& file) {
    std::string path;
    bool found = resolve(file, path);
    // Recorded before the early return, so requests for missing files appear in the log with their
    // flag set.
    record("preloadMusic", file, _musicVolume, false, !found);
    if (!found) {
        return;
    }
    if (_backend) _backend->preloadMusic(path);
}

void Audio::playMusic(const std::string& file, bool loop) {
    std::string path;
    bool found = resolve(file, path);
    record("playMusic", file, _musicVolume, loop, !found);
    if (!found) {
        // The old track stops as with any new play; the missing one never starts.
        if (_playing && _backend) _backend->stopMusic();
        _playing = _paused = false;
        _music.clear();
        return;
    }
    if (_backend) _backend->playMusic(path, loop);
    _music = file;
    // The resolved path is kept so that setBackend can start the track again without another
    // lookup.
    _musicPath = path;
    _musicLoop = loop;
    _playing = true;
    _paused = false;
}

void Audio::stopMusic(bool /*releaseData*/) {
    record("stopMusic", _music, _musicVolume, false);
    if (_backend) _backend->stopMusic();
    _playing = _paused = false;
    _music.clear();
}

void Audio::pauseMusic() {
    // The request is recorded even when it changes nothing, such as a second pause.
    record("pauseMusic", _music, _musicVolume, false);
    if (!_playing || _paused) return;
    _paused = true;
    if (_backend) _backend->pauseMusic();
}

void Audio::resumeMusic() {
    record("resumeMusic", _music, _musicVolume, false);
    if (!_playing || !_paused) return;
    _paused = false;
    if (_backend) _backend->resumeMusic();
}

void Audio::setMusicVolume(float volume) {
    _musicVolume = clampVolume(volume);
    record("musicVolume", _music, _musicVolume, false);
    if (_backend) _backend->setMusicVolume(_musicVolume);
}

// Read when an effect starts; effects that are already playing are not changed.
void Audio::setEffectsVolume(float volume) { _effectsVolume = clampVolume(volume); }

int Audio::playEffect(const std::string& file, bool loop, float /*pitch*/, float /*pan*/, float gain) {
    // The product is clamped as well: a volume of 0.5 with a gain of 3 plays at 1.
    const float volume = clampVolume(_effectsVolume * gain);
    std::string path;
    bool found = resolve(file, path);
    record("playEffect", file, volume, loop, !found);
    if (!found) {
        return -1;
    }
    if (_backend && _backend->playEffect(path, loop, volume) < 0) return -1;
    // Ids come from this counter, not from the backend, so they are also handed out when no
    // backend is set. A missing file or a backend failure returns -1 without using one up.
    return _nextEffect++;
}

void Audio::stopAllEffects() {
    record("stopAllEffects", "", _effectsVolume, false);
    if (_backend) _backend->stopAllEffects();
}

void Audio::reset() {
    _backend.reset();
    _calls.clear();
    _music.clear();
    _musicPath.clear();
    _playing = _paused = false;
    _musicLoop = true;
    _musicVolume = _effectsVolume = 1.0f;
    // Effect ids begin at 1 again, so ids from before the reset can recur.
    _nextEffect = 1;
}

}  // namespace engine
