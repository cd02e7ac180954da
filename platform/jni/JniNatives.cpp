/*
 * Carries events from Java into the engine and installs the host for the opposite direction. Each
 * exported function forwards to one NativeBridge function, with texts first copied out of the JVM
 * by copyString. The JVM finds the functions by their exported names, or registerNatives binds the
 * same functions through tables of name, signature and address.
 */
#include "JniNatives.h"

#include <iterator>
#include <memory>
#include <string>
#include "JniHost.h"
#include "Shell/NativeBridge.h"
#include "Shell/NativeLauncher.h"
#include "engine/Log.h"

namespace {

// The modified-UTF-8 characters of the string, copied; false for a null string.
bool copyString(JNIEnv* env, jstring text, std::string& out) {
    if (!text) return false;
    const char* chars = env->GetStringUTFChars(text, nullptr);
    // A null result means the characters could not be had and an exception is pending. It is
    // cleared, and the caller sees the same false as for a null string.
    if (!chars) {
        env->ExceptionClear();
        return false;
    }
    out = chars;
    env->ReleaseStringUTFChars(text, chars);
    return true;
}

// Hands the event a copy of the string's characters, or null for a null string.
void passText(JNIEnv* env, jstring text, void (*event)(const char*)) {
    // The copy lives only until event returns, so the receiver must not keep the pointer.
    std::string copy;
    event(copyString(env, text, copy) ? copy.c_str() : nullptr);
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_org_viradivizi_game_AppActivity_executeCpp(JNIEnv* env, jclass, jstring text) {
    passText(env, text, &NativeBridge::executeCpp);
}

JNIEXPORT void JNICALL Java_org_viradivizi_game_AppActivity_provideIncentive(JNIEnv*, jclass) {
    NativeBridge::provideIncentive();
}

JNIEXPORT void JNICALL Java_org_viradivizi_game_AppActivity_showFrameLayer(JNIEnv*, jclass) {
    NativeBridge::showFrameLayer();
}

JNIEXPORT void JNICALL Java_org_viradivizi_game_AppActivity_showAlert(JNIEnv* env, jclass, jstring text) {
    passText(env, text, &NativeBridge::showAlert);
}

JNIEXPORT jboolean JNICALL Java_org_viradivizi_game_AppActivity_isJapan(JNIEnv*, jclass) {
    return NativeBridge::isJapan() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_org_viradivizi_game_AdManager_finishPersonalized(JNIEnv*, jclass) {
    NativeBridge::finishPersonalized();
}

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    NativeLauncher::setHost(std::make_unique<platform::JniHost>(vm));
    // Tells the JVM which JNI version the library needs; the host's env asks for the same one.
    return JNI_VERSION_1_6;
}

}  // extern "C"

namespace platform {

bool registerNatives(JNIEnv* env) {
    // Name and signature must match the Java declarations exactly, since a single wrong entry
    // makes the binding of that class fail.
    static const JNINativeMethod activity[] = {
        {const_cast<char*>("executeCpp"), const_cast<char*>("(Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&Java_org_viradivizi_game_AppActivity_executeCpp)},
        {const_cast<char*>("provideIncentive"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(&Java_org_viradivizi_game_AppActivity_provideIncentive)},
        {const_cast<char*>("showFrameLayer"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(&Java_org_viradivizi_game_AppActivity_showFrameLayer)},
        {const_cast<char*>("showAlert"), const_cast<char*>("(Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&Java_org_viradivizi_game_AppActivity_showAlert)},
        {const_cast<char*>("isJapan"), const_cast<char*>("()Z"),
         reinterpret_cast<void*>(&Java_org_viradivizi_game_AppActivity_isJapan)},
    };
    static const JNINativeMethod ads[] = {
        {const_cast<char*>("finishPersonalized"), const_cast<char*>("()V"),
         reinterpret_cast<void*>(&Java_org_viradivizi_game_AdManager_finishPersonalized)},
    };
    // Taken as a generic reference so that the array keeps its length: std::size gives 5 for the
    // activity and 1 for the ads table.
    auto bind = [env](const char* name, const auto& methods) {
        const jint count = static_cast<jint>(std::size(methods));
        jclass cls = env->FindClass(name);
        if (!cls) {
            env->ExceptionClear();
            engine::log("registerNatives: no class %s", name);
            return false;
        }
        bool ok = env->RegisterNatives(cls, methods, count) == JNI_OK;
        if (!ok) {
            env->ExceptionClear();
            engine::log("registerNatives: binding %s failed", name);
        }
        env->DeleteLocalRef(cls);
        return ok;
    };
    // Both results are stored before they are combined. Writing the calls straight into the &&
    // would skip the second class whenever the first one failed.
    bool a = bind(JniHost::ACTIVITY_CLASS, activity);
    bool b = bind(JniHost::ADS_CLASS, ads);
    return a && b;
}

}  // namespace platform
