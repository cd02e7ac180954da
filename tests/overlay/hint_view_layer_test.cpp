// The hint view from the menu's hint button: the hint of the moment, its text as the player
// reads it in each kind of language, its number, the count of hints used, its place on a tablet,
// and its close button.
#include "OverlayFixture.h"

#include "Common/CsvConstants.h"
#include "Common/CsvManager.h"
#include "Common/DataManager.h"
#include "Manager/Hint.h"
#include "Manager/SentenceManager.h"
#include "Manager/SoundManager.h"
#include "Overlay/HintViewLayer.h"
#include "Overlay/MenuLayer.h"
#include "engine/Button.h"
#include "engine/Text.h"

using namespace overlay_test;

namespace {

struct HintView : OverlayFixture {
    MenuLayer* menu = nullptr;

    void openMenu() {
        menu = MenuLayer::create();
        screen()->addChild(menu);
        driver->advanceSeconds(0.6);
    }
    /// The menu's hint button, as the player taps it; the view it opened.
    HintViewLayer* askForHint() {
        tap("MenuLayer/hint");
        return onScreen<HintViewLayer>();
    }
    /// Stores the text as the current hint's text, as the hint table would hold it.
    static Hint* storeCurrentHint(const std::string& text) {
        Hint* hint = ProgressManager::getInstance()->getHint();
        if (!hint) return nullptr;
        CsvManager::getInstance()
            ->getCsvData(SentenceManager::getInstance()->getHintFileName())
            ->setValue(hint->getId(), CsvConstants::Keys::Hint::TEXT, text);
        return hint;
    }
};

TEST_F(HintView, TheMenusHintButtonShowsTheCurrentHintAboveTheMenu) {
    settledGame();
    openMenu();
    Hint* next = ProgressManager::getInstance()->getHint();
    ASSERT_NE(next, nullptr);
    // A record of the same row that outlives the frame (the one above is let go at its end).
    Hint* current = Hint::createWithId(next->getId());
    current->retain();
    ASSERT_FALSE(current->isOpen());
    HintViewLayer* view = askForHint();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getLocalZOrder(), 120);
    EXPECT_NE(onScreen<MenuLayer>(), nullptr) << "the menu stays open beneath";
    EXPECT_TRUE(GameManager::getInstance()->isHintViewLayer());
    EXPECT_TRUE(current->isOpen());
    EXPECT_EQ(view->getNumber()->getString(), std::to_string(current->getHintId()));
    EXPECT_EQ(view->getHintText()->getString(), current->getDisplayText());
    EXPECT_FALSE(view->getHintText()->getString().empty());
    EXPECT_EQ(view->getHintText()->getFontName(), SentenceManager::getInstance()->getFontName());
    EXPECT_EQ(view->getPositionY(), 124.5f);
    EXPECT_EQ(view->getOpacity(), 255) << "an opaque black backdrop";
    EXPECT_FLOAT_EQ(view->getHintText()->getPositionY(), 568);
    auto* label = dynamic_cast<engine::Text*>(view->getCloseButton()->getChildByName("label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), SentenceManager::getInstance()->getSentence(HintViewLayer::CLOSE_TITLE));
    EXPECT_FALSE(driver->log().contains("HintViewLayer.csb has no"));

    engine::Audio::getInstance().clearCalls();
    tap("HintViewLayer/close");
    EXPECT_EQ(countOnScreen<HintViewLayer>(), 0);
    EXPECT_FALSE(GameManager::getInstance()->isHintViewLayer());
    EXPECT_EQ(effects(SoundManager::fileName::NO_BTN), 1u);
    EXPECT_FLOAT_EQ(lastEffectVolume(SoundManager::fileName::NO_BTN), 0.5f);
    EXPECT_NE(onScreen<MenuLayer>(), nullptr);
    current->release();
}

// "#" is a comma and "%" (or "％") a paragraph break; on an Arabic device each paragraph is turned
// back character by character, and there "％" is a character like any other.
TEST_F(HintView, TheHintTextIsLaidOutForTheDevicesLanguage) {
    struct Case {
        const char* language;
        std::string stored;
        std::string shown;
        const char* font;
    };
    const Case cases[] = {
        {"en", "Look under the mat#then the pot%Open it", "Look under the mat,then the pot\n\nOpen it",
         "mgenplus-1c-regular.ttf"},
        {"en", "A hint without markup.", "A hint without markup.", "mgenplus-1c-regular.ttf"},
        {"ja", "鍵を探そう＃箱％開けよう%おわり", "鍵を探そう＃箱\n\n開けよう\n\nおわり", "mgenplus-1c-regular.ttf"},
        {"ko", "열쇠#상자％끝", "열쇠,상자\n\n끝", "NanumBarunGothic.ttf"},
        {"ar", "abc#d%ef％g", "d,cba\n\ng％fe", "Dubai-Regular.ttf"},
        {"ar", "سلام%مرحبا", "مالس\n\nابحرم", "Dubai-Regular.ttf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + ": " + c.stored);
        restart(c.language);
        settledGame();
        ASSERT_NE(storeCurrentHint(c.stored), nullptr);
        openMenu();
        HintViewLayer* view = askForHint();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getHintText()->getString(), c.shown);
        EXPECT_EQ(view->getHintText()->getFontName(), c.font);
    }
}

TEST_F(HintView, EveryOpeningCountsOneMoreHintAndTheSameHintComesAgain) {
    settledGame();
    openMenu();
    int before = DataManager::getInstance()->getHintCount();
    HintViewLayer* first = askForHint();
    ASSERT_NE(first, nullptr);
    std::string number = first->getNumber()->getString();
    tap("HintViewLayer/close");
    HintViewLayer* second = askForHint();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getNumber()->getString(), number) << "nothing changed in the game: the same hint";
    EXPECT_EQ(DataManager::getInstance()->getHintCount(), before + 2);
    restartProcess();
    EXPECT_EQ(DataManager::getInstance()->getHintCount(), before + 2) << "the count is stored";
}

TEST_F(HintView, OnATabletTheTextAndTheCloseButtonSitLower) {
    settledGame();
    openMenu();
    float phoneClose = askForHint()->getCloseButton()->getPositionY();
    restart("en");
    host->tablet = true;
    settledGame();
    openMenu();
    HintViewLayer* view = askForHint();
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->getHintText()->getPositionY(), 443.5f);
    EXPECT_FLOAT_EQ(view->getCloseButton()->getPositionY(), phoneClose - 124.5f);
    EXPECT_EQ(view->getPositionY(), 124.5f) << "on every device";
}

TEST_F(HintView, TheCloseButtonWaitsWhileTapsAreIgnoredAndNothingBeneathIsReached) {
    settledGame();
    openMenu();
    ASSERT_NE(askForHint(), nullptr);
    GameManager::isTouch = true;
    tap("HintViewLayer/close");
    EXPECT_EQ(countOnScreen<HintViewLayer>(), 1);
    GameManager::isTouch = false;
    // The menu's buttons lie beneath the view: a tap on one reaches the view only.
    tap("MenuLayer/back");
    EXPECT_EQ(driver->find("Yes"), nullptr) << "no question was asked";
    driver->tapAt(engine::Vec2(320, 60));  // the strip below the view's box
    EXPECT_NE(onScreen<MenuLayer>(), nullptr);
    tap("HintViewLayer/close");
    EXPECT_EQ(countOnScreen<HintViewLayer>(), 0);
}

TEST_F(HintView, ANullHintMakesNoView) {
    settledGame();
    EXPECT_EQ(HintViewLayer::create(nullptr), nullptr);
    EXPECT_FALSE(GameManager::getInstance()->isHintViewLayer());
}

}  // namespace
