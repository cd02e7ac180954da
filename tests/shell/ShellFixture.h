#pragma once
// A headless game for the shell's tests: the shipped game in a fresh data folder, with short
// sound files.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include "../ShippedGame.h"
#include "Common/CsvManager.h"
#include "Common/DataManager.h"
#include "Driver.h"
#include "Manager/AdManager.h"
#include "Manager/Animator.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/MemoManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SentenceManager.h"
#include "Manager/SoundManager.h"
#include "Manager/TextureManager.h"
#include "Manager/TimeManager.h"
#include "Screen/Scene.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Scene.h"

namespace shell_test {

inline engine::testing::Driver::Options options(const std::string& language) {
    engine::testing::Driver::Options o;
    o.language = language;
    return o;
}

/// The shipped game (see ShippedGame) with short sound files after its search paths, so that
/// music really plays (and can pause) in these tests.
struct ShellFixture : test_support::ShippedGame {
    explicit ShellFixture(const std::string& language = "en") { start(language); }
    ~ShellFixture() { stop(); }

    void start(const std::string& language) {
        startGame(options(language));
        engine::Files::getInstance().addSearchPath(std::string(VV_FIXTURE_DIR) + "/manager/sound");
    }
    void stop() { stopGame(); }

    /// Builds the screen of the type and runs it at once.
    Tessel::Scene* show(SceneManager::SceneType type) {
        engine::Scene* scene = SceneManager::getInstance()->scene(type);
        driver->runScene(scene);
        return SceneManager::getInstance()->currentScene;
    }
    template <typename T>
    T* showAs(SceneManager::SceneType type) {
        return dynamic_cast<T*>(show(type));
    }
    /// The children of the node (and below) of the type.
    template <typename T>
    static T* findOfType(engine::Node* root) {
        if (!root) return nullptr;
        for (engine::Node* child : root->getChildren()) {
            if (auto* t = dynamic_cast<T*>(child)) return t;
            if (auto* t = findOfType<T>(child)) return t;
        }
        return nullptr;
    }
};

}  // namespace shell_test
