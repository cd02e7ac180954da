// The clear screen's message in the game's window, measured with the real fonts the window
// installs: in every language its wrapped lines fit the text's box, which lies above the dialog's
// button and inside its panel, as the headless fit with the fixed metrics promises; and the
// screenshot shows the message's ink inside that box and none on the button's middle row.
#ifdef VV_GAME_PROGRAM
#include <gtest/gtest.h>
#include <filesystem>
#include <memory>
#include <string>
#include "../DialogFit.h"
#include "Driver.h"
#include "HeadlessGame.h"
#include "Manager/SceneManager.h"
#include "Manager/SentenceManager.h"
#include "Screen/FrameLayer.h"
#include "ScriptReader.h"
#include "ScriptRunner.h"
#include "ScriptWindow.h"
#include "Screenshot.h"
#include "Shell/ClearScene.h"
#include "XvfbSession.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/ImageView.h"
#include "engine/KeyValueStore.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

namespace {

namespace fs = std::filesystem;

struct Language {
    const char* device;
    const char* script;  // the stored Chinese script, "" for none
};

FrameLayer* dialogUnder(engine::Node* root) {
    if (!root) return nullptr;
    for (engine::Node* child : root->getChildren()) {
        if (auto* dialog = dynamic_cast<FrameLayer*>(child)) return dialog;
        if (FrameLayer* dialog = dialogUnder(child)) return dialog;
    }
    return nullptr;
}

TEST(ClearMessageInWindow, TheTextLiesAboveItsButtonInEveryLanguage) {
    REQUIRE_XVFB();
    const Language languages[] = {{"en", ""}, {"ko", ""}, {"zh_CN", "Simplified"}, {"zh_TW", "Traditional"},
                                  {"fr", ""}, {"it", ""}, {"de", ""}, {"es", ""}, {"nl", ""},
                                  {"ru", ""}, {"hu", ""}, {"pt", ""}, {"ar", ""}, {"no", ""},
                                  {"pl", ""}, {"tr", ""}, {"uk", ""}, {"ro", ""}, {"bg", ""}};
    for (const Language& language : languages) {
        SCOPED_TRACE(language.device);
        // The window lets go of the game's driver when it closes: it goes first.
        std::unique_ptr<HeadlessGame> running;
        ScriptWindow window(ScriptWindow::Options{"clear message", 20});
        HeadlessGame::Options options;
        options.language = language.device;
        options.beforeLaunch = [&window] { window.open(); };
        running = std::make_unique<HeadlessGame>(options);
        HeadlessGame& game = *running;
        ASSERT_TRUE(window.isOpen());
        scenario::Script none;
        scenario::Runner runner(game.driver(), none);
        window.attach(game, runner);
        if (*language.script) engine::KeyValueStore::getInstance().setStringForKey("Language", language.script);

        engine::testing::Driver& driver = game.driver();
        driver.runScene(SceneManager::getInstance()->scene(SceneManager::GAME));
        driver.advanceFrames(2);
        driver.runScene(SceneManager::getInstance()->scene(SceneManager::CLEAR));
        auto* clear = dynamic_cast<ClearScene*>(SceneManager::getInstance()->currentScene);
        ASSERT_NE(clear, nullptr);
        driver.advanceSeconds(13.1);
        driver.tapNode(clear->getLogo());
        driver.tapNode(clear->getLogo());
        driver.advanceSeconds(4.2);
        FrameLayer* dialog = dialogUnder(engine::Director::getInstance().getRunningScene());
        ASSERT_NE(dialog, nullptr);

        engine::Text* text = dialog->getMessageText();
        ASSERT_EQ(text->getString(), SentenceManager::getInstance()->getSentence(10));
        // The window's metrics, not the fixed model: a narrow run is narrower than half its size.
        ASSERT_LT(engine::TextMetrics::active().measure("iiiiiiii", text->getFontName(), 20).width, 60);
        dialogfit::expectMessageFitsAboveYes(dialog);
        const engine::Rect textBox = text->getWorldBoundingBox();
        const engine::Rect button = dialog->yesButton->getWorldBoundingBox();

        // What the window drew: the message's ink (the text colour) inside its box, none of it on
        // the button's middle row.
        const fs::path shot = fs::path(game.dataDir()) / "clear.png";
        std::string error;
        ASSERT_TRUE(runner.play(scenario::readScript("screenshot " + shot.string() + "\n").commands.at(0), error))
            << error;
        sdltest::Shot picture = sdltest::loadPng(shot.string());
        const engine::Color4B ink = text->getTextColor();
        auto isInk = [&](const sdltest::Pixel& p) {
            return std::abs(p.r - ink.r) < 40 && std::abs(p.g - ink.g) < 40 && std::abs(p.b - ink.b) < 40;
        };
        EXPECT_GT(sdltest::countDesignPixels(picture, textBox.getMinX(), textBox.getMinY(), textBox.getMaxX(),
                                             textBox.getMaxY(), isInk),
                  50)
            << "no message drawn in its box";
        const float middle = button.getMidY();
        EXPECT_EQ(sdltest::countDesignPixels(picture, button.getMinX() + 4, middle - 2, button.getMaxX() - 4,
                                             middle + 2, isInk),
                  0)
            << "the message's ink on the button";
    }
}

}  // namespace
#endif
