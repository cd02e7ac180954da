#include "JniHost.h"

#include <cstdarg>
#include <cstring>
#include <vector>
#include "engine/Log.h"

namespace platform {

namespace {

// UTF-8 to UTF-16; a malformed byte becomes U+FFFD.
std::vector<jchar> toUtf16(const std::string& s) {
    std::vector<jchar> out;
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
            cp -= 0x10000;
            out.push_back(static_cast<jchar>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<jchar>(0xDC00 + (cp & 0x3FF)));
        } else if (cp < 0x10000 && !(cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(static_cast<jchar>(cp));
        } else {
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
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return global;
}

}  // namespace

JniHost::JniHost(JavaVM* vm) : _vm(vm) {
    if (JNIEnv* e = env()) {
        _activity = globalClass(e, ACTIVITY_CLASS);
        _ads = globalClass(e, ADS_CLASS);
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

bool JniHost::find(const char* cls, const char* name, const char* signature, Method& m) {
    m = Method();
    m.env = env();
    if (!m.env) {
        ++_failed;
        return false;
    }
    jclass cached = std::strcmp(cls, ACTIVITY_CLASS) == 0 ? _activity : _ads;
    if (cached) {
        m.cls = cached;
    } else {
        m.cls = m.env->FindClass(cls);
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

void JniHost::callVoid(const char* cls, const char* name, const char* sig, ...) {
    Method m;
    if (!find(cls, name, sig, m)) return;
    va_list args;
    va_start(args, sig);
    m.env->CallStaticVoidMethodV(m.cls, m.id, args);
    va_end(args);
    failed(m.env, name);
    release(m);
}

bool JniHost::callBool(const char* cls, const char* name) {
    Method m;
    if (!find(cls, name, "()Z", m)) return false;
    jboolean r = m.env->CallStaticBooleanMethod(m.cls, m.id);
    bool ok = !failed(m.env, name);
    release(m);
    return ok && r == JNI_TRUE;
}

void JniHost::callString(const char* cls, const char* name, const std::string& text) {
    Method m;
    if (!find(cls, name, "(Ljava/lang/String;)V", m)) return;
    jstring s = newString(m.env, text);
    if (!s) {
        failed(m.env, name);
        release(m);
        return;
    }
    m.env->CallStaticVoidMethod(m.cls, m.id, s);
    failed(m.env, name);
    m.env->DeleteLocalRef(s);
    release(m);
}

void JniHost::jumpUrl(const std::string& url) { callString(ACTIVITY_CLASS, "jumpUrl", url); }

void JniHost::push(const std::string& text, int delay, int id) {
    Method m;
    if (!find(ACTIVITY_CLASS, "push", "(Ljava/lang/String;II)V", m)) return;
    jstring s = newString(m.env, text);
    if (!s) {
        failed(m.env, "push");
        release(m);
        return;
    }
    m.env->CallStaticVoidMethod(m.cls, m.id, s, static_cast<jint>(delay), static_cast<jint>(id));
    failed(m.env, "push");
    m.env->DeleteLocalRef(s);
    release(m);
}

void JniHost::deletePush(int id) { callVoid(ACTIVITY_CLASS, "deletePush", "(I)V", static_cast<jint>(id)); }

float JniHost::getFrameOutHeight() {
    Method m;
    if (!find(ACTIVITY_CLASS, "getFrameOutHeight", "()F", m)) return 0;
    jfloat h = m.env->CallStaticFloatMethod(m.cls, m.id);
    bool ok = !failed(m.env, "getFrameOutHeight");
    release(m);
    return ok ? h : 0;
}

// Floats travel through varargs as doubles, as the JNI V calls expect.
void JniHost::vibration(float seconds) {
    callVoid(ACTIVITY_CLASS, "vibration", "(F)V", static_cast<double>(seconds));
}
void JniHost::createView(float seconds) {
    callVoid(ACTIVITY_CLASS, "createView", "(F)V", static_cast<double>(seconds));
}
void JniHost::showReviewAlart() { callVoid(ACTIVITY_CLASS, "showReviewAlart", "()V"); }
void JniHost::openTweetDialog(const std::string& message) {
    callString(ACTIVITY_CLASS, "openTweetDialog", message);
}
void JniHost::setupMovie() { callVoid(ACTIVITY_CLASS, "setupMovie", "()V"); }
void JniHost::otherApp() { callVoid(ACTIVITY_CLASS, "otherApp", "()V"); }
void JniHost::createBanner() { callVoid(ACTIVITY_CLASS, "createBanner", "()V"); }
void JniHost::setMultipleTouchEnabled(bool enabled) {
    callVoid(ACTIVITY_CLASS, "setMultipleTouchEnabled", "(Z)V", static_cast<int>(enabled ? JNI_TRUE : JNI_FALSE));
}
void JniHost::hideFooterBanner() { callVoid(ADS_CLASS, "hideFooterBanner", "()V"); }
void JniHost::hideHeaderBanner() { callVoid(ADS_CLASS, "hideHeaderBanner", "()V"); }
void JniHost::showRewardedVideoAd() { callVoid(ADS_CLASS, "showRewardedVideoAd", "()V"); }
bool JniHost::isLoadedRewardedVideoAd() { return callBool(ADS_CLASS, "isLoadedRewardedVideoAd"); }
bool JniHost::isFinishRewardedVideoAd() { return callBool(ADS_CLASS, "isFinishRewardedVideoAd"); }
void JniHost::setRewardedVideoAdFlg(bool finished) {
    callVoid(ADS_CLASS, "setRewardedVideoAdFlg", "(Z)V", static_cast<int>(finished ? JNI_TRUE : JNI_FALSE));
}
bool JniHost::isTablet() { return callBool(ADS_CLASS, "isTablet"); }
void JniHost::showMovie() { callVoid(ADS_CLASS, "showMovie", "()V"); }
bool JniHost::canShow() { return callBool(ADS_CLASS, "canShow"); }
void JniHost::showPanelView(int index) { callVoid(ADS_CLASS, "showPanelView", "(I)V", static_cast<jint>(index)); }
void JniHost::hidePanelView(int index) { callVoid(ADS_CLASS, "hidePanelView", "(I)V", static_cast<jint>(index)); }
void JniHost::showIntersAd() { callVoid(ADS_CLASS, "showIntersAd", "()V"); }
bool JniHost::usePersonalizedAds() { return callBool(ADS_CLASS, "usePersonalizedAds"); }

}  // namespace platform
