#pragma once
// Background music and sound effects through the engine's audio, with the player's volume
// settings applied: music fades out in ten steps, one music is swapped for another, and effects
// play at once or after a delay.
//
// Every fade and every music change carries its own generation: a new play, fade or change
// cancels the steps still pending from older ones, so a fade only ever stops the music it was
// asked to stop.
#include "engine/Node.h"

class SoundManager : public engine::Node {
public:
    /// Sound files (bare resource names).
    struct fileName {
        static constexpr const char* BGM_GAME = "bgm_game.mp3";
        static constexpr const char* BGM_GAME2 = "bgm_ginger.mp3";
        static constexpr const char* BGM_TITLE = "title_btn.mp3";
        static constexpr const char* BGM_STAGE_CLEAR = "stageclear.mp3";
        static constexpr const char* CLAP = "clap.m4a";
        static constexpr const char* BGM_MINI_GAME_1 = "bgm_game1.mp3";
        static constexpr const char* ROULETTE = "roulette.mp3";
        static constexpr const char* DRUM_ROLL_START = "drum-roll1.mp3";
        static constexpr const char* OPENING = "opening.mp3";
        static constexpr const char* ENDING = "ending.mp3";
        static constexpr const char* BREAK_VASE = "break_vase.mp3";
        static constexpr const char* ITEM_MIX = "item_mix.mp3";
        static constexpr const char* BONFIRE = "bonfire.mp3";
        static constexpr const char* KNOCK2 = "knock2.mp3";
        static constexpr const char* GUITAR = "guitar.mp3";
        static constexpr const char* DIAL_LONG = "dial_long.mp3";
        static constexpr const char* BEES = "bees.mp3";
        static constexpr const char* PUZZLE = "puzzle.mp3";
        static constexpr const char* INK = "ink.mp3";
        static constexpr const char* WATER_SPLASH = "water_splash.mp3";
        static constexpr const char* EAT = "eat.mp3";
        static constexpr const char* SE_ON = "se_on.mp3";
        static constexpr const char* SE_OFF = "se_off.mp3";
        static constexpr const char* RECORDER = "recorder.mp3";
        static constexpr const char* SLEEP_MAN = "Sleep_man.mp3";
        static constexpr const char* VENDING_MACHINE = "VendingMachine.mp3";
        static constexpr const char* GIRL_SMILE = "audiostock_10000.mp3";
        static constexpr const char* DRUM_ROLL_END = "roll-finish1.mp3";
        static constexpr const char* TRASH = "paper-round1.mp3";
        static constexpr const char* CUTTER = "cutting_a_paper.mp3";
        static constexpr const char* FUSE = "fuse.mp3";
        static constexpr const char* OPEN_RANGE = "microwave-open1.mp3";
        static constexpr const char* POWER_DOWN = "powerdown07.mp3";
        static constexpr const char* DHUKUSHI = "dhukushi.mp3";
        static constexpr const char* SCISSORS = "scissors.mp3";
        static constexpr const char* BTN_CUTE = "blink1.mp3";
        static constexpr const char* PAPER = "paper-take2.mp3";
        static constexpr const char* CAR = "car.mp3";
        static constexpr const char* COLLISION = "collision.mp3";
        static constexpr const char* CAT = "cat7.mp3";
        static constexpr const char* GAME_PUSH = "decision3.mp3";
        static constexpr const char* FISHING_FINISH = "fishing_finish.mp3";
        static constexpr const char* DRAWER_OPEN = "drawer-open1.m4a";
        static constexpr const char* DECORATION = "decoration.m4a";
        static constexpr const char* INSERT_COIN = "insert_coin.mp3";
        static constexpr const char* DOOR_OPEN = "door_open.mp3";
        static constexpr const char* ITEM_GET = "itemGet.mp3";
        static constexpr const char* ITEM_GET2 = "itemGet2.mp3";
        static constexpr const char* SCWREW = "screw.m4a";
        static constexpr const char* CORRECT = "correct.mp3";
        static constexpr const char* GREATE = "XXXXXXXXgreate.mp3";
        static constexpr const char* VANITY_BTN = "vanity_btn.mp3";
        static constexpr const char* WATER_CLOSE = "water_close.mp3";
        static constexpr const char* YES_BTN = "se_on.mp3";
        static constexpr const char* NO_BTN = "se_off.mp3";
        static constexpr const char* SWITCHNG = "switching.mp3";
        static constexpr const char* DOOR_OPEN_LIGHT = "door_open_light.mp3";
        static constexpr const char* DOOR_CLOSE_LIGHT = "door_close_light.m4a";
        static constexpr const char* FALL = "stone-rolls1.mp3";
        static constexpr const char* PICKEL = "pickel.mp3";
    };

    static constexpr float BGM_GAME_VOLUME = 0.5f;
    static constexpr float BGM_MINI_GAME_VOLUME = 0.35f;
    static constexpr float BGM_CLEAR_VOLUME = 0.7f;

    static SoundManager* getInstance();
    /// Tests: drops the singleton and its pending work.
    static void resetInstance();

    /// Starts the music at volume x the music setting / 100, unless music already plays (then
    /// only the asked volume is kept). Loops the six looping musics. Cancels a pending fade.
    void play(const char* file, float volume);
    /// Fades the current music out at once and starts the new one on the next frame.
    void changeBackGroundMusic(const char* file, float volume);
    /// Lowers the music by a tenth of its volume every t/10 s and stops it 0.9 t after the call.
    void stopMusic(float seconds);
    void stopMusic() { stopMusic(1.0f); }
    void pauseMusic();
    void resumptionMusci();
    /// Plays the effect once at the volume; nothing while effects are switched off.
    void soundEffect(const char* file, float volume);
    /// The same after the delay (the setting is read when it plays).
    void soundEffect(const char* file, float volume, float delay);
    /// The volume the last play or change asked for.
    float getDefaultBgmVolume() const { return defaultBgmVolume; }
    /// True while a fade's steps are pending.
    bool isFading() const { return fadingGeneration == generation; }
    /// Whether the file loops when played as music.
    static bool isLoopingMusic(const char* file);

private:
    SoundManager() = default;
    void startMusic(const char* file, float volume);
    float defaultBgmVolume = 0;
    unsigned generation = 0;
    unsigned fadingGeneration = ~0u;
};
