/*
 * Plays background music and one-shot effects through the engine's audio, with the player's
 * settings read from DataManager. Delayed work runs as actions on the current screen, and the fade
 * and change callbacks reach the manager through the global pointer, so they do nothing after a
 * reset. stopMusic() draws a new generation that its ten steps carry, and a play() during the fade
 * draws another, which makes the remaining steps return early. changeBackGroundMusic() joins the
 * two: a fade of zero seconds, then a play queued under the same generation.
 */
#include "Manager/SoundManager.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include "Common/DataManager.h"
#include "Manager/SceneManager.h"
#include "Screen/Scene.h"
#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Log.h"

namespace {
SoundManager* g_soundManager = nullptr;
// Generations count across instances, so work left by a dropped instance never matches.
unsigned g_generation = 0;

void runOnScreen(float delay, const std::function<void()>& fn) {
    engine::Node* screen = SceneManager::getInstance()->currentScene;
    // With no screen to carry the action, the work is done at once and the delay is ignored; a
    // fade then finishes inside stopMusic().
    if (!screen) {
        fn();
        return;
    }
    screen->runAction(
        engine::Sequence::create({engine::DelayTime::create(delay), engine::CallFunc::create(fn)}));
}
}  // namespace

SoundManager* SoundManager::getInstance() {
    if (!g_soundManager) {
        g_soundManager = new SoundManager();
        g_soundManager->init();
        engine::Audio& audio = engine::Audio::getInstance();
        audio.preloadMusic(fileName::BGM_STAGE_CLEAR);
        audio.preloadMusic(fileName::BGM_GAME);
        audio.preloadMusic(fileName::BGM_TITLE);
    }
    return g_soundManager;
}

void SoundManager::resetInstance() {
    delete g_soundManager;
    g_soundManager = nullptr;
}

bool SoundManager::isLoopingMusic(const char* file) {
    if (!file) return false;
    for (const char* looping : {fileName::BGM_GAME, fileName::ROULETTE, fileName::BGM_GAME2,
                                fileName::OPENING, fileName::BGM_TITLE, fileName::BGM_MINI_GAME_1})
        if (std::strcmp(file, looping) == 0) return true;
    return false;
}

void SoundManager::play(const char* file, float volume) {
    defaultBgmVolume = volume;
    engine::Audio& audio = engine::Audio::getInstance();
    if (isFading()) {
        // The music still playing is on its way out: this play replaces it.
        generation = ++g_generation;
    } else if (audio.isMusicPlaying()) {
        return;
    }
    startMusic(file, volume);
}

void SoundManager::startMusic(const char* file, float volume) {
    if (!file) return;
    engine::Audio& audio = engine::Audio::getInstance();
    // The setting is a percentage: volume 0.5 with a setting of 80 gives 0.4. It is set again at
    // each start because a fade leaves the volume lowered.
    audio.setMusicVolume(volume * (static_cast<float>(DataManager::getInstance()->getBgmVolume()) / 100.0f));
    audio.preloadMusic(file);
    audio.playMusic(file, isLoopingMusic(file));
}

void SoundManager::stopMusic(float seconds) {
    unsigned fade = generation = ++g_generation;
    fadingGeneration = fade;
    float step = engine::Audio::getInstance().getMusicVolume() * 0.1f;
    // The ten callbacks share this counter, so the one that brings it to 10 ends the fade. With
    // seconds = 1 they are due after 0, 0.1 ... 0.9 s, and a starting volume of 0.5 drops by 0.05
    // a step.
    auto count = std::make_shared<int>(0);
    for (int i = 0; i < 10; ++i) {
        runOnScreen(seconds * 0.1f * static_cast<float>(i), [fade, step, count] {
            SoundManager* self = g_soundManager;
            if (!self || fade != self->generation) return;  // a newer play or fade took over
            engine::Audio& audio = engine::Audio::getInstance();
            float v = std::max(0.0f, audio.getMusicVolume() - step);
            audio.setMusicVolume(v);
            engine::log("%f", v);
            if (++*count == 10) {
                // Ends isFading() but leaves generation alone, so a music change queued behind
                // this fade still matches.
                self->fadingGeneration = ~0u;
                audio.stopMusic(false);
            }
        });
    }
}

void SoundManager::changeBackGroundMusic(const char* file, float volume) {
    stopMusic(0);
    unsigned change = generation;
    defaultBgmVolume = volume;
    std::string name = file ? file : "";
    // Queued after the fade's steps, so the old music has stopped when this runs.
    runOnScreen(0, [change, name, volume] {
        SoundManager* self = g_soundManager;
        if (!self || change != self->generation) return;
        self->play(name.c_str(), volume);
    });
}

void SoundManager::pauseMusic() { engine::Audio::getInstance().pauseMusic(); }

void SoundManager::resumptionMusci() { engine::Audio::getInstance().resumeMusic(); }

void SoundManager::soundEffect(const char* file, float volume) {
    if (!file) return;
    // The setting is a switch here: zero mutes effects, other values do not scale the volume.
    if (DataManager::getInstance()->getSeVolume() == 0) return;
    engine::Audio& audio = engine::Audio::getInstance();
    audio.setEffectsVolume(volume);
    audio.playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

void SoundManager::soundEffect(const char* file, float volume, float delay) {
    std::string name = file ? file : "";
    runOnScreen(delay, [name, volume] { SoundManager::getInstance()->soundEffect(name.c_str(), volume); });
}
