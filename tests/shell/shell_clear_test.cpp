// The clear screen: what it records at once, the review prompt on the first tap, both endings and
// the way back to the title.
#include <gtest/gtest.h>

#include <filesystem>
#include "Manager/Item.h"
#include "Screen/FrameLayer.h"
#include "Screen/SceneLoader.h"
#include "ShellFixture.h"
#include "Shell/ClearScene.h"
#include "engine/SaveWriter.h"
#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/ImageView.h"
#include "engine/KeyValueStore.h"
#include "engine/Text.h"

namespace {

using shell_test::ShellFixture;

// The zoom (2 + 8 s), the logo (2 + 1 s) and its touch 3 s after the zoom.
constexpr double kLogoTouchable = 13.1;

void findGingers(int n) {
    for (int i = 0; i < n; ++i) ItemManager::getInstance()->getItem(1101 + i)->obtainItem();
}

ClearScene* showClear(ShellFixture& game, int gingers) {
    findGingers(gingers);
    game.show(SceneManager::GAME);
    engine::Audio::getInstance().playMusic("bgm_game.mp3");
    auto* clear = game.showAs<ClearScene>(SceneManager::CLEAR);
    EXPECT_NE(clear, nullptr);
    return clear;
}

TEST(Clear, RecordsTheClearAtOnce) {
    ShellFixture game;
    ClearScene* clear = showClear(game, 3);
    EXPECT_TRUE(ProgressManager::getInstance()->getCondition(2002)->isComplate());
    EXPECT_FALSE(ItemManager::getInstance()->getItem(1101)->isGet()) << "the bonus hunt starts again";
    ASSERT_TRUE(engine::SaveWriter::getInstance().flush());
    EXPECT_TRUE(std::filesystem::exists(game.driver->dataDir() + "/Condition.csv"));
    EXPECT_GE(game.host->count("hideHeaderBanner"), 1u);
    EXPECT_GE(game.host->count("hideFooterBanner"), 1u);
    EXPECT_FALSE(GameManager::getInstance()->isButtonsHidden());
    // A new process sees the clear: it was saved before any tap.
    ProgressManager::resetInstance();
    CsvManager::resetInstance();
    EXPECT_TRUE(ProgressManager::getInstance()->getCondition(2002)->isComplate());

    game.driver->advanceSeconds(2.1);
    bool played = false;
    for (const engine::AudioCall& call : game.driver->audio())
        if (call.op == "playMusic" && call.file == "stageclear.mp3") played = true;
    EXPECT_TRUE(played);
    EXPECT_FALSE(clear->getLogo()->isTouchEnabled());
}

TEST(Clear, SevenGingersGiveTheNormalEndingAndOnlyEightTheComplete) {
    for (int gingers : {0, 7, 8}) {
        ShellFixture game;
        ClearScene* clear = showClear(game, gingers);
        bool complete = gingers == 8;
        EXPECT_EQ(clear->isAllGingers(), complete) << gingers;
        EXPECT_EQ(clear->getPanel()->getName(), complete ? "review" : "frame") << gingers;
        EXPECT_EQ(clear->getLogo()->getName(), complete ? "ginger" : "sentence") << gingers;
        auto* first = dynamic_cast<engine::Text*>(game.driver->find("frame/hand/item_1"));
        ASSERT_NE(first, nullptr);
        std::string expected = complete ? "" : SentenceManager::getInstance()->getSentence(55);
        EXPECT_EQ(first->getString(), expected) << gingers;
        auto* last = dynamic_cast<engine::Text*>(game.driver->find("frame/hand/item_8"));
        ASSERT_NE(last, nullptr);
        std::string expectedLast = complete ? "" : SentenceManager::getInstance()->getSentence(62);
        EXPECT_EQ(last->getString(), expectedLast) << gingers;
    }
}

// The logo is what the player taps: in both endings it is on screen once it has faded in, over the
// zoomed background, while the panel behind it stays hidden until the second tap.
TEST(Clear, TheLogoShowsBeforeThePanel) {
    for (int gingers : {7, 8}) {
        ShellFixture game;
        ClearScene* clear = showClear(game, gingers);
        EXPECT_EQ(clear->getLogo()->getDisplayedOpacity(), 0) << gingers;
        game.driver->advanceSeconds(kLogoTouchable);
        EXPECT_EQ(clear->getLogo()->getDisplayedOpacity(), 255) << gingers;
        EXPECT_TRUE(clear->getLogo()->isTouchEnabled()) << gingers;
        EXPECT_EQ(clear->getPanel()->getDisplayedOpacity(), 0) << gingers;
        EXPECT_EQ(game.driver->find("frame/hand/item_1")->getDisplayedOpacity(), 0) << gingers;
    }
}

// The bands outside the canvas (h): the list moves down by h / 2, the logo sits at h, and the bonus
// picture that replaces it moves down by h again; a tablet shows that picture at 0.75.
TEST(Clear, LayoutFollowsTheFrameOutHeightAndTheTablet) {
    struct Row {
        float h;
        bool tablet;
    };
    for (const Row& row : {Row{0, false}, Row{100, true}, Row{60, false}}) {
        ShellFixture game;
        game.host->frameOutHeight = row.h;
        game.host->tablet = row.tablet;
        engine::Node* fileHand = SceneLoader::find(SceneLoader::load(Constants::ClearScene::NAME), "frame/hand");
        ASSERT_NE(fileHand, nullptr);
        ClearScene* clear = showClear(game, 3);
        EXPECT_FLOAT_EQ(game.driver->find("frame/hand")->getPositionY(), fileHand->getPositionY() - row.h / 2);
        EXPECT_FLOAT_EQ(clear->getLogo()->getPositionY(), row.h);
        game.driver->advanceSeconds(kLogoTouchable);
        game.driver->tapNode(clear->getLogo());
        game.driver->tapNode(clear->getLogo());
        game.driver->advanceSeconds(2.1);
        EXPECT_EQ(clear->getLogo()->getTextureFile(), "bonusEnglish.png");
        EXPECT_FLOAT_EQ(clear->getLogo()->getPositionY(), 0);
        EXPECT_FLOAT_EQ(clear->getLogo()->getScale(), row.tablet ? 0.75f : 1.0f);
    }
}

TEST(Clear, LogoPicturesPerLanguage) {
    struct Row {
        const char* language;
        std::string logo;
        std::string bonus;
    };
    const std::vector<Row> rows = {{"ja", "clearEnglish.png", "bonusEnglish.png"},
                                   {"en", "clearEnglish.png", "bonusEnglish.png"},
                                   {"ko", "clearKorean.png", "bonusKorean.png"}};
    for (const Row& row : rows) {
        ShellFixture game(row.language);
        ClearScene* clear = showClear(game, 0);
        EXPECT_EQ(clear->getLogo()->getTextureFile(), row.logo) << row.language;
        game.driver->advanceSeconds(kLogoTouchable);
        game.driver->tapNode(clear->getLogo());
        game.driver->tapNode(clear->getLogo());
        game.driver->advanceSeconds(2.1);
        EXPECT_EQ(clear->getLogo()->getTextureFile(), row.bonus) << row.language;
    }
}

// The first tap asks for a review and nothing else; the second shows the normal ending; its title
// button goes back to the title, which makes the next clear ask again.
TEST(Clear, NormalEndingWithTheReviewPromptOnce) {
    ShellFixture game;
    ClearScene* clear = showClear(game, 7);
    game.driver->advanceSeconds(kLogoTouchable - 0.3);
    game.driver->tapNode(clear->getLogo());
    EXPECT_EQ(game.host->count("showReviewAlart"), 0u) << "not touchable yet";
    game.driver->advanceSeconds(0.5);
    game.driver->tapNode(clear->getLogo());
    EXPECT_EQ(game.host->count("showReviewAlart"), 1u);
    EXPECT_TRUE(DataManager::getInstance()->isReview());
    EXPECT_TRUE(clear->getLogo()->isTouchEnabled());

    game.driver->tapNode(clear->getLogo());
    EXPECT_EQ(game.host->count("showReviewAlart"), 1u);
    EXPECT_FALSE(clear->getLogo()->isTouchEnabled());
    game.driver->advanceSeconds(2.05);
    EXPECT_EQ(clear->getPanel()->getOpacity(), 255);
    EXPECT_FALSE(clear->getPanel()->isTouchEnabled());
    EXPECT_EQ(ShellFixture::findOfType<FrameLayer>(clear), nullptr);
    game.driver->advanceSeconds(2.05);
    auto* dialog = ShellFixture::findOfType<FrameLayer>(clear);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getFrameType(), FrameLayer::OK);
    EXPECT_EQ(dialog->getMessageText()->getString(), SentenceManager::getInstance()->getSentence(10));
    EXPECT_TRUE(clear->getTitleButton()->isTouchEnabled());
    dialog->close();
    game.driver->advanceFrames(1);

    game.driver->tapNode(clear->getTitleButton());
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::TITLE);
    EXPECT_FALSE(clear->getTitleButton()->isTouchEnabled());
    game.driver->advanceSeconds(2.1);
    EXPECT_FALSE(DataManager::getInstance()->isReview());

    ClearScene* again = showClear(game, 0);
    game.driver->advanceSeconds(kLogoTouchable);
    game.driver->tapNode(again->getLogo());
    EXPECT_EQ(game.host->count("showReviewAlart"), 2u);
}

TEST(Clear, CompleteEndingReturnsToTheTitleFromAnywhere) {
    ShellFixture game;
    ClearScene* clear = showClear(game, 8);
    game.driver->advanceSeconds(kLogoTouchable);
    game.driver->tapNode(clear->getLogo());
    game.driver->tapNode(clear->getLogo());
    game.driver->advanceSeconds(2.1);
    EXPECT_EQ(clear->getPanel()->getOpacity(), 0);
    EXPECT_TRUE(clear->getPanel()->isTouchEnabled());
    EXPECT_FALSE(clear->getTitleButton()->isTouchEnabled());
    EXPECT_EQ(ShellFixture::findOfType<FrameLayer>(clear), nullptr);
    game.driver->tapAt(engine::Vec2(100, 1200));
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::TITLE);
}

}  // namespace
