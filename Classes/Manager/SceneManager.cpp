/*
 * Builds each screen as a layer inside a fresh physics scene and hands that scene to the engine's
 * director, with a fade or an iris change. The switching methods go through scene(), which records
 * the new scene, its type and its layer before the director shows it. So currentScene can already
 * be the incoming screen while the old one is still visible, and the contact and view lookups
 * below follow the incoming one. When scene() gives null, those records are untouched and the
 * running screen stays.
 */
#include "Manager/SceneManager.h"

#include "Common/Constants.h"
#include "Manager/Animator.h"
#include "Manager/GameManager.h"
#include "Manager/MiniGameFrame.h"
#include "Screen/BaseLayer.h"
#include "Screen/GameScene.h"
#include "Screen/ObjectLayer.h"
#include "Screen/SceneLoader.h"
#include "Shell/ClearScene.h"
#include "Shell/CreditScene.h"
#include "Shell/SplashScene.h"
#include "Shell/TitleScene.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Scene.h"

namespace {
SceneManager* g_sceneManager = nullptr;
}

SceneManager* SceneManager::getInstance() {
    if (!g_sceneManager) g_sceneManager = new SceneManager();
    return g_sceneManager;
}

// Deleting null is harmless, so a reset before the first getInstance() does nothing. Callers must
// not keep the old pointer across a reset.
void SceneManager::resetInstance() {
    delete g_sceneManager;
    g_sceneManager = nullptr;
}

// Gives back the retain taken in scene() for the screen built last; earlier ones were released as
// they were replaced.
SceneManager::~SceneManager() {
    if (physicsScene) physicsScene->release();
}

namespace {

// The scene file that the screen of the type is built from.
const char* screenFile(SceneManager::SceneType type) {
    switch (type) {
        case SceneManager::TITLE: return Constants::TitleScene::NAME.c_str();
        case SceneManager::GAME: return GameScene::SCENE_FILE.c_str();
        case SceneManager::CLEAR: return Constants::ClearScene::NAME.c_str();
        case SceneManager::CREDIT: return Constants::CreditScene::NAME.c_str();
        case SceneManager::SPLASH: return Constants::SplashScene::NAME.c_str();
        default: return nullptr;
    }
}

}  // namespace

// Works in two stages: everything that can fail comes first and returns null with the members
// unchanged, then the new scene is recorded and wired up. Keep new failure checks above the
// retain, or a failed build would leave the manager describing a screen nobody shows.
engine::Scene* SceneManager::scene(SceneType type) {
    engine::Scene* next = engine::Scene::createWithPhysics();
    if (!next) return nullptr;
    // A screen that needs a damaged shipped file is not shown: its scene file is checked before the
    // screen is made (making it changes the game's state), the pictures it loads as it is made.
    const unsigned long damage = engine::Files::getInstance().getDamageCount();
    if (const char* file = screenFile(type); file && SceneLoader::isDamaged(file)) {
        engine::log("SceneManager: the screen of type %d is not shown: a shipped file it needs is damaged (the "
                    "installation needs repair)",
                    static_cast<int>(type));
        return nullptr;
    }
    Tessel::Scene* layer = nullptr;
    switch (type) {
        case TITLE: layer = TitleScene::create(); break;
        case GAME: layer = GameScene::create(); break;
        case CLEAR: layer = ClearScene::create(); break;
        case CREDIT: layer = CreditScene::create(); break;
        case SPLASH: layer = SplashScene::create(); break;
        default:
            ENGINE_ASSERT(false, "error::未定義のシーンです。");
            return nullptr;
    }
    if (!layer) {
        engine::log("SceneManager: the screen of type %d could not be made", static_cast<int>(type));
        return nullptr;
    }
    // Compares with the count taken before the layer was created, so damage noticed while the
    // layer loaded its pictures also rejects the screen. The layer has no parent yet and is simply
    // not attached.
    if (engine::Files::getInstance().getDamageCount() != damage) {
        engine::log("SceneManager: the screen of type %d is not shown: a shipped file it needs is damaged (the "
                    "installation needs repair)",
                    static_cast<int>(type));
        return nullptr;
    }
    // Held here too, so currentScene stays valid even for a screen that is built and not shown.
    next->retain();
    if (physicsScene) physicsScene->release();
    physicsScene = next;
    next->addChild(layer);
    sceneType = type;
    currentScene = layer;
    // The handlers find the live service: the scene may outlive a reset of it in tests.
    engine::PhysicsContactListener* contacts = engine::PhysicsContactListener::create();
    // The captured scene pointer is used for comparison and never dereferenced, so the handler
    // holds no reference to the scene. Contacts of a scene that has been replaced return true
    // without reaching a view.
    contacts->onContactBegin = [next](engine::PhysicsContact& contact) {
        SceneManager* self = SceneManager::getInstance();
        if (self->physicsScene != next) return true;
        return self->onContactBegin(contact);
    };
    contacts->onContactPostSolve = [](engine::PhysicsContact& contact) {
        SceneManager::getInstance()->onContactPostSolve(contact);
    };
    next->getPhysicsWorld()->addContactListener(contacts);
    return physicsScene;
}

// The first screen of the run has nothing to fade from, so it starts directly and the seconds and
// colour are ignored.
void SceneManager::replaceWithFade(engine::Scene* next, float seconds, const engine::Color3B& color) {
    if (!next) return;
    engine::Director& director = engine::Director::getInstance();
    if (!director.getRunningScene())
        director.runWithScene(next);
    else
        director.replaceSceneWithFade(next, seconds, color);
}

void SceneManager::sceneWithFade(SceneType type) {
    sceneWithFade(type, type == SPLASH ? 0.2f : 2.0f, engine::Color3B::WHITE);
}

void SceneManager::sceneWithFade(SceneType type, float seconds) {
    sceneWithFade(type, seconds, engine::Color3B::WHITE);
}

void SceneManager::sceneWithFade(SceneType type, const engine::Color3B& color) {
    sceneWithFade(type, 2.0f, color);
}

// The screen is built here, before the fade begins, so code that runs right after this call
// already sees the new currentScene.
void SceneManager::sceneWithFade(SceneType type, float seconds, const engine::Color3B& color) {
    replaceWithFade(scene(type), seconds, color);
}

// Unlike the fades, this builds the new screen late, inside the delayed callback, so currentScene
// remains the old screen while the iris closes. With seconds = 1 the change comes after 2 s. The
// delay runs as an action of the old screen and therefore depends on that screen still running.
void SceneManager::sceneWithClipping(SceneType type, float seconds) {
    Tessel::Scene* old = currentScene;
    if (!old) return;
    Animator::getInstance()->clipping(false, true, seconds, old);
    old->runAction(engine::Sequence::create(
        {engine::DelayTime::create(seconds + 1), engine::CallFunc::create([type, seconds] {
             SceneManager* self = SceneManager::getInstance();
             engine::Scene* next = self->scene(type);
             if (!next) return;
             engine::Director::getInstance().replaceScene(next);
             // Read after scene(type) has succeeded, so currentScene is the new layer here and the
             // iris opens over it rather than over the old screen.
             Animator::getInstance()->clipping(true, false, seconds, self->currentScene);
         })}));
}

void SceneManager::fade() {
    fade([] {});
}

void SceneManager::fade(const std::function<void()>& callback) { fade(callback, 1.0f); }

// Two sequences run side by side: one on the black layer for the picture, one on the screen for
// the callback. With t = 2 the layer darkens until 2 s, stays black until 4 s and is removed at 6
// s, while the callback runs at 3 s, midway through the dark part. Changing one sequence's times
// means changing the other's.
void SceneManager::fade(const std::function<void()>& callback, float t) {
    Tessel::Scene* screen = currentScene;
    if (!screen) {
        engine::log("SceneManager::fade: no screen");
        return;
    }
    BaseLayer* black = BaseLayer::create(engine::Color4B(0, 0, 0, 255));
    // Starts transparent so that the fade-in begins from the visible screen.
    black->setOpacity(0);
    black->setContentSize(engine::Size(2000, 2000));
    black->setPositionX(-500);
    black->setGlobalZOrder(1000);
    GameManager* gm = GameManager::getInstance();
    if (!gm->isButtonsHidden()) gm->hiddenButtons(3 * t);
    black->runAction(engine::Sequence::create(
        {engine::EaseInOut::create(engine::FadeIn::create(t), 2), engine::DelayTime::create(t),
         engine::EaseInOut::create(engine::FadeOut::create(t), 2), engine::RemoveSelf::create()}));
    screen->addChild(black);
    std::function<void()> cb = callback;
    screen->runAction(engine::Sequence::create(
        {engine::DelayTime::create(1.5f * t), engine::CallFunc::create([cb] {
             if (cb) cb();
         })}));
}

// Acts on the scene built last, so call it after scene() or one of the fades; called before, it
// would change the world of the outgoing screen.
void SceneManager::setGravity(const engine::Vec2& g, float speed) {
    engine::PhysicsWorld* world = physicsScene ? physicsScene->getPhysicsWorld() : nullptr;
    if (!world) {
        engine::log("SceneManager::setGravity: no physics world");
        return;
    }
    world->setGravity(g);
    world->setSpeed(speed);
}

bool SceneManager::onContactBegin(engine::PhysicsContact& contact) {
    // The cast gives null both for a missing top view and for a view that is not a mini-game, so
    // neither needs its own test.
    if (auto* game = dynamic_cast<MiniGameFrame*>(getTopView())) game->onContactBegin(contact);
    return true;
}

GameScene* SceneManager::getGameScene() const { return dynamic_cast<GameScene*>(currentScene); }

ObjectLayer* SceneManager::getTopView() const {
    GameScene* game = getGameScene();
    if (!game) return nullptr;
    engine::Vector<ObjectLayer*> views = game->getObjectLayers();
    // The last element of the list counts as the top view.
    return views.empty() ? nullptr : views.back();
}
