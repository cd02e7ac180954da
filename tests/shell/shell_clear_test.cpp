// The clear screen: what it records at once, the review prompt on the first tap, both endings and
// the way back to the title.
#include <gtest/gtest.h>

#include <filesystem>
#include "../DialogFit.h"
#include "Manager/Item.h"
#include "Screen/FrameLayer.h"
#include "Screen/SceneLoader.h"
#include "ShellFixture.h"
#include "Shell/ClearScene.h"
#include "engine/SaveWriter.h"
#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/ImageView.h"
#include "engine/Sprite.h"
#include "engine/KeyValueStore.h"
#include "engine/Text.h"
#include "Sight.h"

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

// The background waits 2 s, zooms out to half its size over 8 s, then in 0.2 s jumps to the place
// and size of its ending (another for the complete one); the logo fades in 2 s after the jump.
TEST(Clear, TheBackgroundZoomsOutThenJumpsToItsEnding) {
    struct Row {
        int gingers;
        engine::Vec2 place;
        float scale;
    };
    for (const Row& row : {Row{7, {123, 1808}, 1.973f}, Row{8, {1314, -281}, 2.084f}}) {
        SCOPED_TRACE(row.gingers);
        ShellFixture game;
        ClearScene* clear = showClear(game, row.gingers);
        engine::Node* back = clear->getBackground();
        ASSERT_NE(back, nullptr);
        float start = back->getScale();
        engine::Vec2 startPlace = back->getPosition();
        double t0 = game.driver->time();
        auto at = [&](double t) { game.driver->advanceSeconds(t0 + t - game.driver->time()); };
        at(1.95);
        EXPECT_FLOAT_EQ(back->getScale(), start);
        at(6.0);
        EXPECT_NEAR(back->getScale(), start + (0.5f - start) / 2, 0.01f) << "half way through the zoom";
        at(9.95);
        EXPECT_NEAR(back->getScale(), 0.5f, 0.01f);
        EXPECT_EQ(back->getPosition(), startPlace);
        at(10.25);
        EXPECT_FLOAT_EQ(back->getScale(), row.scale);
        EXPECT_EQ(back->getPosition(), row.place);
        at(11.95);
        EXPECT_EQ(clear->getLogo()->getOpacity(), 0);
        at(12.5);
        EXPECT_NEAR(clear->getLogo()->getOpacity(), 128, 8);
        at(13.05);
        EXPECT_EQ(clear->getLogo()->getOpacity(), 255);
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

// The normal ending's message, three paragraphs in most languages, is laid out inside the dialog
// above its button in every language: its wrapped lines fit the text's box (by the fixed
// metrics of a headless run), the box lies above the button's and both inside the panel; the
// list of bonus names behind the dialog does not show below its panel.
TEST(Clear, TheEndingsMessageLiesAboveItsButtonInEveryLanguage) {
    struct Row {
        const char* device;
        const char* script;  // the stored Chinese script, "" for none
    };
    const Row rows[] = {{"en", ""}, {"ko", ""}, {"zh_CN", "Simplified"}, {"zh_TW", "Traditional"}, {"fr", ""},
                        {"it", ""}, {"de", ""}, {"es", ""}, {"nl", ""}, {"ru", ""}, {"hu", ""}, {"pt", ""},
                        {"ar", ""}, {"no", ""}, {"pl", ""}, {"tr", ""}, {"uk", ""}, {"ro", ""}, {"bg", ""}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.device);
        ShellFixture game(row.device);
        if (*row.script) engine::KeyValueStore::getInstance().setStringForKey("Language", row.script);
        ClearScene* clear = showClear(game, 7);
        game.driver->advanceSeconds(kLogoTouchable);
        game.driver->tapNode(clear->getLogo());
        game.driver->tapNode(clear->getLogo());
        game.driver->advanceSeconds(4.2);
        auto* dialog = ShellFixture::findOfType<FrameLayer>(clear);
        ASSERT_NE(dialog, nullptr);
        engine::Text* text = dialog->getMessageText();
        ASSERT_EQ(text->getString(), SentenceManager::getInstance()->getSentence(10));
        ASSERT_FALSE(text->getString().empty());
        dialogfit::expectMessageFitsAboveYes(dialog);
        EXPECT_GE(text->getFontSize(), DialogLayer::MIN_MESSAGE_SIZE);
        EXPECT_TRUE(engine::testing::sightOf(text).seen) << engine::testing::sightOf(text).why;
        EXPECT_TRUE(engine::testing::sightOf(dialog->yesButton).seen);
        // The names listed behind the dialog are all under its panel while it is open.
        for (int i = 1; i <= 8; ++i) {
            engine::Node* name = game.driver->find("frame/hand/item_" + std::to_string(i));
            ASSERT_NE(name, nullptr);
            engine::testing::Sight sight = engine::testing::sightOf(name);
            EXPECT_FALSE(sight.seen) << "item_" << i << " shows beside the dialog";
        }
    }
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
