package org.viradivizi.game;

/**
 * A stand-in of the advertising bridge: its static methods record their arguments and answer
 * scripted values; finishPersonalized is the library's.
 */
public class AdManager {
    public static boolean loaded = false;
    public static boolean finished = false;
    public static boolean tablet = false;
    public static boolean canShow = false;
    public static boolean personalized = false;

    public static native void finishPersonalized();

    public static void hideFooterBanner() { Recorder.record("hideFooterBanner"); }
    public static void hideHeaderBanner() { Recorder.record("hideHeaderBanner"); }
    public static void showRewardedVideoAd() { Recorder.record("showRewardedVideoAd"); }
    public static boolean isLoadedRewardedVideoAd() {
        Recorder.record("isLoadedRewardedVideoAd");
        return loaded;
    }
    public static boolean isFinishRewardedVideoAd() {
        Recorder.record("isFinishRewardedVideoAd");
        return finished;
    }
    public static void setRewardedVideoAdFlg(boolean flag) {
        Recorder.record("setRewardedVideoAdFlg", flag);
        finished = flag;
    }
    public static boolean isTablet() {
        Recorder.record("isTablet");
        return tablet;
    }
    public static void showMovie() { Recorder.record("showMovie"); }
    public static boolean canShow() {
        Recorder.record("canShow");
        return canShow;
    }
    public static void showPanelView(int index) { Recorder.record("showPanelView", index); }
    public static void hidePanelView(int index) { Recorder.record("hidePanelView", index); }
    public static void showIntersAd() { Recorder.record("showIntersAd"); }
    public static boolean usePersonalizedAds() {
        Recorder.record("usePersonalizedAds");
        return personalized;
    }
}
