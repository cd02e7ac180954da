// The bridge on a real JVM: the Java stand-ins of the activity and the advertising bridge are
// loaded into a JVM made with the invocation API; the game calls their static methods through
// NativeLauncher and the JNI host, and the Java side calls the library's native methods.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>
#include "../shell/ShellFixture.h"
#include "JniHost.h"
#include "JniNatives.h"
#include "Overlay/HintViewLayer.h"
#include "Screen/FrameLayer.h"
#include "Screen/SceneLoader.h"
#include "Shell/NativeLauncher.h"
#include "engine/Device.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Text.h"

namespace {

// Filled in by JvmEnvironment::SetUp before the first test runs and left alone after that. The
// fixture makes each JniHost from this pointer, and one test hands it to JNI_OnLoad.
JavaVM* g_vm = nullptr;
// A JNIEnv belongs to one thread, here the one that made the JVM. The helpers below use it without
// attaching, so they must be called on the thread that runs the tests.
JNIEnv* g_env = nullptr;

// GoogleTest runs this SetUp once, ahead of all tests, so they share one JVM and with it the
// static fields of the Java classes. What one test sets there is still set in the next, which is
// why Bridge::SetUp puts the fields back.
class JvmEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // The option below points into this string instead of copying it, so it must live until
        // JNI_CreateJavaVM has returned.
        std::string classPath = std::string("-Djava.class.path=") + VV_JAVA_CLASS_DIR;
        JavaVMOption opts[2];
        opts[0].optionString = classPath.data();
        // Makes the JVM check the JNI calls themselves, such as a call made while an exception is
        // pending. The cast is needed because optionString is a plain char*, and a literal is
        // const.
        opts[1].optionString = const_cast<char*>("-Xcheck:jni");
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 2;
        args.options = opts;
        // An option the JVM does not know makes the creation fail instead of being dropped
        // silently.
        args.ignoreUnrecognized = JNI_FALSE;
        void* env = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&g_vm, &env, &args), JNI_OK);
        g_env = static_cast<JNIEnv*>(env);
        // callNative goes through the JVM's own binding of a native method, so the natives are
        // registered here, before any test can call one.
        ASSERT_TRUE(platform::registerNatives(g_env));
    }
    // The JVM stays until the process ends: it cannot be made again once destroyed.
};

// The variable is there for its initializer, which registers the environment before main starts
// the tests. GoogleTest takes ownership of the object, so nothing here deletes it.
const ::testing::Environment* const g_jvm = ::testing::AddGlobalTestEnvironment(new JvmEnvironment);

// Turns a Java string into standard UTF-8 by way of its UTF-16 units. GetStringUTFChars would not
// do: it gives JNI's modified UTF-8, where a character above U+FFFF takes six bytes instead of
// four, and a comparison with a C++ literal holding an emoji would fail.
std::string toUtf8(JNIEnv* env, jstring s) {
    // A null string gets a text of its own, so that a failed comparison shows it apart from an
    // empty string.
    if (!s) return "<null>";
    const jchar* chars = env->GetStringChars(s, nullptr);
    jsize n = env->GetStringLength(s);
    std::string out;
    for (jsize i = 0; i < n; ++i) {
        uint32_t cp = chars[i];
        // A character above U+FFFF comes as two units that are joined here. For 😀 they are D83D
        // and DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The bound on i + 1 keeps the read
        // inside the string when a high unit stands last.
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < n) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (chars[i + 1] - 0xDC00);
            ++i;
        }
        // The size of the code point picks one to four bytes: the first byte carries the length
        // mark and the top bits, each later one six more bits. 日 (U+65E5) takes the three-byte
        // branch and gives E6 97 A5; 😀 takes the last one and gives F0 9F 98 80.
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    // Pairs with GetStringChars, which may have made a copy or pinned the string; chars must not
    // be read after this.
    env->ReleaseStringChars(s, chars);
    return out;
}

// Takes the name with slashes, as FindClass wants it, and returns a local reference that the
// caller deletes. The check is an EXPECT because ASSERT macros return without a value and so
// cannot stand in a function that returns one.
jclass cls(const char* name) {
    jclass c = g_env->FindClass(name);
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// The stand-ins' record of calls.
std::vector<std::string> recorded() {
    jclass r = cls("org/viradivizi/game/Recorder");
    // The count is read once, up front; the loop then fetches the entries by index, in the order
    // the record holds them. An entry is the method name with its arguments after it, parted by
    // "|", as in "push|hint|8|1".
    jint n = g_env->CallStaticIntMethod(r, g_env->GetStaticMethodID(r, "count", "()I"));
    EXPECT_FALSE(g_env->ExceptionCheck());
    jmethodID call = g_env->GetStaticMethodID(r, "call", "(I)Ljava/lang/String;");
    std::vector<std::string> out;
    for (jint i = 0; i < n; ++i) {
        auto s = static_cast<jstring>(g_env->CallStaticObjectMethod(r, call, i));
        EXPECT_FALSE(g_env->ExceptionCheck());
        out.push_back(toUtf8(g_env, s));
        // Each turn makes a new local reference. This thread was not entered from Java, so no
        // return to Java frees them, and they would pile up over the run.
        g_env->DeleteLocalRef(s);
    }
    g_env->DeleteLocalRef(r);
    return out;
}

// Called before each step whose calls are compared, because recorded() returns the whole list
// since the last clearing.
void clearRecord() {
    jclass r = cls("org/viradivizi/game/Recorder");
    g_env->CallStaticVoidMethod(r, g_env->GetStaticMethodID(r, "clear", "()V"));
    EXPECT_FALSE(g_env->ExceptionCheck());
    g_env->DeleteLocalRef(r);
}

// Names the Java method that is to throw when it is called; the tests pass an empty name to switch
// this off. The name goes through NewStringUTF, which agrees with UTF-8 for the ASCII names used
// here.
void throwOn(const std::string& method) {
    jclass r = cls("org/viradivizi/game/Recorder");
    jstring s = g_env->NewStringUTF(method.c_str());
    g_env->CallStaticVoidMethod(r, g_env->GetStaticMethodID(r, "setThrowOn", "(Ljava/lang/String;)V"), s);
    EXPECT_FALSE(g_env->ExceptionCheck());
    g_env->DeleteLocalRef(s);
    g_env->DeleteLocalRef(r);
}

// The two overloads differ in the type of the value, which must match the Java field: "Z" is a
// boolean, "F" a float. Pass false or 0.0f exactly; an int or a double converts equally well to
// both and does not compile.
void setStatic(const char* className, const char* field, bool value) {
    jclass c = cls(className);
    g_env->SetStaticBooleanField(c, g_env->GetStaticFieldID(c, field, "Z"), value ? JNI_TRUE : JNI_FALSE);
    g_env->DeleteLocalRef(c);
}

void setStatic(const char* className, const char* field, float value) {
    jclass c = cls(className);
    g_env->SetStaticFloatField(c, g_env->GetStaticFieldID(c, field, "F"), value);
    g_env->DeleteLocalRef(c);
}

// Written with slashes, as FindClass expects, not with the dots of Java source.
constexpr const char* ACTIVITY = "org/viradivizi/game/AppActivity";
constexpr const char* ADS = "org/viradivizi/game/AdManager";

struct Bridge : ::testing::Test {
    shell_test::ShellFixture game{"en"};
    // Borrowed: NativeLauncher owns the host. Use it only while that host is installed; a test
    // that installs another one must not touch it afterwards.
    platform::JniHost* jni = nullptr;

    void SetUp() override {
        // Without a JVM the lines below would call through a null pointer, so the test stops here.
        ASSERT_NE(g_env, nullptr);
        auto host = std::make_unique<platform::JniHost>(g_vm);
        // The plain pointer is taken before the move, which leaves the unique_ptr empty.
        jni = host.get();
        NativeLauncher::setHost(std::move(host));
        // The record, the throwing method and the answer fields live in the shared JVM and outlast
        // a test, so each test starts by setting them to a known state.
        clearRecord();
        throwOn("");
        setStatic(ADS, "loaded", false);
        setStatic(ADS, "finished", false);
        setStatic(ADS, "tablet", false);
        setStatic(ADS, "canShow", false);
        setStatic(ADS, "personalized", false);
        setStatic(ACTIVITY, "frameOutHeight", 0.0f);
    }
    void TearDown() override {
        EXPECT_FALSE(g_env->ExceptionCheck()) << "a Java exception was left pending";
        // The exception goes first, since throwOn makes JNI calls of its own and most of those are
        // not allowed while one is pending.
        g_env->ExceptionClear();
        throwOn("");
    }
    // Calls a native method the way Java code does: through the JVM's binding of the method.
    void callNative(const char* c, const char* name, const char* sig, jstring arg = nullptr,
                    bool withArg = false) {
        // The signature is part of the lookup: "()V" takes nothing and "(Ljava/lang/String;)V"
        // takes one string, both returning nothing. With a wrong one GetStaticMethodID gives null,
        // and the ASSERT leaves this helper but not the test that called it.
        jclass k = cls(c);
        jmethodID m = g_env->GetStaticMethodID(k, name, sig);
        ASSERT_NE(m, nullptr) << name;
        // A flag of its own says whether there is an argument, because a null string is a real
        // argument that some tests pass on purpose.
        if (withArg)
            g_env->CallStaticVoidMethod(k, m, arg);
        else
            g_env->CallStaticVoidMethod(k, m);
        EXPECT_FALSE(g_env->ExceptionCheck());
        g_env->DeleteLocalRef(k);
    }
    bool callIsJapan() {
        jclass k = cls(ACTIVITY);
        jboolean r = g_env->CallStaticBooleanMethod(k, g_env->GetStaticMethodID(k, "isJapan", "()Z"));
        EXPECT_FALSE(g_env->ExceptionCheck());
        g_env->DeleteLocalRef(k);
        return r == JNI_TRUE;
    }
};

// Looks the functions up by symbol name in the running process, with no Java call, so the result
// does not lean on registerNatives. The names follow the JNI rule: Java_, then package, class and
// method joined by underscores.
TEST(JniExports, TheSixNativeMethodsAreExportedUnderTheirJniNames) {
    for (const char* name :
         {"Java_org_viradivizi_game_AppActivity_executeCpp",
          "Java_org_viradivizi_game_AppActivity_provideIncentive",
          "Java_org_viradivizi_game_AppActivity_showFrameLayer",
          "Java_org_viradivizi_game_AppActivity_showAlert",
          "Java_org_viradivizi_game_AppActivity_isJapan",
          "Java_org_viradivizi_game_AdManager_finishPersonalized"})
        EXPECT_NE(dlsym(RTLD_DEFAULT, name), nullptr) << name;
}

TEST_F(Bridge, LoadingTheLibraryInstallsTheJniHost) {
    // The host from SetUp is taken out first, so that the one found below can only come from
    // JNI_OnLoad. From here on jni must not be used.
    NativeLauncher::setHost(nullptr);
    EXPECT_EQ(JNI_OnLoad(g_vm, nullptr), JNI_VERSION_1_6);
    EXPECT_NE(dynamic_cast<platform::JniHost*>(NativeLauncher::getHost()), nullptr);
    // A call that shows up in the Java record proves that the new host is wired up, not merely
    // present.
    NativeLauncher::hideFooterBanner();
    EXPECT_EQ(recorded(), std::vector<std::string>{"hideFooterBanner"});
}

// Every call of the launcher reaches its Java method with the arguments in order.
TEST_F(Bridge, EveryLauncherCallReachesItsJavaMethodWithItsArguments) {
    // With vibration off the launcher makes no Java call, and the vibration row would find an
    // empty record.
    DataManager::getInstance()->saveVibFlg(true);
    struct Row {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*call)();
        std::vector<std::string> expected;
    };
    // Expected entries show what Java receives, which is not always what the caller passed:
    // push(10, text, 0) arrives with 8 and 1, createView(8) as 8.0, and showFooterBanner as a
    // hide. An empty list means that no Java call may be made. The English tweet text follows from
    // the fixture's language.
    const std::vector<Row> rows = {
        {"jumpUrl", [] { NativeLauncher::jumpUrl("https://example.org/a?b=1"); },
         {"jumpUrl|https://example.org/a?b=1"}},
        {"push drops its own integers", [] { NativeLauncher::push(10, "ヒント: 木の下を見て", 0); },
         {"push|ヒント: 木の下を見て|8|1"}},
        {"cancel", [] { NativeLauncher::cancel(); }, {"deletePush|1"}},
        {"vibration", [] { NativeLauncher::vibration(); }, {"vibration|0.1"}},
        {"createView", [] { NativeLauncher::createView(8); }, {"createView|8.0"}},
        {"showReviewAlart", [] { NativeLauncher::showReviewAlart(); }, {"showReviewAlart"}},
        {"openTweetDialog", [] { NativeLauncher::openTweetDialog(); },
         {"openTweetDialog|" + NativeLauncher::EN_TWEET_MESSAGE}},
        {"setupMovie", [] { NativeLauncher::setupMovie(); }, {"setupMovie"}},
        {"otherApp", [] { NativeLauncher::otherApp(); }, {"otherApp"}},
        {"createBanner", [] { NativeLauncher::createBanner(); }, {"createBanner"}},
        {"setMultipleTouchEnabled", [] { NativeLauncher::setMultipleTouchEnabled(true); },
         {"setMultipleTouchEnabled|true"}},
        {"showFooterBanner hides", [] { NativeLauncher::showFooterBanner(); }, {"hideFooterBanner"}},
        {"hideFooterBanner", [] { NativeLauncher::hideFooterBanner(); }, {"hideFooterBanner"}},
        {"showHeaderBanner hides", [] { NativeLauncher::showHeaderBanner(); }, {"hideHeaderBanner"}},
        {"hideHeaderBanner", [] { NativeLauncher::hideHeaderBanner(); }, {"hideHeaderBanner"}},
        {"showRewardedVideoAd", [] { NativeLauncher::showRewardedVideoAd(); }, {"showRewardedVideoAd"}},
        {"setRewardedVideoAdFlg off", [] { NativeLauncher::setRewardedVideoAdFlg(false); },
         {"setRewardedVideoAdFlg|false"}},
        {"setRewardedVideoAdFlg on", [] { NativeLauncher::setRewardedVideoAdFlg(true); },
         {"setRewardedVideoAdFlg|true"}},
        {"setMultipleTouchEnabled off", [] { NativeLauncher::setMultipleTouchEnabled(false); },
         {"setMultipleTouchEnabled|false"}},
        {"showMovie", [] { NativeLauncher::showMovie(); }, {"showMovie"}},
        {"showPanelView", [] { NativeLauncher::showPanelView(3); }, {"showPanelView|3"}},
        {"hidePanelView", [] { NativeLauncher::hidePanelView(2); }, {"hidePanelView|2"}},
        {"showIntersAd at 100 %", [] { NativeLauncher::showIntersAd(100); }, {"showIntersAd"}},
        {"showIntersAd at 0 %", [] { NativeLauncher::showIntersAd(0); }, {}},
    };
    for (const Row& row : rows) {
        clearRecord();
        row.call();
        // The whole list is compared, so a second or a stray call fails the row as well as a
        // missing one.
        EXPECT_EQ(recorded(), row.expected) << row.what;
    }
    // A Japanese device shares the Japanese text.
    engine::Device::setLanguageOverride("ja");
    clearRecord();
    NativeLauncher::openTweetDialog();
    EXPECT_EQ(recorded(), std::vector<std::string>{"openTweetDialog|" + NativeLauncher::TWEET_MESSAGE});
    // The count covers all calls since SetUp, so one failure in any row shows here.
    EXPECT_EQ(jni->failedCalls(), 0);
}

// Without the Java class, or with a class that lacks the method, every call answers its failure
// value (nothing, false, 0), leaves no exception pending and is counted as failed.
TEST_F(Bridge, MissingClassesAndMethodsAnswerTheirFailureValues) {
    // The recorder is a real class that has none of the activity's methods.
    auto host = std::make_unique<platform::JniHost>(g_vm, "org/viradivizi/game/Recorder",
                                                    "org/viradivizi/game/NoSuchBridge");
    platform::JniHost* missing = host.get();
    NativeLauncher::setHost(std::move(host));
    DataManager::getInstance()->saveVibFlg(true);
    // The fields hold the opposite of the failure values, so the false and 0 expected below cannot
    // be real answers from Java.
    setStatic(ADS, "tablet", true);
    setStatic(ADS, "loaded", true);
    setStatic(ACTIVITY, "frameOutHeight", 80.0f);
    NativeLauncher::jumpUrl("https://example.org");
    NativeLauncher::push(10, "hint", 0);
    NativeLauncher::cancel();
    NativeLauncher::vibration();
    NativeLauncher::createView(8);
    NativeLauncher::setMultipleTouchEnabled(true);
    EXPECT_FLOAT_EQ(NativeLauncher::getFrameOutHeight(), 0.0f);
    NativeLauncher::hideFooterBanner();
    NativeLauncher::showPanelView(1);
    NativeLauncher::setRewardedVideoAdFlg(true);
    EXPECT_FALSE(NativeLauncher::isTablet());
    EXPECT_FALSE(NativeLauncher::isLoadedRewardedVideoAd());
    EXPECT_FALSE(NativeLauncher::usePersonalizedAds());
    EXPECT_FALSE(g_env->ExceptionCheck());
    // One failure for each of the thirteen launcher calls above: ten up to setRewardedVideoAdFlg,
    // then the three questions. Vibration is among them only because its flag was switched on.
    EXPECT_EQ(missing->failedCalls(), 13);
    EXPECT_TRUE(recorded().empty());
    // The two messages keep the causes apart: a class that exists but lacks the method, and a
    // class that cannot be found.
    EXPECT_TRUE(game.driver->log().contains(
        "JniHost: no method org/viradivizi/game/Recorder.getFrameOutHeight ()F"));
    EXPECT_TRUE(game.driver->log().contains("JniHost: no class org/viradivizi/game/NoSuchBridge"));
}

TEST_F(Bridge, AnswersComeBackFromJava) {
    struct Row {
        const char* method;
        const char* field;
        bool (*call)();
    };
    const std::vector<Row> rows = {
        {"isLoadedRewardedVideoAd", "loaded", [] { return NativeLauncher::isLoadedRewardedVideoAd(); }},
        {"isFinishRewardedVideoAd", "finished", [] { return NativeLauncher::isFinishRewardedVideoAd(); }},
        {"isTablet", "tablet", [] { return NativeLauncher::isTablet(); }},
        {"canShow", "canShow", [] { return NativeLauncher::canShow(); }},
        {"usePersonalizedAds", "personalized", [] { return NativeLauncher::usePersonalizedAds(); }},
    };
    for (const Row& row : rows) {
        // Both values are tried, so an answer that is constant, whichever it is, fails one of the
        // two turns.
        for (bool value : {true, false}) {
            setStatic(ADS, row.field, value);
            clearRecord();
            EXPECT_EQ(row.call(), value) << row.method;
            EXPECT_EQ(recorded(), std::vector<std::string>{row.method}) << row.method;
        }
    }
    setStatic(ACTIVITY, "frameOutHeight", 123.5f);
    EXPECT_FLOAT_EQ(NativeLauncher::getFrameOutHeight(), 123.5f);
    setStatic(ACTIVITY, "frameOutHeight", 0.0f);
    EXPECT_FLOAT_EQ(NativeLauncher::getFrameOutHeight(), 0.0f);
}

TEST_F(Bridge, TextsOutsideAsciiArriveUnchanged) {
    // The samples take different paths through the encoding: Japanese and Korean need three bytes
    // a character, the emoji needs four in UTF-8 and two units in Java. The empty text must still
    // make a call, recorded as "jumpUrl|".
    for (const std::string& text :
         {std::string("日本語のヒント"), std::string("한국어 힌트"), std::string("emoji 😀 ok"),
          std::string("")}) {
        clearRecord();
        NativeLauncher::jumpUrl(text);
        EXPECT_EQ(recorded(), std::vector<std::string>{"jumpUrl|" + text});
    }
}

TEST_F(Bridge, VibrationOffMakesNoJavaCall) {
    DataManager::getInstance()->saveVibFlg(false);
    NativeLauncher::vibration();
    EXPECT_TRUE(recorded().empty());
}

// A Java method that throws: the exception is cleared, the call answers its failure value, and
// the next call goes through.
TEST_F(Bridge, AJavaExceptionIsClearedAndTheCallCountsAsFailed) {
    // Set to true, true and 50 so that the false and 0 expected while Java throws can only be
    // failure values. The same settings serve again after the loop, where the true answers must
    // come through.
    setStatic(ADS, "loaded", true);
    setStatic(ADS, "tablet", true);
    setStatic(ACTIVITY, "frameOutHeight", 50.0f);
    struct Row {
        // The name on the Java side, which throwOn needs; for the launcher's cancel that is
        // deletePush.
        const char* method;
        void (*call)();
    };
    const std::vector<Row> rows = {
        {"jumpUrl", [] { NativeLauncher::jumpUrl("x"); }},
        {"push", [] { NativeLauncher::push(10, "hint", 0); }},
        {"isLoadedRewardedVideoAd", [] { EXPECT_FALSE(NativeLauncher::isLoadedRewardedVideoAd()); }},
        {"isTablet", [] { EXPECT_FALSE(NativeLauncher::isTablet()); }},
        {"getFrameOutHeight", [] { EXPECT_FLOAT_EQ(NativeLauncher::getFrameOutHeight(), 0.0f); }},
        {"deletePush", [] { NativeLauncher::cancel(); }},
    };
    int failedBefore = jni->failedCalls();
    for (const Row& row : rows) {
        throwOn(row.method);
        row.call();
        // Checked before throwOn(""), which makes JNI calls itself and so must not meet a pending
        // exception.
        EXPECT_FALSE(g_env->ExceptionCheck()) << row.method;
        throwOn("");
    }
    // One failure for each row, six in all, measured from the count before the loop.
    EXPECT_EQ(jni->failedCalls(), failedBefore + static_cast<int>(rows.size()));
    EXPECT_TRUE(NativeLauncher::isTablet());
    EXPECT_FLOAT_EQ(NativeLauncher::getFrameOutHeight(), 50.0f);
    EXPECT_TRUE(game.driver->log().contains("JniHost: isTablet threw"));
}

TEST_F(Bridge, FinishPersonalizedSetsTheFlagOnce) {
    DataManager::resetInstance();
    callNative(ADS, "finishPersonalized", "()V");
    EXPECT_TRUE(DataManager::getInstance()->personalizeFinished);
    callNative(ADS, "finishPersonalized", "()V");
    EXPECT_TRUE(DataManager::getInstance()->personalizeFinished);
    // The flag is kept in memory and not written to the store.
    EXPECT_FALSE(engine::KeyValueStore::getInstance().hasKey("personalizeFinished"));
}

TEST_F(Bridge, ExecuteCppLogsTheTextAndIgnoresNull) {
    // NewStringUTF reads modified UTF-8, which is the same as UTF-8 for these characters; one
    // above U+FFFF, such as an emoji, could not be passed this way.
    jstring text = g_env->NewStringUTF("queued work: 仕事");
    callNative(ACTIVITY, "executeCpp", "(Ljava/lang/String;)V", text, true);
    g_env->DeleteLocalRef(text);
    EXPECT_TRUE(game.driver->log().contains("queued work: 仕事"));
    jstring empty = g_env->NewStringUTF("");
    // An empty text leaves nothing to search the log for, so the lines are counted: exactly one
    // more, and that one empty. Null is a different case and logs its own message.
    size_t lines = game.driver->log().lines().size();
    callNative(ACTIVITY, "executeCpp", "(Ljava/lang/String;)V", empty, true);
    g_env->DeleteLocalRef(empty);
    ASSERT_EQ(game.driver->log().lines().size(), lines + 1);
    EXPECT_EQ(game.driver->log().lines().back(), "");
    callNative(ACTIVITY, "executeCpp", "(Ljava/lang/String;)V", nullptr, true);
    EXPECT_TRUE(game.driver->log().contains("executeCpp: no text"));
}

TEST_F(Bridge, ShowAlertOpensTheMessageBoxWithTheTextAsTitle) {
    // Pairs of message and title, in the order in which the handler receives them. The alert's
    // text must land in the second.
    std::vector<std::pair<std::string, std::string>> boxes;
    engine::Device::setMessageBoxHandler(
        [&boxes](const std::string& m, const std::string& t) { boxes.emplace_back(m, t); });
    jstring text = g_env->NewStringUTF("通信エラー");
    callNative(ACTIVITY, "showAlert", "(Ljava/lang/String;)V", text, true);
    g_env->DeleteLocalRef(text);
    callNative(ACTIVITY, "showAlert", "(Ljava/lang/String;)V", nullptr, true);
    // The handler holds a reference to boxes, so it is removed before boxes goes out of scope, and
    // before the ASSERT, which may leave the test early.
    engine::Device::setMessageBoxHandler(nullptr);
    // Two calls but one box: the null text opens none.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].first, "");
    EXPECT_EQ(boxes[0].second, "通信エラー");
}

TEST_F(Bridge, IsJapanOnlyForJapanese) {
    const std::vector<std::pair<const char*, bool>> rows = {
        {"ja", true}, {"en", false}, {"zh_CN", false}, {"zh_TW", false}, {"ko", false}, {"fr", false}};
    for (const auto& [code, japanese] : rows) {
        engine::Device::setLanguageOverride(code);
        EXPECT_EQ(callIsJapan(), japanese) << code;
    }
}

TEST_F(Bridge, ShowFrameLayerOpensTheFailureDialogOnTheCurrentScreenInThePlayersLanguage) {
    struct Row {
        const char* code;
        std::string message;
    };
    const std::vector<Row> rows = {{"en", "Failed to fetch video."},
                                   {"ko", "Failed to fetch video."},
                                   // Japanese dialogs show the pre-drawn caption, not the text.
                                   {"ja", ""}};
    for (const Row& row : rows) {
        engine::Device::setLanguageOverride(row.code);
        // The title screen is shown anew for each language, and the dialog is looked for under
        // that scene, so the one from the row before does not count.
        Tessel::Scene* title = game.show(SceneManager::TITLE);
        callNative(ACTIVITY, "showFrameLayer", "()V");
        auto* dialog = shell_test::ShellFixture::findOfType<FrameLayer>(title);
        ASSERT_NE(dialog, nullptr) << row.code;
        EXPECT_EQ(dialog->getParent(), title);
        EXPECT_EQ(dialog->getFrameType(), FrameLayer::OK);
        ASSERT_NE(dialog->getMessageText(), nullptr);
        EXPECT_EQ(dialog->getMessageText()->getString(), row.message) << row.code;
        engine::Node* caption = SceneLoader::find(dialog, "frame/movie");
        ASSERT_NE(caption, nullptr);
        // The code is made a std::string because == on two char pointers would compare addresses,
        // not letters.
        EXPECT_EQ(caption->isVisible(), std::string(row.code) == "ja") << row.code;
    }
}

// The reward that arrives off the game scene waits instead of touching a screen that is not there,
// and is granted (the hint is shown) once the game scene has a view.
TEST_F(Bridge, ProvideIncentiveOffTheGameSceneWaitsForIt) {
    game.show(SceneManager::TITLE);
    callNative(ACTIVITY, "provideIncentive", "()V");
    // Off the game scene the reward is only noted as pending, and the call does not change the
    // scene.
    EXPECT_TRUE(ProgressManager::getInstance()->hasPendingIncentive());
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::TITLE);

    shell_test::ShellFixture::complete(2001);
    shell_test::ShellFixture::complete(2009);
    game.show(SceneManager::GAME);
    // Runs a second of frames so that the game scene can get its view; the pending reward is
    // granted along the way, with no further call from Java.
    game.driver->advanceSeconds(1.0);
    ASSERT_NE(SceneManager::getInstance()->getTopView(), nullptr);
    EXPECT_FALSE(ProgressManager::getInstance()->hasPendingIncentive());
    EXPECT_NE(shell_test::ShellFixture::findOfType<HintViewLayer>(SceneManager::getInstance()->currentScene),
              nullptr);
}

TEST_F(Bridge, ProvideIncentiveOnTheGameSceneShowsTheHintAtOnce) {
    shell_test::ShellFixture::complete(2001);
    shell_test::ShellFixture::complete(2009);
    game.show(SceneManager::GAME);
    // The frames run before the reward arrives, so that the view is there. None run after it, so
    // the hint must have been opened within the native call itself.
    game.driver->advanceSeconds(0.5);
    ASSERT_NE(SceneManager::getInstance()->getTopView(), nullptr);
    callNative(ACTIVITY, "provideIncentive", "()V");
    EXPECT_FALSE(ProgressManager::getInstance()->hasPendingIncentive());
    EXPECT_NE(shell_test::ShellFixture::findOfType<HintViewLayer>(SceneManager::getInstance()->currentScene),
              nullptr);
    EXPECT_TRUE(game.driver->log().assertions().empty());
}

}  // namespace
