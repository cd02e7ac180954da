#pragma once
// The game's only way out to the platform: static calls that the host (platform::Host) carries
// to the Java activity and its advertising bridge. Without a host every call is a failed one:
// nothing happens, bool answers are false and getFrameOutHeight is 0.
#include <array>
#include <memory>
#include <string>
#include "engine/Types.h"
#include "Shell/Host.h"

class NativeLauncher {
public:
    NativeLauncher() = delete;

    /// Share texts for Japanese devices and for every other language.
    static const std::string TWEET_MESSAGE;
    static const std::string EN_TWEET_MESSAGE;

    struct Url {
        static const std::string ABOUT_AS;  // the maker's developer page
        static const std::string MIRELLIN;  // this game's store page
        static const std::string TWITTER;   // the maker's social page
        /// The store pages of the maker's 32 titles, this game's own (MIRELLIN) first; the
        /// in-game store and advertising views take their links from here.
        static const std::array<std::string, 32> CATALOGUE;
    };

    /// Installs the host (null: none). The launcher owns it.
    static void setHost(std::unique_ptr<platform::Host> host);
    static platform::Host* getHost();

    // Calls that reach the platform
    static void jumpUrl(const std::string& url);
    /// Schedules the reminder with the text; the platform always gets the delay 8 and the id 1.
    static void push(int unused, const std::string& text, int unused2);
    static void cancel();
    /// Both banners stay hidden: the show calls ask the platform to hide them.
    static void showFooterBanner();
    static void hideFooterBanner();
    static void showHeaderBanner();
    static void hideHeaderBanner();
    static void showRewardedVideoAd();
    static bool isLoadedRewardedVideoAd();
    static bool isFinishRewardedVideoAd();
    static void setRewardedVideoAdFlg(bool finished);
    static bool isTablet();
    static float getFrameOutHeight();
    /// Only while vibration is switched on in the settings.
    static void vibration();
    static void createView(float seconds);
    static void showReviewAlart();
    static void openTweetDialog();
    static void setupMovie();
    static void showMovie();
    static bool canShow();
    static void otherApp();
    static void createBanner();
    static void setMultipleTouchEnabled(bool enabled);
    static void showPanelView(int index);
    static void hidePanelView(int index);
    /// Asks the platform in `percentage` of the calls (0: never, 100: always).
    static void showIntersAd(int percentage);
    static bool usePersonalizedAds();

    // Calls that reach nothing
    static bool isPhoneX() { return false; }
    static void setupNotification() {}
    static void hideNativeAdvance() {}
    static void requestRewardAd(const std::string& adUnitId) { (void)adUnitId; }
    static engine::Size getScreenSize() { return engine::Size(0, 0); }
    static bool isCaptured() { return false; }
    static int getVersion() { return 0; }
    static void showMovie(const std::string& file, float seconds) { (void)file; (void)seconds; }
    static void getCGRectArray(float, float, float, float) {}

    /// Seconds the device vibrates for one vibration call.
    static constexpr float VIBRATION_SECONDS = 0.1f;
};
