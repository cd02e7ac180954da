/*
 * Finds or makes the memo overlay of the current screen. The singleton is itself a layer and is
 * kept only if its init succeeds.
 */
#include "Manager/MemoManager.h"

#include "Manager/SceneManager.h"
#include "Overlay/MemoLayer.h"
#include "Screen/Scene.h"

namespace {
MemoManager* g_memoManager = nullptr;
}

MemoManager* MemoManager::getInstance() {
    if (!g_memoManager) {
        g_memoManager = new MemoManager();
        if (!g_memoManager->init(engine::Color4B(0, 0, 0, 0))) {
            // A failed init leaves no half-made object: the caller gets null, and the next call
            // tries again.
            delete g_memoManager;
            g_memoManager = nullptr;
            return nullptr;
        }
    }
    return g_memoManager;
}

void MemoManager::resetInstance() {
    if (!g_memoManager) return;
    g_memoManager->cleanup();
    g_memoManager->release();
    g_memoManager = nullptr;
}

void MemoManager::show() {
    engine::Node* screen = SceneManager::getInstance()->currentScene;
    // Looked up on every call, since the overlay belongs to its screen and a pointer from an
    // earlier call may outlive it. A child of that name but another type counts as none.
    memoLayer = screen ? dynamic_cast<MemoLayer*>(screen->getChildByName("MemoLayer")) : nullptr;
    if (!enabled || !screen) return;
    if (memoLayer) {
        memoLayer->show();
        return;
    }
    memoLayer = MemoLayer::create();
    if (memoLayer) screen->addChild(memoLayer, 200);
}
