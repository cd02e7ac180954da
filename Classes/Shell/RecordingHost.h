#pragma once
// A host for tests: records every call in order and answers with scripted values.
#include <string>
#include <vector>
#include "Shell/Host.h"

namespace platform {

class RecordingHost : public Host {
public:
    struct Call {
        std::string method;             // the Java method name ("vibration", "push", ...)
        std::vector<std::string> args;  // the arguments as text, in order
    };

    // Scripted answers.
    float frameOutHeight = 0;
    bool tablet = false;
    bool rewardedVideoLoaded = false;
    /// Also written by setRewardedVideoAdFlg, as the Java side keeps it.
    bool rewardedVideoFinished = false;
    bool canShowAnswer = false;
    bool personalizedAds = false;

    const std::vector<Call>& calls() const { return _calls; }
    /// Number of calls of the method.
    size_t count(const std::string& method) const;
    /// The last call of the method, or null.
    const Call* last(const std::string& method) const;
    void clear() { _calls.clear(); }

    void jumpUrl(const std::string& url) override;
    void push(const std::string& text, int delay, int id) override;
    void deletePush(int id) override;
    float getFrameOutHeight() override;
    void vibration(float seconds) override;
    void createView(float seconds) override;
    void showReviewAlart() override;
    void openTweetDialog(const std::string& message) override;
    void setupMovie() override;
    void otherApp() override;
    void createBanner() override;
    void setMultipleTouchEnabled(bool enabled) override;
    void hideFooterBanner() override;
    void hideHeaderBanner() override;
    void showRewardedVideoAd() override;
    bool isLoadedRewardedVideoAd() override;
    bool isFinishRewardedVideoAd() override;
    void setRewardedVideoAdFlg(bool finished) override;
    bool isTablet() override;
    void showMovie() override;
    bool canShow() override;
    void showPanelView(int index) override;
    void hidePanelView(int index) override;
    void showIntersAd() override;
    bool usePersonalizedAds() override;

private:
    void record(const std::string& method, std::vector<std::string> args = {});
    std::vector<Call> _calls;
};

}  // namespace platform
