/*
 * Keeps the path and playing time of a movie: play looks the file up and starts updates, which add
 * up the time until the duration is reached, and leaving the stage stops it.
 */
#include "engine/VideoPlayer.h"

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {

VideoPlayer* VideoPlayer::create() { return createAutoreleased<VideoPlayer>(); }

bool VideoPlayer::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(false);
    return true;
}

void VideoPlayer::play() {
    _path = _file.empty() ? std::string() : Files::getInstance().fullPathForFilename(_file);
    if (_path.empty()) log("VideoPlayer: movie \"%s\" not found; playing nothing", _file.c_str());
    _playing = true;
    _played = 0;
    scheduleUpdate();
}

void VideoPlayer::stop() {
    _playing = false;
    unscheduleUpdate();
}

void VideoPlayer::update(float dt) {
    if (!_playing) return;
    _played += dt;
    // With no positive duration, time runs on until stop is called.
    if (_duration > 0 && _played >= _duration) {
        _played = _duration;
        stop();
    }
}

void VideoPlayer::onExit() {
    stop();
    Widget::onExit();
}

}  // namespace engine
