#include "Shell/GameApplication.h"

#include "Common/Constants.h"
#include "Common/CsvManager.h"
#include "Common/MessageConstants.h"
#include "Manager/Hint.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/Story.h"
#include "Manager/TextureManager.h"
#include "Screen/GameScene.h"
#include "Shell/NativeLauncher.h"
#include "engine/Audio.h"
#include "engine/Device.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SaveWriter.h"
#include "engine/Scene.h"

GameApplication* GameApplication::instance = nullptr;

namespace {
GameApplication::GLContextAttrs& contextAttrs() {
    static GameApplication::GLContextAttrs attrs;
    return attrs;
}
}  // namespace

GameApplication::GameApplication() { instance = this; }

GameApplication* GameApplication::getInstance() { return instance; }

void GameApplication::initGLContextAttrs() { contextAttrs() = GLContextAttrs(); }

const GameApplication::GLContextAttrs& GameApplication::getGLContextAttrs() { return contextAttrs(); }

bool GameApplication::applicationDidFinishLaunching() {
    engine::Director& director = engine::Director::getInstance();
    engine::View* view = director.getView();
    if (!view) {
        view = new engine::View(VIEW_NAME, DESIGN_WIDTH, DESIGN_HEIGHT);
        director.setView(view);
    }
    view->setDesignResolutionSize(DESIGN_WIDTH, DESIGN_HEIGHT, engine::ResolutionPolicy::NO_BORDER);
    view->setKeepScreenOn(false);
    director.setAnimationInterval(1.0f / 60);

    engine::Files& files = engine::Files::getInstance();
    for (const std::string& path : Constants::SearchPath::LIST) {
        engine::log("%s", path.c_str());
        files.addSearchPath(path);
    }
    TextureManager::getInstance();
    // The player hears once a session that progress cannot be saved, in the device's message box.
    engine::SaveWriter::getInstance().setFailureListener([](const std::string&) {
        const bool ja = engine::Device::getCurrentLanguage() == engine::LanguageType::JAPANESE;
        engine::Device::messageBox(ja ? MessageConstants::Save::NOT_SAVED : MessageConstants::Save::EN_NOT_SAVED,
                                   MessageConstants::Save::TITLE);
    });

    engine::Scene* splash = SceneManager::getInstance()->scene(SceneManager::SPLASH);
    if (splash) {
        if (director.getRunningScene())
            director.replaceScene(splash);
        else
            director.runWithScene(splash);
    }
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    engine::Director::getInstance().stopAnimation();
    NativeLauncher::cancel();
    {
        // The tables and the game scene's counters reach the writer as one step.
        engine::SaveWriter::Group saves;
        CsvManager::getInstance()->saveAll();
        ProgressManager* progress = ProgressManager::getInstance();
        if (!Story::isSecondRun()) {
            // Without a hint table for the language there is nothing to remind of. The reminder
            // carries the text as the hint view shows it, not its stored markup.
            if (Hint* hint = progress->getHint())
                NativeLauncher::push(10, hint->getDisplayText(), 0);
            else
                engine::log("GameApplication: no hint for the reminder; none is scheduled");
        }
        if (GameScene* game = SceneManager::getInstance()->getGameScene()) game->save();
    }
    engine::Audio::getInstance().pauseMusic();
    // The system may end a process in the background at any time: what was saved is on disk then.
    engine::SaveWriter::getInstance().flush();
}

void GameApplication::applicationWillEnterForeground() {
    engine::Director::getInstance().startAnimation();
    NativeLauncher::cancel();
    if (SceneManager::getInstance()->getSceneType() == SceneManager::GAME)
        engine::Audio::getInstance().resumeMusic();
}
