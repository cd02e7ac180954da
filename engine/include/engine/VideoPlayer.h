#pragma once
// A widget that plays a movie file over its box.
//
// Contracts:
// - setFileName names the movie (a bare name, resolved through the search paths when play starts;
//   a missing file is logged and the player still counts as playing, so timing is unchanged).
// - play() starts from the beginning; isPlaying() is true from then until stop(), the end of the
//   movie's length (when one is set with setDuration; 0 = unknown, plays until stopped) or the
//   player's removal. getPlayedTime() counts the seconds played (simulated time, advanced only
//   while the player runs).
// - Headless and without a decoder the player draws nothing: it keeps only its file and its time.
// - Touch is off at creation (the widget protocol applies when it is switched on).
#include <string>
#include "engine/Widget.h"

namespace engine {

class VideoPlayer : public Widget {
public:
    static VideoPlayer* create();
    bool init() override;
    std::string getTypeName() const override { return "VideoPlayer"; }

    void setFileName(const std::string& file) { _file = file; }
    const std::string& getFileName() const { return _file; }
    /// The full path found when play started ("" when the file was not found).
    const std::string& getResolvedPath() const { return _path; }
    void setKeepAspectRatioEnabled(bool keep) { _keepAspect = keep; }
    bool isKeepAspectRatioEnabled() const { return _keepAspect; }
    /// The movie's length in seconds; 0 when unknown.
    void setDuration(float seconds) { _duration = seconds; }
    float getDuration() const { return _duration; }

    void play();
    void stop();
    bool isPlaying() const { return _playing; }
    float getPlayedTime() const { return _played; }

    void update(float dt) override;
    void onExit() override;

private:
    std::string _file, _path;
    bool _keepAspect = false;
    bool _playing = false;
    float _duration = 0;
    float _played = 0;
};

}  // namespace engine
