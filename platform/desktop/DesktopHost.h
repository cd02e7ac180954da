#pragma once
// The host of the desktop program: it logs what a phone would show (links, reminders, vibration,
// review and share dialogs), keeps one pending reminder, plays a pretend rewarded video that is
// always ready and finishes after a short delay of simulated time, and answers device facts from
// its settings.
#include <optional>
#include <string>
#include "Shell/Host.h"

namespace platform {

class DesktopHost : public Host {
public:
    struct Settings {
        bool tablet = false;
        float frameOutHeight = 0;
        bool rewardedVideoReady = true;
        /// Seconds of simulated time a rewarded video "plays".
        double rewardedVideoSeconds = 1.0;
        bool personalizedAds = false;
    };

    DesktopHost() = default;
    explicit DesktopHost(const Settings& settings) : _settings(settings) {}

    /// Reports the advertising consent step finished on the main thread, as the phone does right
    /// after launch.
    static void finishPersonalizationSoon();

    const Settings& settings() const { return _settings; }
    /// The text of the reminder waiting to be shown, if any.
    const std::optional<std::string>& pendingReminder() const { return _reminder; }

    void jumpUrl(const std::string& url) override;
    void push(const std::string& text, int delay, int id) override;
    void deletePush(int id) override;
    float getFrameOutHeight() override { return _settings.frameOutHeight; }
    void vibration(float seconds) override;
    void createView(float seconds) override;
    void showReviewAlart() override;
    void openTweetDialog(const std::string& message) override;
    void setupMovie() override;
    void otherApp() override;
    void createBanner() override {}
    void setMultipleTouchEnabled(bool) override {}
    void hideFooterBanner() override {}
    void hideHeaderBanner() override {}
    void showRewardedVideoAd() override;
    bool isLoadedRewardedVideoAd() override { return _settings.rewardedVideoReady; }
    bool isFinishRewardedVideoAd() override;
    void setRewardedVideoAdFlg(bool finished) override;
    bool isTablet() override { return _settings.tablet; }
    void showMovie() override {}
    bool canShow() override { return false; }
    void showPanelView(int) override {}
    void hidePanelView(int) override {}
    void showIntersAd() override {}
    bool usePersonalizedAds() override { return _settings.personalizedAds; }

private:
    Settings _settings;
    std::optional<std::string> _reminder;
    bool _finished = false;
    double _finishAt = -1;  // simulated time at which the video playing now ends
};

}  // namespace platform
