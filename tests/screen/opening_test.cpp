// The opening of a new game: its texts, its timeline to the tutorial pictures, and its blocked input.
#include "ScreenFixture.h"
#include "Overlay/TutorialLayer.h"
#include "Room/HomeLayer.h"
#include "Screen/SceneLoader.h"
#include "Tutorial/Opening.h"
#include "engine/Button.h"
#include "engine/Text.h"

using namespace screen_test;

namespace {

/// A game past the tutorial whose opening has just been pushed (0.1 s after the scene was made).
struct OpeningView : ScreenFixture {
    GameScene* game = nullptr;
    Opening* opening = nullptr;
    void SetUp() override {
        ScreenFixture::SetUp();
        complete(2001);
        game = startGame();
        ASSERT_NE(game, nullptr);
        at(0.15);
        opening = dynamic_cast<Opening*>(game->getCurrentObjectLayer());
        ASSERT_NE(opening, nullptr);
    }
    /// The black layer of the closing (1000 x 1800 on the game scene), or null.
    BaseLayer* blackOut() const {
        for (BaseLayer* layer : childrenOfType<BaseLayer>(game))
            if (layer->getContentSize() == engine::Size(1000, 1800)) return layer;
        return nullptr;
    }
    static size_t gameMusic() {
        size_t n = 0;
        for (const engine::AudioCall& call : engine::Audio::getInstance().calls())
            if (call.op == "playMusic" && call.file == SoundManager::fileName::BGM_GAME && call.volume == 0.5f) ++n;
        return n;
    }
};

TEST_F(OpeningView, ShowsItsOwnThreeTextsAndTheSkipTitle) {
    ASSERT_EQ(opening->getDirectionList().size(), 1u);
    EXPECT_EQ(opening->getDirectionList().front()->getName(), "front");
    const char* expected[] = {"English opening one", "English opening two", "English opening three"};
    for (int i = 0; i < 3; ++i) {
        auto* text = dynamic_cast<engine::Text*>(SceneLoader::find(opening, "front/" + std::to_string(i + 1)));
        ASSERT_NE(text, nullptr) << i + 1;
        EXPECT_EQ(text->getString(), expected[i]) << i + 1;
    }
    auto* skip = dynamic_cast<engine::Button*>(SceneLoader::find(opening, "front/skip"));
    ASSERT_NE(skip, nullptr);
    EXPECT_EQ(skip->getTitleText(), "English skip");
    EXPECT_FALSE(driver.log().contains("Opening.csb has no"));
}

TEST_F(OpeningView, RunsFromItsTextsThroughTheBlackOutToTheTutorialPictures) {
    engine::Widget* front = opening->getDirectionList().front();
    EXPECT_EQ(blocks(game), 1);  // touches are swallowed for its first 5 s
    at(2.05);
    EXPECT_FALSE(isComplete(2009));
    EXPECT_FALSE(game->getHeader()->isVisible());  // the scene's 2 s reading found the opening on
    at(2.2);                                        // its close, 2 s after it was made
    EXPECT_TRUE(isComplete(2009));
    EXPECT_EQ(effects(SoundManager::fileName::GIRL_SMILE), 1u);
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    at(5.2);
    EXPECT_EQ(blocks(game), 1);  // the 5 s block is gone; the 12 s input block remains
    at(6.2);
    EXPECT_NEAR(front->getScaleX(), 2.0f, 1e-3);  // the zoom into the picture
    at(8.0);
    EXPECT_EQ(blackOut(), nullptr);
    at(8.2);
    ASSERT_NE(blackOut(), nullptr);
    EXPECT_LT(blackOut()->getOpacity(), 20);
    EXPECT_EQ(blackOut()->getPosition(), engine::Vec2(-100, -300));
    at(11.2);
    EXPECT_EQ(blackOut()->getOpacity(), 255);
    EXPECT_EQ(game->getCurrentObjectLayer(), opening);
    at(12.2);  // the opening leaves while the screen is black
    ASSERT_EQ(game->getObjectLayers().size(), 1u);
    EXPECT_NE(dynamic_cast<HomeLayer*>(game->getCurrentObjectLayer()), nullptr);
    EXPECT_TRUE(game->getCurrentObjectLayer()->isVisible());
    at(14.0);
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    at(14.3);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    at(15.0);
    EXPECT_TRUE(childrenOfType<TutorialLayer>(game).empty());
    EXPECT_EQ(gameMusic(), 0u);
    at(15.3);  // the screen is clear: the tutorial pictures lie over the game and the music plays
    EXPECT_EQ(blackOut(), nullptr);
    EXPECT_EQ(childrenOfType<TutorialLayer>(game).size(), 1u);
    EXPECT_EQ(gameMusic(), 1u);
    EXPECT_EQ(effects(SoundManager::fileName::SWITCHNG), 0u);
}

TEST_F(OpeningView, TapsDuringTheOpeningDoNothing) {
    int touches = game->getTouchCount();
    auto* skip = SceneLoader::find(opening, "front/skip");
    ASSERT_NE(skip, nullptr);
    for (double t : {1.0, 3.0, 6.0, 11.0}) {
        at(t);
        if (t < 4) driver.tapNode(skip);  // later the zoom carries it off the screen
        driver.tapAt(engine::Vec2(320, 600));
        EXPECT_EQ(game->getTouchCount(), touches) << t;
        EXPECT_EQ(game->getCurrentObjectLayer(), opening) << t;
    }
    at(13.0);  // the opening is gone; the input block still holds
    driver.tapAt(engine::Vec2(320, 600));
    EXPECT_EQ(game->getTouchCount(), touches);
}

TEST_F(OpeningView, ASecondCloseIsIgnored) {
    at(2.2);
    opening->close();
    EXPECT_EQ(effects(SoundManager::fileName::GIRL_SMILE), 1u);
    EXPECT_TRUE(driver.log().contains("Opening: already closing"));
    at(15.3);
    EXPECT_EQ(childrenOfType<TutorialLayer>(game).size(), 1u);
    EXPECT_EQ(gameMusic(), 1u);
}

}  // namespace
