/*
 * Turns each host request into a call of a static Java method and keeps Java exceptions from
 * reaching the engine. The public methods only choose a class, a method name and a signature, then
 * go through callVoid, callBool or callString; getFrameOutHeight runs the same steps itself. The
 * order is fixed: find fills a Method with environment, class and id, the Java method runs, failed
 * clears and counts an exception, and release drops a class reference made for this call. The two
 * classes cached by the constructor are shared by the calls and freed by the destructor.
 */
#include "JniHost.h"

#include <cstdarg>
#include <utility>
#include <vector>
#include "engine/Log.h"

namespace platform {

namespace {

// UTF-8 to UTF-16; a malformed byte becomes U+FFFD.
std::vector<jchar> toUtf16(const std::string& s) {
    std::vector<jchar> out;
    // One unit per byte is the upper bound: a four-byte character gives two units and a refused
    // byte gives one, so the vector never has to grow.
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        uint32_t cp = 0xFFFD;
        size_t len = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 0x6) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c >> 4) == 0xE) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c >> 3) == 0x1E) {
            len = 4;
            cp = c & 0x07;
        } else {
            len = 0;
        }
        // The length test comes first so that the loop below cannot read past the end. The cut
        // character E6 97 claims three bytes with two left: it is refused, then 97 starts no
        // character either, so two U+FFFD come out.
        bool ok = len > 0 && i + len <= s.size();
        for (size_t k = 1; ok && k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 0x2) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        i += len;
        if (cp >= 0x10000 && cp <= 0x10FFFF) {
            // Splits the value into a surrogate pair. U+1F600 leaves 0xF600 here; its upper ten
            // bits are 0x3D and its lower ten 0x200, which gives D83D DE00.
            cp -= 0x10000;
            out.push_back(static_cast<jchar>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<jchar>(0xDC00 + (cp & 0x3FF)));
        } else if (cp < 0x10000 && !(cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(static_cast<jchar>(cp));
        } else {
            // The bytes were well formed but name a surrogate or a value above 10FFFF. The whole
            // sequence has been skipped already, so it yields one U+FFFD, not one per byte.
            out.push_back(0xFFFD);
        }
    }
    return out;
}

jclass globalClass(JNIEnv* env, const char* name) {
    jclass local = env->FindClass(name);
    if (!local) {
        env->ExceptionClear();
        return nullptr;
    }
    // A local reference ends with the native call and belongs to one thread; the global one stays
    // valid on every thread until the destructor deletes it.
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return global;
}

}  // namespace

JniHost::JniHost(JavaVM* vm, std::string activityClass, std::string adsClass)
    : _vm(vm), _activityName(std::move(activityClass)), _adsName(std::move(adsClass)) {
    if (JNIEnv* e = env()) {
        _activity = globalClass(e, _activityName.c_str());
        _ads = globalClass(e, _adsName.c_str());
    }
}

JniHost::~JniHost() {
    JNIEnv* e = env();
    if (!e) return;
    if (_activity) e->DeleteGlobalRef(_activity);
    if (_ads) e->DeleteGlobalRef(_ads);
}

JNIEnv* JniHost::env() {
    if (!_vm) return nullptr;
    void* e = nullptr;
    jint r = _vm->GetEnv(&e, JNI_VERSION_1_6);
    if (r == JNI_EDETACHED) {
        if (_vm->AttachCurrentThread(&e, nullptr) != JNI_OK) return nullptr;
    } else if (r != JNI_OK) {
        return nullptr;
    }
    return static_cast<JNIEnv*>(e);
}

jstring JniHost::newString(JNIEnv* env, const std::string& utf8) {
    std::vector<jchar> chars = toUtf16(utf8);
    return env->NewString(chars.data(), static_cast<jsize>(chars.size()));
}

bool JniHost::failed(JNIEnv* e, const char* name) {
    if (!e->ExceptionCheck()) return false;
    engine::log("JniHost: %s threw; the call counts as failed", name);
    e->ExceptionDescribe();  // prints and clears
    e->ExceptionClear();
    ++_failed;
    return true;
}

bool JniHost::find(Target target, const char* name, const char* signature, Method& m) {
    m = Method();
    m.env = env();
    if (!m.env) {
        ++_failed;
        return false;
    }
    // Both branches are members, so the choice is a reference and not a temporary; the pointer
    // stays valid for the log lines below.
    const char* cls = (target == Target::ACTIVITY ? _activityName : _adsName).c_str();
    jclass cached = target == Target::ACTIVITY ? _activity : _ads;
    if (cached) {
        m.cls = cached;
    } else {
        m.cls = m.env->FindClass(cls);
        // Marks the reference as owned by this call. A cached class keeps false, because release
        // must not delete a reference that later calls use.
        m.local = true;
        if (!m.cls) {
            m.env->ExceptionClear();
            engine::log("JniHost: no class %s", cls);
            ++_failed;
            return false;
        }
    }
    m.id = m.env->GetStaticMethodID(m.cls, name, signature);
    if (!m.id) {
        // The failed lookup leaves an exception pending, and it has to go before other JNI calls
        // are made.
        m.env->ExceptionClear();
        engine::log("JniHost: no method %s.%s %s", cls, name, signature);
        release(m);
        ++_failed;
        return false;
    }
    return true;
}

void JniHost::release(Method& m) {
    if (m.local && m.cls) m.env->DeleteLocalRef(m.cls);
    m.cls = nullptr;
}

void JniHost::callVoid(Target target, const char* name, const char* sig, ...) {
    Method m;
    if (!find(target, name, sig, m)) return;
    va_list args;
    va_start(args, sig);
    m.env->CallStaticVoidMethodV(m.cls, m.id, args);
    va_end(args);
    failed(m.env, name);
    release(m);
}

bool JniHost::callBool(Target target, const char* name) {
    Method m;
    if (!find(target, name, "()Z", m)) return false;
    jboolean r = m.env->CallStaticBooleanMethod(m.cls, m.id);
    // The result of a call that threw means nothing, so r counts only when no exception was found.
    // False therefore covers both a Java false and a failed call.
    bool ok = !failed(m.env, name);
    release(m);
    return ok && r == JNI_TRUE;
}

template <typename... Rest>
void JniHost::callString(Target target, const char* name, const char* sig, const std::string& text,
                         Rest... rest) {
    Method m;
    if (!find(target, name, sig, m)) return;
    jstring s = newString(m.env, text);
    if (!s) {
        // A string that could not be made leaves its own exception; failed clears and counts it,
        // and the Java method is not run.
        failed(m.env, name);
        release(m);
        return;
    }
    m.env->CallStaticVoidMethod(m.cls, m.id, s, rest...);
    failed(m.env, name);
    m.env->DeleteLocalRef(s);
    release(m);
}

void JniHost::jumpUrl(const std::string& url) {
    callString(Target::ACTIVITY, "jumpUrl", "(Ljava/lang/String;)V", url);
}

void JniHost::push(const std::string& text, int delay, int id) {
    callString(Target::ACTIVITY, "push", "(Ljava/lang/String;II)V", text, static_cast<jint>(delay),
               static_cast<jint>(id));
}

void JniHost::deletePush(int id) { callVoid(Target::ACTIVITY, "deletePush", "(I)V", static_cast<jint>(id)); }

float JniHost::getFrameOutHeight() {
    Method m;
    if (!find(Target::ACTIVITY, "getFrameOutHeight", "()F", m)) return 0;
    jfloat h = m.env->CallStaticFloatMethod(m.cls, m.id);
    bool ok = !failed(m.env, "getFrameOutHeight");
    release(m);
    return ok ? h : 0;
}

// Floats travel through varargs as doubles, as the JNI V calls expect.
void JniHost::vibration(float seconds) {
    callVoid(Target::ACTIVITY, "vibration", "(F)V", static_cast<double>(seconds));
}
void JniHost::createView(float seconds) {
    callVoid(Target::ACTIVITY, "createView", "(F)V", static_cast<double>(seconds));
}
void JniHost::showReviewAlart() { callVoid(Target::ACTIVITY, "showReviewAlart", "()V"); }
void JniHost::openTweetDialog(const std::string& message) {
    callString(Target::ACTIVITY, "openTweetDialog", "(Ljava/lang/String;)V", message);
}
void JniHost::setupMovie() { callVoid(Target::ACTIVITY, "setupMovie", "()V"); }
void JniHost::otherApp() { callVoid(Target::ACTIVITY, "otherApp", "()V"); }
void JniHost::createBanner() { callVoid(Target::ACTIVITY, "createBanner", "()V"); }
void JniHost::setMultipleTouchEnabled(bool enabled) {
    // A jboolean is promoted to int when it passes through varargs, so the cast states the type
    // that really travels.
    callVoid(Target::ACTIVITY, "setMultipleTouchEnabled", "(Z)V", static_cast<int>(enabled ? JNI_TRUE : JNI_FALSE));
}
void JniHost::hideFooterBanner() { callVoid(Target::ADS, "hideFooterBanner", "()V"); }
void JniHost::hideHeaderBanner() { callVoid(Target::ADS, "hideHeaderBanner", "()V"); }
void JniHost::showRewardedVideoAd() { callVoid(Target::ADS, "showRewardedVideoAd", "()V"); }
bool JniHost::isLoadedRewardedVideoAd() { return callBool(Target::ADS, "isLoadedRewardedVideoAd"); }
bool JniHost::isFinishRewardedVideoAd() { return callBool(Target::ADS, "isFinishRewardedVideoAd"); }
void JniHost::setRewardedVideoAdFlg(bool finished) {
    callVoid(Target::ADS, "setRewardedVideoAdFlg", "(Z)V", static_cast<int>(finished ? JNI_TRUE : JNI_FALSE));
}
bool JniHost::isTablet() { return callBool(Target::ADS, "isTablet"); }
void JniHost::showMovie() { callVoid(Target::ADS, "showMovie", "()V"); }
bool JniHost::canShow() { return callBool(Target::ADS, "canShow"); }
void JniHost::showPanelView(int index) { callVoid(Target::ADS, "showPanelView", "(I)V", static_cast<jint>(index)); }
void JniHost::hidePanelView(int index) { callVoid(Target::ADS, "hidePanelView", "(I)V", static_cast<jint>(index)); }
void JniHost::showIntersAd() { callVoid(Target::ADS, "showIntersAd", "()V"); }
bool JniHost::usePersonalizedAds() { return callBool(Target::ADS, "usePersonalizedAds"); }

}  // namespace platform
