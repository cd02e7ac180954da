#pragma once
// The native methods of the Java activity (org.viradivizi.game.AppActivity) and of the Java
// advertising bridge (org.viradivizi.game.AdManager), exported under their JNI names. Each one
// hands its event to NativeBridge on the calling thread, which must be the engine's thread.
#include <jni.h>

extern "C" {
JNIEXPORT void JNICALL Java_org_viradivizi_game_AppActivity_executeCpp(JNIEnv* env, jclass, jstring text);
JNIEXPORT void JNICALL Java_org_viradivizi_game_AppActivity_provideIncentive(JNIEnv* env, jclass);
JNIEXPORT void JNICALL Java_org_viradivizi_game_AppActivity_showFrameLayer(JNIEnv* env, jclass);
JNIEXPORT void JNICALL Java_org_viradivizi_game_AppActivity_showAlert(JNIEnv* env, jclass, jstring text);
JNIEXPORT jboolean JNICALL Java_org_viradivizi_game_AppActivity_isJapan(JNIEnv* env, jclass);
JNIEXPORT void JNICALL Java_org_viradivizi_game_AdManager_finishPersonalized(JNIEnv* env, jclass);
/// Run by the JVM when it loads the library: installs the JNI host as NativeLauncher's host (the
/// classes are looked up here, on the loading thread, whose class loader sees them).
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);
}

namespace platform {
/// Binds the six native methods to both classes explicitly (for a library that the JVM did not
/// load itself, such as a program that creates its own JVM). False when a class is missing or
/// the binding fails (the exception is cleared).
bool registerNatives(JNIEnv* env);
}  // namespace platform
