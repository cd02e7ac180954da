/*
 * Requests a rewarded video as soon as the manager is created, so that one may be ready when a
 * screen calls showMovie. Requests and display go out through NativeLauncher, and progress comes
 * back through the RewardListener methods, which log each step, pause and resume the engine around
 * playback and ask again after a failed load. When no video is ready, a delayed warning dialog is
 * shown on the current screen instead.
 */
#include "Manager/AdManager.h"

#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SentenceManager.h"
#include "Manager/SoundManager.h"
#include "Screen/FrameLayer.h"
#include "Screen/Scene.h"
#include "Shell/NativeLauncher.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Log.h"

// Initialised at program start, so getInstance, whose init reads it, must not be called from
// another source's static initialisers.
const std::string AdManager::MOVIE_REWARD_ADMOB_ID = "ca-app-pub-0000000000000000/0000000000";

namespace {
AdManager* g_adManager = nullptr;
}

AdManager* AdManager::getInstance() {
    if (!g_adManager) {
        // Stored before init runs, so a call to getInstance made during init finds this object and
        // does not create a second one.
        g_adManager = new AdManager();
        g_adManager->init();
    }
    return g_adManager;
}

void AdManager::resetInstance() {
    delete g_adManager;
    g_adManager = nullptr;
}

bool AdManager::init() {
    if (!engine::Node::init()) return false;
    loadAdmobMovieRewardAd();
    return true;
}

void AdManager::showMovie() {
    if (NativeLauncher::isLoadedRewardedVideoAd()) {
        NativeLauncher::showRewardedVideoAd();
        SoundManager::getInstance()->pauseMusic();
        GameManager::getInstance()->createTouchBlockLayer(1.0f);
        return;
    }
    showErrorMessage();
    // Asked for after the message, so that a later try may find a video ready.
    loadAdmobMovieRewardAd();
}

void AdManager::showErrorMessage() {
    // The block outlasts the 1.2 s delay below by 0.3 s, so it still covers the moment the dialog
    // appears. It is set even when there is no screen to show the dialog on.
    GameManager::getInstance()->createTouchBlockLayer(1.5f);
    std::string text = SentenceManager::getInstance()->getSentence(3);
    engine::Node* screen = SceneManager::getInstance()->currentScene;
    if (!screen) return;
    screen->runAction(engine::Sequence::create(
        {engine::DelayTime::create(1.2f), engine::CallFunc::create([text] {
             if (FrameLayer* dialog =
                     FrameLayer::createWithText(FrameLayer::OK, text, FrameLayer::fileName::WARNING))
                 dialog->show();
             // Looks the manager up again when the action fires, so a resetInstance during the
             // delay leaves no stale pointer.
             AdManager::getInstance()->hideNativeMovie();
         })}));
}

void AdManager::loadAdmobMovieRewardAd() { NativeLauncher::requestRewardAd(MOVIE_REWARD_ADMOB_ID); }

void AdManager::hideNativeMovie() {
    engine::log("%d", -1);
    NativeLauncher::hideNativeAdvance();
}

void AdManager::showPanelView() {
    if (SceneManager::getInstance()->getGameScene()) hideNativeMovie();
}

void AdManager::prepareSuccess(const char* appId) {
    // A null pointer must not reach %s, hence the empty text in its place, here and in the other
    // callbacks.
    engine::log("prepareSuccess %s", appId ? appId : "");
    engine::log("Reward 準備完了");
}

void AdManager::prepareFailure(const char* appId, int errorCode) {
    (void)errorCode;
    // No SDK is linked: asking again means asking the platform for a new video.
    engine::log("prepareFailure %s", appId ? appId : "");
    loadAdmobMovieRewardAd();
}

void AdManager::startPlaying(const char* appId, const char* network) {
    engine::log("startPlaying %s %s", appId ? appId : "", network ? network : "");
    // Holds the engine until finishedPlaying or failedPlaying resumes it.
    engine::Director::getInstance().pause();
    engine::log("Reward 再生開始(%s)", network ? network : "");
}

void AdManager::finishedPlaying(const char* appId) {
    engine::log("finishedPlaying %s", appId ? appId : "");
    engine::Director::getInstance().resume();
    engine::log("Reward 再生完了");
}

void AdManager::failedPlaying(const char* appId) {
    engine::log("failedPlaying %s", appId ? appId : "");
    engine::Director::getInstance().resume();
    engine::log("Reward 再生失敗");
    // Undoes the pauseMusic made by showMovie.
    SoundManager::getInstance()->resumptionMusci();
}

void AdManager::adClose(const char* appId) {
    engine::log("adClose %s", appId ? appId : "");
    engine::log("Reward 動画を閉じた");
}
