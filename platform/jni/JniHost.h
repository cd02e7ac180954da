#pragma once
// The host on Android: every call goes to a static method of the Java activity (AppActivity) or
// of the Java advertising bridge (AdManager), looked up by class, name and signature.
//
// A call fails, and answers nothing / false / 0, when the class or the method cannot be found or
// when the Java method throws; the pending exception is logged and cleared every time, so the
// next JNI call and the return to Java stay safe. Texts are passed as Java strings made from
// UTF-16, so any UTF-8 text (emoji included) arrives unchanged.
#include <jni.h>
#include <string>
#include "Shell/Host.h"

namespace platform {

class JniHost : public Host {
public:
    /// The package of the two Java classes, as a JNI path.
    static constexpr const char* ACTIVITY_CLASS = "org/viradivizi/game/AppActivity";
    static constexpr const char* ADS_CLASS = "org/viradivizi/game/AdManager";

    /// Keeps global references to both classes when they can be found now (on a thread whose
    /// class loader sees them); a class missing now is looked up again at each call. The class
    /// names are JNI paths (another pair serves tests of missing classes and methods).
    explicit JniHost(JavaVM* vm, std::string activityClass = ACTIVITY_CLASS,
                     std::string adsClass = ADS_CLASS);
    ~JniHost() override;
    JniHost(const JniHost&) = delete;
    JniHost& operator=(const JniHost&) = delete;

    /// Calls that failed (missing class or method, or a Java exception).
    int failedCalls() const { return _failed; }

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

    /// The environment of the calling thread, attaching it when needed; null when it cannot be.
    JNIEnv* env();

    /// A Java string from UTF-8 (through UTF-16); null when out of memory.
    static jstring newString(JNIEnv* env, const std::string& utf8);

private:
    struct Method {
        JNIEnv* env = nullptr;
        jclass cls = nullptr;
        jmethodID id = nullptr;
        bool local = false;  // cls is a local reference to delete after the call
    };
    enum class Target { ACTIVITY, ADS };
    bool find(Target target, const char* name, const char* signature, Method& m);
    void release(Method& m);
    /// Clears a pending exception; true (logged, counted as failed) when there was one.
    bool failed(JNIEnv* env, const char* name);
    void callVoid(Target target, const char* name, const char* sig, ...);
    bool callBool(Target target, const char* name);
    /// A void method whose first argument is the text (as a Java string); rest follows it.
    template <typename... Rest>
    void callString(Target target, const char* name, const char* sig, const std::string& text, Rest... rest);

    JavaVM* _vm;
    std::string _activityName;
    std::string _adsName;
    jclass _activity = nullptr;
    jclass _ads = nullptr;
    int _failed = 0;
};

}  // namespace platform
