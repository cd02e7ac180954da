/*
 * Notes each platform call as a method name plus its arguments turned to text, so that a test can
 * look up afterwards what was asked for and in which order. The overrides go through record, which
 * appends to one list; count and last read that list. Calls with an answer are noted first and
 * then return a public field that the test can set beforehand. Nothing here reaches a real
 * platform.
 */
#include "Shell/RecordingHost.h"

#include <sstream>

namespace platform {

namespace {
// A stream prints up to six significant digits and no trailing zeros, so 0.1f becomes "0.1", where
// std::to_string would give "0.100000". Expected arguments have to be written in this short form.
std::string text(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}
std::string text(bool v) { return v ? "true" : "false"; }
}  // namespace

size_t RecordingHost::count(const std::string& method) const {
    size_t n = 0;
    for (const Call& c : _calls)
        if (c.method == method) ++n;
    return n;
}

// Searches from the newest call backwards. The pointer leads into the list itself, so a further
// recorded call or clear() can leave it dangling: read what is needed before the host is called
// again.
const RecordingHost::Call* RecordingHost::last(const std::string& method) const {
    for (auto it = _calls.rbegin(); it != _calls.rend(); ++it)
        if (it->method == method) return &*it;
    return nullptr;
}

void RecordingHost::record(const std::string& method, std::vector<std::string> args) {
    _calls.push_back({method, std::move(args)});
}

void RecordingHost::jumpUrl(const std::string& url) { record("jumpUrl", {url}); }
void RecordingHost::push(const std::string& t, int delay, int id) {
    record("push", {t, std::to_string(delay), std::to_string(id)});
}
void RecordingHost::deletePush(int id) { record("deletePush", {std::to_string(id)}); }
float RecordingHost::getFrameOutHeight() {
    record("getFrameOutHeight");
    return frameOutHeight;
}
void RecordingHost::vibration(float seconds) { record("vibration", {text(seconds)}); }
void RecordingHost::createView(float seconds) { record("createView", {text(seconds)}); }
void RecordingHost::showReviewAlart() { record("showReviewAlart"); }
void RecordingHost::openTweetDialog(const std::string& m) { record("openTweetDialog", {m}); }
void RecordingHost::setupMovie() { record("setupMovie"); }
void RecordingHost::otherApp() { record("otherApp"); }
void RecordingHost::createBanner() { record("createBanner"); }
void RecordingHost::setMultipleTouchEnabled(bool on) {
    record("setMultipleTouchEnabled", {text(on)});
}
void RecordingHost::hideFooterBanner() { record("hideFooterBanner"); }
void RecordingHost::hideHeaderBanner() { record("hideHeaderBanner"); }
void RecordingHost::showRewardedVideoAd() { record("showRewardedVideoAd"); }
bool RecordingHost::isLoadedRewardedVideoAd() {
    record("isLoadedRewardedVideoAd");
    return rewardedVideoLoaded;
}
bool RecordingHost::isFinishRewardedVideoAd() {
    record("isFinishRewardedVideoAd");
    return rewardedVideoFinished;
}
// The value also becomes the next answer of isFinishRewardedVideoAd, so a test that sets true here
// reads true back without scripting it.
void RecordingHost::setRewardedVideoAdFlg(bool finished) {
    record("setRewardedVideoAdFlg", {text(finished)});
    rewardedVideoFinished = finished;
}
bool RecordingHost::isTablet() {
    record("isTablet");
    return tablet;
}
void RecordingHost::showMovie() { record("showMovie"); }
bool RecordingHost::canShow() {
    record("canShow");
    return canShowAnswer;
}
void RecordingHost::showPanelView(int index) { record("showPanelView", {std::to_string(index)}); }
void RecordingHost::hidePanelView(int index) { record("hidePanelView", {std::to_string(index)}); }
void RecordingHost::showIntersAd() { record("showIntersAd"); }
bool RecordingHost::usePersonalizedAds() {
    record("usePersonalizedAds");
    return personalizedAds;
}

}  // namespace platform
