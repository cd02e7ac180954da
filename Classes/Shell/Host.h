#pragma once
// The platform behind NativeLauncher: one call per static method of the Java activity
// (AppActivity) and of the Java advertising bridge (AdManager).
//
// A host answers every call; a call that cannot reach the platform (a missing Java method, a
// pending Java exception) counts as failed: a void call does nothing, a bool call answers false
// and getFrameOutHeight answers 0. Every call is made on the engine's main thread.
#include <string>

namespace platform {

class Host {
public:
    virtual ~Host() = default;

    // AppActivity
    virtual void jumpUrl(const std::string& url) = 0;
    /// A reminder notification with the text; the two integers are passed through as given.
    virtual void push(const std::string& text, int delay, int id) = 0;
    virtual void deletePush(int id) = 0;
    /// Design points of the screen outside the canvas (notches, bars); 0 when unknown.
    virtual float getFrameOutHeight() = 0;
    virtual void vibration(float seconds) = 0;
    /// A movie view is shown for the given seconds.
    virtual void createView(float seconds) = 0;
    virtual void showReviewAlart() = 0;
    virtual void openTweetDialog(const std::string& message) = 0;
    virtual void setupMovie() = 0;
    virtual void otherApp() = 0;
    virtual void createBanner() = 0;
    virtual void setMultipleTouchEnabled(bool enabled) = 0;

    // AdManager (Java)
    virtual void hideFooterBanner() = 0;
    virtual void hideHeaderBanner() = 0;
    virtual void showRewardedVideoAd() = 0;
    virtual bool isLoadedRewardedVideoAd() = 0;
    virtual bool isFinishRewardedVideoAd() = 0;
    virtual void setRewardedVideoAdFlg(bool finished) = 0;
    virtual bool isTablet() = 0;
    virtual void showMovie() = 0;
    virtual bool canShow() = 0;
    virtual void showPanelView(int index) = 0;
    virtual void hidePanelView(int index) = 0;
    virtual void showIntersAd() = 0;
    virtual bool usePersonalizedAds() = 0;
};

}  // namespace platform
