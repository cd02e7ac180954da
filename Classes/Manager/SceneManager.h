#pragma once
// Builds every screen and switches between them: fades through a colour, the iris change, and an
// in-scene dip to black that runs a callback while the screen is dark.
//
// currentScene and sceneType always describe the screen built last, which may not be running yet
// while a fade brings it in. Code that needs the game scene asks getGameScene(), which tests the
// type (null for any other screen).
#include <functional>
#include "engine/Node.h"
#include "engine/Types.h"

namespace engine {
class PhysicsContact;
class Scene;
}  // namespace engine
namespace Tessel { class Scene; }
class GameScene;
class ObjectLayer;

class SceneManager : public engine::Node {
public:
    enum SceneType { TITLE = 0, GAME = 1, CLEAR = 2, CREDIT = 3, SPLASH = 4 };

    static SceneManager* getInstance();
    /// Tests: forgets the current screen and the physics settings.
    static void resetInstance();
    ~SceneManager() override;

    /// Builds a new screen of the type inside a new engine scene with a physics world, whose
    /// contact listener calls onContactBegin and onContactPostSolve, and returns that scene (not
    /// shown). Any other type is an assertion and null, and nothing changes.
    engine::Scene* scene(SceneType type);
    SceneType getSceneType() const { return sceneType; }

    /// Fades through white: 0.2 s into the splash screen, 2 s into any other.
    void sceneWithFade(SceneType type);
    void sceneWithFade(SceneType type, float seconds);
    void sceneWithFade(SceneType type, const engine::Color3B& color);
    void sceneWithFade(SceneType type, float seconds, const engine::Color3B& color);
    /// The iris closes over the current screen for t, the new screen replaces it after t + 1 s and
    /// the iris opens over it for t.
    void sceneWithClipping(SceneType type, float seconds);

    /// The dip to black: black from t to 2t, the callback at 1.5t, gone at 3t; input is swallowed
    /// meanwhile and the game buttons are hidden for 3t unless they already were.
    void fade();
    void fade(const std::function<void()>& callback);
    void fade(const std::function<void()>& callback, float seconds);

    /// Gravity and speed of the physics world of the screen built last (physicsScene); a later
    /// screen starts with the world's defaults.
    void setGravity(const engine::Vec2& gravity, float speed);
    /// A contact that began in the world of physicsScene: handed to the mini-game view when it is
    /// the game scene's top view. Always true (the contact goes on). Contacts of a scene that is
    /// no longer physicsScene (the old one during a fade) reach nothing.
    bool onContactBegin(engine::PhysicsContact& contact);
    void onContactPostSolve(engine::PhysicsContact& contact) { (void)contact; }

    /// The current screen as the game scene, or null when it is another screen.
    GameScene* getGameScene() const;
    /// The game scene's top view, or null (no game scene, or an empty stack).
    ObjectLayer* getTopView() const;

    /// The engine scene of the screen built last (retained), and its screen layer.
    engine::Scene* physicsScene = nullptr;
    Tessel::Scene* currentScene = nullptr;

private:
    SceneManager() = default;
    void replaceWithFade(engine::Scene* next, float seconds, const engine::Color3B& color);
    SceneType sceneType = TITLE;
};
