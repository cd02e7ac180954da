package org.viradivizi.game;

/**
 * A stand-in of the game's activity: the static methods that the native library calls record
 * their arguments and answer scripted values; the native methods are the library's.
 */
public class AppActivity {
    public static float frameOutHeight = 0f;

    public static native void executeCpp(String text);
    public static native void provideIncentive();
    public static native void showFrameLayer();
    public static native void showAlert(String text);
    public static native boolean isJapan();

    public static void jumpUrl(String url) { Recorder.record("jumpUrl", url); }
    public static void push(String text, int delay, int id) { Recorder.record("push", text, delay, id); }
    public static void deletePush(int id) { Recorder.record("deletePush", id); }
    public static float getFrameOutHeight() {
        Recorder.record("getFrameOutHeight");
        return frameOutHeight;
    }
    public static void vibration(float seconds) { Recorder.record("vibration", seconds); }
    public static void createView(float seconds) { Recorder.record("createView", seconds); }
    public static void showReviewAlart() { Recorder.record("showReviewAlart"); }
    public static void openTweetDialog(String message) { Recorder.record("openTweetDialog", message); }
    public static void setupMovie() { Recorder.record("setupMovie"); }
    public static void otherApp() { Recorder.record("otherApp"); }
    public static void createBanner() { Recorder.record("createBanner"); }
    public static void setMultipleTouchEnabled(boolean enabled) {
        Recorder.record("setMultipleTouchEnabled", enabled);
    }
}
