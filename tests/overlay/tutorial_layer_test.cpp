// The tutorial pictures over the game: their start, their page turns, the skip, what their end
// gives back to the game, and their texts by device language.
#include "OverlayFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include "Common/Constants.h"
#include "Driver.h"
#include "Manager/GameManager.h"
#include "Manager/GameServices.h"
#include "Manager/MemoManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SentenceManager.h"
#include "Overlay/MemoLayer.h"
#include "Overlay/TutorialLayer.h"
#include "Screen/GameScene.h"
#include "Screen/SceneLoader.h"
#include "Shell/NativeLauncher.h"
#include "Shell/RecordingHost.h"
#include "engine/Button.h"
#include "engine/Device.h"
#include "engine/Files.h"
#include "engine/ImageView.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/TextureCache.h"

using namespace overlay_test;

namespace {

const char* const PAGE_NAMES[3] = {"swipe", "memo", "hint"};

/// The overlay fixture's game, with the page pictures of the overlay's file present (as small
/// files in the data folder), so that they really enter the texture cache.
struct TutorialPictures : OverlayFixture {
    TutorialLayer* overlay = nullptr;
    double createdAt = 0;
    std::vector<std::string> pictures;

    void SetUp() override {
        OverlayFixture::SetUp();
        writePagePictures();
    }
    void TearDown() override {
        overlay = nullptr;
        OverlayFixture::TearDown();
    }
    void restart(const std::string& language) {
        overlay = nullptr;
        OverlayFixture::restart(language);
        writePagePictures();
    }

    void writePagePictures() {
        engine::Node* root = SceneLoader::load(Constants::TutorialLayer::NAME);
        ASSERT_NE(root, nullptr);
        pictures.clear();
        for (const char* page : PAGE_NAMES) {
            for (const char* child : {"label_Image", "image"}) {
                auto* picture = dynamic_cast<engine::ImageView*>(SceneLoader::find(root, std::string(page) + "/" + child));
                ASSERT_NE(picture, nullptr) << page << "/" << child;
                ASSERT_FALSE(picture->getTextureFile().empty()) << page << "/" << child;
                pictures.push_back(picture->getTextureFile());
            }
        }
        const std::string folder = driver->dataDir() + "pictures/";
        std::filesystem::create_directories(folder);
        for (const std::string& name : pictures)
            ASSERT_TRUE(engine::Files::getInstance().writeAtomic(folder + name, "picture"));
        engine::Files::getInstance().addSearchPath(folder);
        engine::TextureCache::getInstance().removeAllTextures();
    }

    /// The game scene of a player past the opening, settled, with its bars hidden as the opening
    /// leaves them, the memo not allowed yet and no host call recorded.
    GameScene* settledGame() {
        OverlayFixture::settledGame();
        GameManager::getInstance()->hiddenButtons();
        MemoManager::getInstance()->enabled = false;
        host->clear();
        return game;
    }
    /// The overlay added to the game scene, as the opening adds it.
    TutorialLayer* showOverlay() {
        overlay = TutorialLayer::create();
        game->addChild(overlay);
        createdAt = driver->time();
        return overlay;
    }
    /// Advances to the time after the overlay's creation.
    void since(double seconds) { driver->advanceSeconds(createdAt + seconds - driver->time()); }

    bool overlayOnScreen() const {
        for (engine::Node* child : game->getChildren())
            if (dynamic_cast<TutorialLayer*>(child)) return true;
        return false;
    }
    engine::ImageView* page(int i) const { return overlay->getPages().at(i); }
    engine::Node* pagePart(int i, const std::string& name) const { return page(i)->getChildByName(name); }
    /// Advances frame by frame until the page is fully shown; the seconds that took.
    double untilFull(int i, double limit = 5) {
        double start = driver->time();
        while (page(i)->getOpacity() != 255 && driver->time() - start < limit) driver->advanceFrames(1);
        return driver->time() - start;
    }
    void turnAllPages() {
        for (int i = 0; i < 3; ++i) {
            untilFull(i);
            driver->tapNode(overlay->getTouchArea());
            driver->advanceSeconds(1.1);  // the page fades out
            EXPECT_EQ(overlay->getPageIndex(), i + 1);
        }
    }
    /// A real leftward swipe from the right edge over the game; whether the memo came up.
    bool swipeOpensMemo() {
        if (engine::Node* memo = game->getChildByName("MemoLayer")) memo->removeFromParent();
        driver->advanceFrames(1);
        driver->dragPoints(engine::Vec2(620, 700), engine::Vec2(570, 700));
        driver->advanceFrames(1);
        engine::Node* memo = game->getChildByName("MemoLayer");
        return memo && memo->isVisible();
    }
    bool cached(const std::string& picture) const {
        return engine::TextureCache::getInstance().getTextureForKey(picture) != nullptr;
    }
};

TEST_F(TutorialPictures, StartsTheFirstPageAndTheSkipButtonOverAGameThatDarkens) {
    driver->runScene(SceneManager::getInstance()->scene(SceneManager::GAME));
    game = SceneManager::getInstance()->getGameScene();
    ASSERT_NE(game, nullptr);
    ASSERT_FALSE(isComplete(2001));
    host->frameOutHeight = 50;
    showOverlay();
    EXPECT_TRUE(isComplete(2001));  // shown from the menu too, it only completes it again
    EXPECT_TRUE(GameManager::getInstance()->isTutorialLayer());
    EXPECT_EQ(overlay->getContentSize(), engine::Size(640, 1385));
    EXPECT_EQ(overlay->getPageIndex(), 0);
    ASSERT_EQ(overlay->getPages().size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(page(i)->getName(), PAGE_NAMES[i]);
    EXPECT_FALSE(driver->log().contains("TutorialLayer.csb has no"));

    engine::Button* skip = overlay->getSkipButton();
    SentenceManager* sentences = SentenceManager::getInstance();
    EXPECT_EQ(skip->getTitleText(), sentences->getSentence(TutorialLayer::SKIP_TITLE));
    EXPECT_FALSE(skip->getTitleText().empty());
    EXPECT_EQ(skip->getTitleFontName(), sentences->getFontName());
    float w = engine::TextMetrics::active()
                  .measure(skip->getTitleText(), skip->getTitleFontName(), skip->getTitleFontSize())
                  .width;
    EXPECT_FLOAT_EQ(skip->getPositionX(), 640 - w / 2 - 20);
    EXPECT_FLOAT_EQ(skip->getPositionY(), 1385 - 50 - 100);

    struct Moment {
        double at;
        int overlay, firstPage, skip, secondPage;
    };
    // The darkening eases to 204 in 1 s; the first page and the skip button wait 1 s and fade in
    // over the next; the other pages stay out.
    const Moment moments[] = {
        {0.9, -1, -1, -1, 0}, {1.05, 204, -1, -1, 0}, {1.5, 204, -1, -1, 0}, {2.05, 204, 255, 255, 0}};
    for (const Moment& m : moments) {
        since(m.at);
        if (m.overlay >= 0) EXPECT_EQ(overlay->getOpacity(), m.overlay) << m.at;
        else EXPECT_LT(overlay->getOpacity(), 204) << m.at;
        if (m.firstPage >= 0) EXPECT_EQ(page(0)->getOpacity(), m.firstPage) << m.at;
        else EXPECT_LT(page(0)->getOpacity(), 255) << m.at;
        if (m.skip >= 0) EXPECT_EQ(skip->getOpacity(), m.skip) << m.at;
        else EXPECT_LT(skip->getOpacity(), 255) << m.at;
        EXPECT_EQ(page(1)->getOpacity(), m.secondPage) << m.at;
        EXPECT_EQ(page(2)->getOpacity(), m.secondPage) << m.at;
    }
}

TEST_F(TutorialPictures, APageTurnsOnlyOnceItIsFullyShown) {
    settledGame();
    showOverlay();
    engine::Widget* touch = overlay->getTouchArea();
    since(1.9);  // the first page is still fading in: the tap does nothing
    ASSERT_LT(page(0)->getOpacity(), 255);
    driver->tapNode(touch);
    since(2.05);
    EXPECT_EQ(page(0)->getOpacity(), 255);
    EXPECT_EQ(overlay->getPageIndex(), 0);
    since(2.5);
    EXPECT_EQ(page(0)->getOpacity(), 255) << "the early tap started no fade";

    driver->tapNode(touch);  // now it turns: the page fades out over 1 s
    EXPECT_FALSE(touch->isTouchEnabled());
    driver->advanceSeconds(0.5);
    EXPECT_GT(page(0)->getOpacity(), 0);
    EXPECT_LT(page(0)->getOpacity(), 255);
    driver->tapNode(touch);  // taps while it fades go nowhere
    EXPECT_EQ(overlay->getPageIndex(), 0);
    driver->advanceSeconds(0.55);
    EXPECT_EQ(page(0)->getOpacity(), 0);
    EXPECT_EQ(overlay->getPageIndex(), 1);
    EXPECT_TRUE(touch->isTouchEnabled());

    // The second page waits 0.5 s and fades in over 1 s; a tap before that does nothing.
    driver->advanceSeconds(0.8);
    ASSERT_GT(page(1)->getOpacity(), 0);
    ASSERT_LT(page(1)->getOpacity(), 255);
    driver->tapNode(touch);
    EXPECT_NEAR(untilFull(1), 0.65, 0.1);
    EXPECT_EQ(overlay->getPageIndex(), 1);
    EXPECT_EQ(page(2)->getOpacity(), 0);
    EXPECT_TRUE(overlayOnScreen());
}

TEST_F(TutorialPictures, TakesEveryTouchWhileItIsUp) {
    settledGame();
    GameManager::getInstance()->showButtons();
    // Buttons of the game beneath: below the page area, and beside the overlay's own box.
    int taps = 0;
    std::vector<engine::Button*> buttons;
    for (engine::Vec2 at : {engine::Vec2(100, 100), engine::Vec2(690, 1420)}) {
        engine::Button* button = engine::Button::create();
        button->setContentSize(engine::Size(80, 80));
        button->setPosition(at);
        game->addChild(button);
        button->addTouchEventListener([&taps](engine::Ref*, engine::Widget::TouchEventType type) {
            if (type == engine::Widget::TouchEventType::ENDED) ++taps;
        });
        buttons.push_back(button);
    }
    showOverlay();
    since(2.5);
    int touches = game->getTouchCount();
    for (engine::Button* button : buttons) driver->tapNode(button);
    driver->tapNode(game->getBackButton());
    driver->tapAt(engine::Vec2(320, 40));
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(game->getTouchCount(), touches);
    EXPECT_FALSE(swipeOpensMemo());
    turnAllPages();
    driver->advanceSeconds(0.6);
    ASSERT_FALSE(overlayOnScreen());
    for (engine::Button* button : buttons) driver->tapNode(button);
    EXPECT_EQ(taps, 2) << "with the overlay gone the game takes taps again";
}

// Both ways out end alike: the overlay fades and goes, the memo is allowed, and its end brings
// back the bars and the banner areas and drops its pictures from the texture cache.
TEST_F(TutorialPictures, EitherWayOutGivesTheGameBackItsBarsBannersAndMemo) {
    struct Way {
        const char* name;
        bool skip;
    };
    for (const Way way : {Way{"skip", true}, Way{"three page turns", false}}) {
        SCOPED_TRACE(way.name);
        restart("en");
        settledGame();
        showOverlay();
        for (const std::string& picture : pictures) EXPECT_TRUE(cached(picture)) << picture;
        since(2.5);
        if (way.skip) {
            driver->tapNode(overlay->getSkipButton());
        } else {
            turnAllPages();
        }
        // It fades out over 0.5 s, still there and still holding the game's bars and banners.
        EXPECT_EQ(overlay->getPageIndex(), way.skip ? 0 : 3);
        int blocks = 0;
        for (engine::Node* child : game->getChildren())
            blocks += child->getContentSize() == engine::Size(2000, 2000) && child->getLocalZOrder() == 1000;
        EXPECT_EQ(blocks, way.skip ? 1 : 0) << "the skip blocks touches while the overlay fades";
        EXPECT_LT(overlay->getOpacity(), 204);
        driver->advanceSeconds(0.25);
        EXPECT_GT(overlay->getOpacity(), 0);
        EXPECT_LT(overlay->getOpacity(), 204);
        EXPECT_TRUE(overlayOnScreen());
        EXPECT_TRUE(GameManager::getInstance()->isTutorialLayer());
        EXPECT_FALSE(game->getHeader()->isVisible());
        EXPECT_FALSE(MemoManager::getInstance()->enabled);
        EXPECT_EQ(host->count("hideHeaderBanner"), 0u);
        driver->advanceSeconds(0.3);
        EXPECT_FALSE(overlayOnScreen());
        EXPECT_FALSE(GameManager::getInstance()->isTutorialLayer());
        EXPECT_TRUE(game->getHeader()->isVisible());
        EXPECT_TRUE(game->getFooter()->isVisible());
        EXPECT_FALSE(GameManager::getInstance()->isButtonsHidden());
        EXPECT_EQ(host->count("hideHeaderBanner"), 1u);
        EXPECT_EQ(host->count("hideFooterBanner"), 1u);
        for (const std::string& picture : pictures) EXPECT_FALSE(cached(picture)) << picture;
        EXPECT_TRUE(MemoManager::getInstance()->enabled);
        driver->advanceSeconds(0.5);  // past the skip's touch block
        EXPECT_TRUE(swipeOpensMemo());
    }
}

TEST_F(TutorialPictures, ASecondSkipWhileItFadesOutChangesNothing) {
    settledGame();
    showOverlay();
    since(2.5);
    driver->tapNode(overlay->getSkipButton());
    double skipped = driver->time();
    driver->advanceSeconds(0.2);
    // Lift the skip's touch block so that a second tap reaches the button.
    for (engine::Node* child : game->getChildren())
        if (child->getContentSize() == engine::Size(2000, 2000)) child->removeFromParent();
    driver->advanceFrames(1);
    driver->tapNode(overlay->getSkipButton());
    int blocks = 0;
    for (engine::Node* child : game->getChildren()) blocks += child->getContentSize() == engine::Size(2000, 2000);
    EXPECT_EQ(blocks, 0) << "the second tap blocks nothing";
    driver->advanceSeconds(skipped + 0.55 - driver->time());
    EXPECT_FALSE(overlayOnScreen()) << "the first fade-out ends it, on time";
    EXPECT_EQ(host->count("hideHeaderBanner"), 1u);
}

TEST_F(TutorialPictures, OnAJapaneseDeviceThePagesKeepTheirPicturedTexts) {
    struct Case {
        const char* language;
        bool texts;  // the sentences' texts in place of the pictured ones
    };
    for (const Case c : {Case{"en", true}, Case{"fr", true}, Case{"ja", false}}) {
        SCOPED_TRACE(c.language);
        restart(c.language);
        settledGame();
        showOverlay();
        SentenceManager* sentences = SentenceManager::getInstance();
        for (int i = 0; i < 3; ++i) {
            std::string sentence = sentences->getSentence(TutorialLayer::FIRST_PAGE_SENTENCE + i);
            ASSERT_FALSE(sentence.empty()) << i;
            auto* label = dynamic_cast<engine::Text*>(pagePart(i, "label"));
            engine::Node* labelImage = pagePart(i, "label_Image");
            ASSERT_NE(label, nullptr);
            ASSERT_NE(labelImage, nullptr);
            EXPECT_EQ(label->isVisible(), c.texts) << i;
            EXPECT_EQ(labelImage->isVisible(), !c.texts) << i;
            if (c.texts) {
                EXPECT_EQ(label->getString(), sentence) << i;
                EXPECT_EQ(label->getFontName(), sentences->getFontName()) << i;
            } else {
                EXPECT_NE(label->getString(), sentence) << i;
            }
        }
    }
}

// The stand-in overlay left a new game stuck after its opening; now the game goes on from it.
TEST_F(TutorialPictures, ANewGameGetsPastTheOpening) {
    complete(2001);
    driver->runScene(SceneManager::getInstance()->scene(SceneManager::GAME));
    game = SceneManager::getInstance()->getGameScene();
    ASSERT_NE(game, nullptr);
    driver->advanceSeconds(15.3);
    for (engine::Node* child : game->getChildren())
        if (auto* found = dynamic_cast<TutorialLayer*>(child)) overlay = found;
    ASSERT_NE(overlay, nullptr);
    createdAt = driver->time();
    EXPECT_FALSE(game->getHeader()->isVisible());
    EXPECT_FALSE(MemoManager::getInstance()->enabled);
    turnAllPages();
    driver->advanceSeconds(0.6);
    EXPECT_FALSE(overlayOnScreen());
    EXPECT_TRUE(game->getHeader()->isVisible());
    EXPECT_TRUE(game->getFooter()->isVisible());
    EXPECT_EQ(host->count("hideHeaderBanner"), 1u);
    int touches = game->getTouchCount();
    driver->tapAt(engine::Vec2(320, 500));
    EXPECT_EQ(game->getTouchCount(), touches + 1) << "the game counts the player's taps again";
    EXPECT_TRUE(swipeOpensMemo());
}

}  // namespace
