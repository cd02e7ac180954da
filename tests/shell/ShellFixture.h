#pragma once
// A headless game for the shell's tests: a driver with a fresh data folder, fresh services, the
// game's search paths over the build's resources, and a recording host.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include "Common/Constants.h"
#include "Common/CsvManager.h"
#include "Common/DataManager.h"
#include "Driver.h"
#include "Manager/AdManager.h"
#include "Manager/Animator.h"
#include "Manager/GameManager.h"
#include "Manager/GameServices.h"
#include "Manager/ItemManager.h"
#include "Manager/MemoManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SentenceManager.h"
#include "Manager/SoundManager.h"
#include "Manager/TextureManager.h"
#include "Manager/TimeManager.h"
#include "Screen/Scene.h"
#include "Shell/NativeLauncher.h"
#include "Shell/RecordingHost.h"
#include "engine/Device.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Scene.h"

namespace shell_test {

inline engine::testing::Driver::Options options(const std::string& language) {
    engine::testing::Driver::Options o;
    o.language = language;
    return o;
}

/// The driver comes first so that it resets the engine before the services are made.
struct ShellFixture {
    std::unique_ptr<engine::testing::Driver> driver;
    platform::RecordingHost* host = nullptr;

    explicit ShellFixture(const std::string& language = "en") { start(language); }
    ~ShellFixture() { stop(); }

    void start(const std::string& language) {
        driver = std::make_unique<engine::testing::Driver>(options(language));
        resetGameServices();
        for (const std::string& path : Constants::SearchPath::LIST)
            engine::Files::getInstance().addSearchPath(path);
        // Short sound files, so that music really plays (and can pause) in these tests.
        engine::Files::getInstance().addSearchPath(std::string(VV_FIXTURE_DIR) + "/manager/sound");
        auto recording = std::make_unique<platform::RecordingHost>();
        host = recording.get();
        NativeLauncher::setHost(std::move(recording));
    }
    void stop() {
        resetGameServices();
        driver.reset();
        engine::Device::setLanguageOverride("");
    }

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
    static void complete(int condition) {
        ProgressManager::getInstance()->getCondition(condition)->complate();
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
