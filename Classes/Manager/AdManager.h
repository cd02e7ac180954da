#pragma once
// The game's advertising calls: the rewarded video (a video watched for a hint) through the
// platform, the error message when none is ready, and the calls screens make around panels and
// interstitials (banners stay hidden, interstitials show nothing). The reward itself is granted
// by ProgressManager::provideIncentive when the platform reports the video finished.
#include <string>
#include "Manager/RewardListener.h"
#include "engine/Node.h"

class AdManager : public engine::Node, public RewardListener {
public:
    /// The ad network's unit id of the rewarded video (a placeholder of the network's form).
    static const std::string MOVIE_REWARD_ADMOB_ID;

    static AdManager* getInstance();
    static void resetInstance();
    bool init() override;

    /// Shows the video when one is ready (music paused, touches blocked for 1 s); otherwise the
    /// error message and a new request.
    void showMovie();
    /// Touches blocked for 1.5 s; 1.2 s later a one-button warning with sentence 3.
    void showErrorMessage();
    void loadAdmobMovieRewardAd();
    void hideNativeMovie();
    void hideAllPanelView() { hideNativeMovie(); }
    /// On the game scene: hideNativeMovie; elsewhere nothing.
    void showPanelView();
    void showNativeMovie(int index) { (void)index; }
    void showIntersAd(int percentage, bool flag) { (void)percentage; (void)flag; }
    void setFlg(bool on) { flg = on; }
    bool getFlg() const { return flg; }

    void prepareSuccess(const char* appId) override;
    void prepareFailure(const char* appId, int errorCode) override;
    void startPlaying(const char* appId, const char* network) override;
    void finishedPlaying(const char* appId) override;
    void failedPlaying(const char* appId) override;
    void adClose(const char* appId) override;

private:
    AdManager() = default;
    bool flg = false;
};
