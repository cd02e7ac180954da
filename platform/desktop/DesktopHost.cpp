/*
 * Stands in for a phone's shell: requests become log lines, and the few that need an answer are
 * played out with a little state. A rewarded video is an end time on the director's clock plus a
 * finished flag. No timer runs for it, so it ends when the game asks whether it has.
 */
#include "DesktopHost.h"

#include "Shell/NativeBridge.h"
#include "engine/Director.h"
#include "engine/Log.h"

namespace platform {

void DesktopHost::finishPersonalizationSoon() {
    engine::Director::getInstance().runOnMainThread([] { NativeBridge::finishPersonalized(); });
}

void DesktopHost::jumpUrl(const std::string& url) { engine::log("host: open link %s", url.c_str()); }

// A second reminder replaces the first. The id and the delay are logged but not stored.
void DesktopHost::push(const std::string& text, int delay, int id) {
    _reminder = text;
    engine::log("host: reminder %d in %d: %s", id, delay, text.c_str());
}

// Drops the pending reminder whatever its id; with none pending, nothing is logged.
void DesktopHost::deletePush(int id) {
    if (_reminder) engine::log("host: reminder %d withdrawn", id);
    _reminder.reset();
}

void DesktopHost::vibration(float seconds) { engine::log("host: vibration %.2f s", seconds); }

void DesktopHost::createView(float seconds) { engine::log("host: movie view for %.1f s", seconds); }

void DesktopHost::showReviewAlart() { engine::log("host: review dialog"); }

void DesktopHost::openTweetDialog(const std::string& message) {
    engine::log("host: share dialog: %s", message.c_str());
}

void DesktopHost::setupMovie() { engine::log("host: movie set up"); }

void DesktopHost::otherApp() { engine::log("host: other apps"); }

// With no video ready, a call to the bridge is queued and no end time is set. Otherwise, a start
// at 12.0 with 1.0 second to play ends at 13.0.
void DesktopHost::showRewardedVideoAd() {
    if (!_settings.rewardedVideoReady) {
        engine::Director::getInstance().runOnMainThread([] { NativeBridge::showFrameLayer(); });
        return;
    }
    engine::log("host: rewarded video playing for %.1f s", _settings.rewardedVideoSeconds);
    _finishAt = engine::Director::getInstance().getTotalTime() + _settings.rewardedVideoSeconds;
}

// The end time goes back to -1 once reached, so the finish is logged once per video. The flag then
// stays true until setRewardedVideoAdFlg clears it.
bool DesktopHost::isFinishRewardedVideoAd() {
    if (_finishAt >= 0 && engine::Director::getInstance().getTotalTime() >= _finishAt) {
        _finishAt = -1;
        _finished = true;
        engine::log("host: rewarded video finished");
    }
    return _finished;
}

void DesktopHost::setRewardedVideoAdFlg(bool finished) { _finished = finished; }

}  // namespace platform
