// Typed text: the page layout and reveal, and the sentence box that turns pages and tells the
// opening.
#include <cmath>
#include "ScreenFixture.h"
#include "Screen/PageLayer.h"
#include "Screen/SentenceLayer.h"
#include "Room/HomeLayer.h"
#include "Tutorial/Opening.h"
#include "engine/Button.h"
#include "engine/Text.h"

using namespace screen_test;

namespace {

// Puts the title scene on and hangs pages straight on it. With no sentence box in between, no
// typing timer runs, and a test makes each step itself with runAnimation() or runAnimationAll().
// Time is advanced only to let fades and delayed resets finish.
struct Page : ScreenFixture {
    Tessel::Scene* screen = nullptr;
    void SetUp() override {
        ScreenFixture::SetUp();
        driver.runScene(SceneManager::getInstance()->scene(SceneManager::TITLE));
        screen = SceneManager::getInstance()->currentScene;
    }
    PageLayer* make(const std::string& text) {
        PageLayer* page = PageLayer::createWithText(text, "imageArray");
        EXPECT_NE(page, nullptr);
        screen->addChild(page);
        return page;
    }
    // Rows are the page's children, tagged by line from 0, so "ab@\ncd" has rows 0 and 1.
    static engine::Node* row(PageLayer* page, int i) { return page->getChildByTag(i); }
    // Counts only labels at full opacity. One still fading in is not counted, so tests wait 0.45 s
    // after runAnimationAll() before counting.
    static int shown(PageLayer* page) {
        int n = 0;
        for (const auto& part : page->getLabel())
            for (engine::Text* label : part) n += label->getOpacity() == 255;
        return n;
    }
};

TEST_F(Page, ALineIsOneRowOfHiddenLabelsThatTheStepsRevealAndCentre) {
    PageLayer* page = make("abc");
    auto parts = page->getLabel();
    ASSERT_EQ(parts.size(), 1u);
    ASSERT_EQ(parts[0].size(), 3u);
    // A narrow character advances half the font size: 22 / 2 = 11.
    const float xs[] = {0, 11, 22};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(parts[0][i]->getPositionX(), xs[i]);
        EXPECT_EQ(parts[0][i]->getOpacity(), 0);
        EXPECT_EQ(parts[0][i]->getAnchorPoint(), engine::Vec2(0.7f, 0));
        EXPECT_FLOAT_EQ(parts[0][i]->getFontSize(), 22);
    }
    engine::Node* line = row(page, 0);
    ASSERT_NE(line, nullptr);
    // The row's width is the x of its last label, 22 here, not the 33 that three advances of 11
    // would make.
    EXPECT_FLOAT_EQ(line->getContentSize().width, 22);
    EXPECT_FLOAT_EQ(line->getPositionX(), 320);
    EXPECT_FLOAT_EQ(line->getPositionY(), 100);
    for (int step = 1; step <= 3; ++step) {
        page->runAnimation();
        EXPECT_EQ(shown(page), step);
        // The row slides left by half of one character's share of its width at each step, so the
        // text stays centred as it grows: 22 / 3 / 2 is about 3.67, which takes x from 320 to
        // 316.33, 312.67 and at last 309.
        EXPECT_NEAR(line->getPositionX(), 320 - step * 22.0f / 3 / 2, 1e-3);
    }
    EXPECT_TRUE(page->isFinishAnimete());
    EXPECT_FALSE(page->isRunningAnimete());
    driver.advanceSeconds(0.15);
    EXPECT_EQ(page->getPartIndex(), 0);
    EXPECT_EQ(page->getCharIndex(), 0);
}

// A wide character advances the full 22. The 28th sits at 594; the 29th would sit at 616, past
// 600, so it goes 30 lower at 616 - 600 = 16, and the 30th at 638 - 600 = 38.
TEST_F(Page, ALongLineHangsItsCharactersPast600Lower) {
    std::string text;
    for (int i = 0; i < 30; ++i) text += "あ";
    PageLayer* page = make(text);
    auto part = page->getLabel().at(0);
    ASSERT_EQ(part.size(), 30u);
    for (size_t k = 0; k < 28; ++k) {
        EXPECT_FLOAT_EQ(part[k]->getPositionX(), 22.0f * static_cast<float>(k)) << k;
        EXPECT_FLOAT_EQ(part[k]->getPositionY(), 0) << k;
    }
    EXPECT_FLOAT_EQ(part[28]->getPositionX(), 16);
    EXPECT_FLOAT_EQ(part[29]->getPositionX(), 38);
    EXPECT_FLOAT_EQ(part[28]->getPositionY(), -30);
    EXPECT_FLOAT_EQ(part[29]->getPositionY(), -30);
    // A wide character is anchored at 0.3, a narrow one at 0.7.
    EXPECT_EQ(part[0]->getAnchorPoint(), engine::Vec2(0.3f, 0));
    // The characters that wrapped are still in row 0; only their own y changed, not the row's.
    EXPECT_FLOAT_EQ(row(page, 0)->getPositionY(), 100);
}

TEST_F(Page, AnAtMarkAtTheEndOfALinePausesTyping) {
    PageLayer* page = make("ab@\ncd");
    // The mark splits the text into parts and gets no label itself, so the four letters are all
    // there is to show.
    ASSERT_EQ(page->getLabel().size(), 2u);
    ASSERT_NE(row(page, 1), nullptr);
    page->runAnimation();
    page->runAnimation();
    EXPECT_TRUE(page->isRunningAnimete());
    page->runAnimation();  // the end of the first part
    EXPECT_FALSE(page->isRunningAnimete());
    EXPECT_FALSE(page->isFinishAnimete());
    EXPECT_EQ(shown(page), 2);
    // One step both resumes typing and shows "c", so no extra step is spent on leaving the pause.
    page->runAnimation();
    EXPECT_TRUE(page->isRunningAnimete());
    EXPECT_EQ(shown(page), 3);
    page->runAnimation();
    EXPECT_TRUE(page->isFinishAnimete());
    EXPECT_EQ(shown(page), 4);
}

TEST_F(Page, ShowingAPartAtOnce) {
    PageLayer* page = make("ab@\ncd");
    page->runAnimationAll();  // the first part: on to the next, not shown
    EXPECT_FALSE(page->isFinishAnimete());
    // The part index moves within the call, while the labels reach full opacity only later. Input
    // is ignored in between.
    EXPECT_EQ(page->getPartIndex(), 1);
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    driver.advanceSeconds(0.45);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    EXPECT_EQ(shown(page), 2);
    page->runAnimationAll();  // the last part finishes the page
    EXPECT_TRUE(page->isFinishAnimete());
    driver.advanceSeconds(0.45);
    EXPECT_EQ(shown(page), 4);
    // The index wraps to 0 after the last part, so it cannot tell a finished page from a fresh
    // one; isFinishAnimete() can.
    EXPECT_EQ(page->getPartIndex(), 0);
    float width = row(page, 1)->getContentSize().width;
    // Showing a part at once puts the row half its width left of 320 and then 11 further: a width
    // of 11 gives 314.5 - 11 = 303.5.
    EXPECT_FLOAT_EQ(row(page, 1)->getPositionX(), (640 - width) * 0.5f - 11);
}

// In each case steps is an upper limit and labels an exact count. "abc@" leaves an empty part
// after the mark, so it may take one step more than its three letters.
TEST_F(Page, EmptyLastPartsFinishThePageAndNeverReadPastIt) {
    struct Case { const char* text; int steps; int labels; };
    const Case cases[] = {{"abc@", 4, 3}, {"", 1, 0}, {"a@\n@", 3, 1}};
    for (const Case& c : cases) {
        PageLayer* page = make(c.text);
        int steps = 0;
        // The limit of 20 ends the loop when a page never finishes, so the test fails instead of
        // hanging.
        while (!page->isFinishAnimete() && steps < 20) {
            page->runAnimation();
            ++steps;
        }
        EXPECT_TRUE(page->isFinishAnimete()) << c.text;
        EXPECT_LE(steps, c.steps) << c.text;
        EXPECT_EQ(shown(page), c.labels) << c.text;
        for (int i = 0; i < 5; ++i) page->runAnimation();  // further steps read nothing past the parts
        EXPECT_EQ(shown(page), c.labels) << c.text;
    }
    EXPECT_TRUE(driver.log().assertions().empty());
}

TEST_F(Page, ShowingAnEmptyPartLeavesNoInputBlock) {
    PageLayer* page = make("");
    page->runAnimationAll();
    EXPECT_TRUE(page->isFinishAnimete());
    // No time has passed since the call, so an empty part must not leave a block waiting for some
    // later action to lift it.
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    PageLayer* tail = make("ab@");
    tail->runAnimationAll();  // "ab", then only the empty tail is left
    driver.advanceSeconds(0.5);
    // One call was enough to finish, as the part after "ab" is empty. The second call therefore
    // meets a page that is already finished, and it must not leave input blocked either.
    EXPECT_TRUE(tail->isFinishAnimete());
    tail->runAnimationAll();
    driver.advanceSeconds(0.45);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
}

TEST_F(Page, ArabicUsesTheSmallerSize) {
    // Set before the page is made, so that the layout already uses the Arabic size.
    engine::Device::setLanguageOverride("ar");
    PageLayer* page = make("aあb");
    auto part = page->getLabel().at(0);
    EXPECT_EQ(page->getFontSize(), 17);
    // Half of 17 for the narrow "a" gives 8.5; the full 17 for the wide character then puts "b" at
    // 25.5.
    EXPECT_FLOAT_EQ(part[1]->getPositionX(), 8.5f);
    EXPECT_FLOAT_EQ(part[2]->getPositionX(), 25.5f);
}

TEST_F(Page, ResetHidesEverythingAndReleaseForgetsTheLabels) {
    PageLayer* page = make("ab");
    page->runAnimation();
    page->runAnimation();
    page->reset();
    EXPECT_EQ(shown(page), 0);
    // After a reset the page counts as typing again and not finished, ready to be stepped from its
    // start.
    EXPECT_TRUE(page->isRunningAnimete());
    EXPECT_FALSE(page->isFinishAnimete());
    // Here release() empties the labels, and the page can still be called: the next step finds no
    // part and finishes at once.
    page->release();
    EXPECT_TRUE(page->getLabel().empty());
    page->runAnimation();
    EXPECT_TRUE(page->isFinishAnimete());
}

TEST_F(Page, CharactersSplitByTheirLeadByte) {
    // One character each of one, two, three and four bytes.
    auto chars = PageLayer::splitString("aé€😀");
    ASSERT_EQ(chars.size(), 4u);
    EXPECT_EQ(chars[1], "é");
    EXPECT_EQ(chars[2], "€");
    EXPECT_EQ(chars[3], "😀");
    // The lead byte E3 announces three bytes but only two are left. They are kept together as one
    // last character, and nothing is read past the end.
    auto cut = PageLayer::splitString("a\xE3\x81");  // a three-byte character cut short
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_EQ(cut[1], "\xE3\x81");
    EXPECT_TRUE(PageLayer::match("a size b", PageLayer::Pattern::SIZE));
    EXPECT_FALSE(PageLayer::match("colour", PageLayer::Pattern::COLOR));
}

TEST_F(Page, MarkupTagsSetSizeAndColour) {
    PageLayer* page = make("x");
    struct Tag { const char* text; int sizeAfter; engine::Color3B colour; int moved; };
    // The rows run in order on one page, so size and colour carry over: the second keeps 24 from
    // the first, and "$plain$" keeps what the third set. The last column is the length between the
    // two dollar signs, "size:24" being 7; a tag that is not recognised moves the index by 0.
    const Tag tags[] = {
        {"$size:24$", 24, engine::Color3B(255, 255, 255), 7},
        {"$color:Blue$", 24, engine::Color3B(0, 0, 255), 10},
        {"$both:30Green$", 30, engine::Color3B(0, 255, 0), 12},
        {"$plain$", 30, engine::Color3B(0, 255, 0), 0},
    };
    for (const Tag& t : tags) {
        auto chars = PageLayer::splitString(t.text);
        int index = 0;
        page->customText(chars, &index);
        EXPECT_EQ(page->getFontSize(), t.sizeAfter) << t.text;
        EXPECT_EQ(page->getTextColor(), t.colour) << t.text;
        EXPECT_EQ(index, t.moved) << t.text;
    }
    int index = 0;
    // An unknown colour name gives white and leaves the index alone.
    EXPECT_EQ(page->customColor("color:Purple", &index), engine::Color3B(255, 255, 255));
    EXPECT_EQ(index, 0);
}

// The sentence box

struct Sentence : ScreenFixture {
    GameScene* game = nullptr;
    void SetUp() override {
        ScreenFixture::SetUp();
        game = settledGame();
        ASSERT_NE(game, nullptr);
    }
    // The star separates pages, so "one*two*three" makes three.
    SentenceLayer* make(const std::string& text) {
        SentenceLayer* box = SentenceLayer::createWithText(text, "", "*");
        EXPECT_NE(box, nullptr);
        game->addChild(box);
        return box;
    }
    /// Seconds from now until the page shows n characters.
    double untilShown(SentenceLayer* box, size_t page, int n, double limit = 10) {
        // Time is counted from this call, so calls in a row measure the gaps between characters.
        // Stepping by single frames keeps the error to about one frame, and the -1 on running out
        // of time fails the callers' EXPECT_NEAR.
        double start = driver.time();
        while (driver.time() - start < limit) {
            if (countShown(box, page) >= n) return driver.time() - start;
            driver.advanceFrames(1);
        }
        return -1;
    }
    static int countShown(SentenceLayer* box, size_t page) {
        int n = 0;
        for (const auto& part : box->getPage(page)->getLabel())
            for (engine::Text* label : part) n += label->getOpacity() == 255;
        return n;
    }
    /// An opening at position 1 with its own timeline (its close 2 s on, its 5 s touch block) out
    /// of the way: the box only reads its counter and calls it.
    Opening* pushOpening() {
        Opening* opening = Opening::create();
        game->addObjectLayer(opening);
        opening->stopAllActions();
        // The touch block is a child of the game, so stopping the opening's actions does not
        // remove it. It is known by its size, and left in place it would add to the blocks()
        // counts of the tests.
        for (BaseLayer* layer : childrenOfType<BaseLayer>(game))
            if (layer->getContentSize() == engine::Size(2000, 2000)) layer->removeFromParent();
        return opening;
    }
};

TEST_F(Sentence, TypingStartsAfterAFifthOfASecondAtTheLanguagesPace) {
    struct Pace { const char* language; double interval; };
    for (Pace p : {Pace{"en", 0.05}, Pace{"ja", 0.1}, Pace{"ko", 0.1}, Pace{"zh", 0.1}}) {
        engine::Device::setLanguageOverride(p.language);
        SentenceLayer* box = make("abcd");
        EXPECT_FLOAT_EQ(box->getTypingInterval(), static_cast<float>(p.interval)) << p.language;
        EXPECT_NEAR(untilShown(box, 0, 1), 0.2, 0.02) << p.language;
        EXPECT_NEAR(untilShown(box, 0, 2), p.interval, 0.02) << p.language;
        // From the second character to the fourth is two intervals: 0.1 s in English, 0.2 s in the
        // others.
        EXPECT_NEAR(untilShown(box, 0, 4), 2 * p.interval, 0.02) << p.language;
        box->removeFromParent();
    }
}

TEST_F(Sentence, TheBoxIsATranslucentBandThatHidesTheButtons) {
    SentenceLayer* box = make("a");
    EXPECT_EQ(box->getOpacity(), 191);
    EXPECT_EQ(box->getContentSize(), engine::Size(640, 300));
    EXPECT_TRUE(GameManager::getInstance()->isButtonsHidden());
    EXPECT_EQ(box->getNextMarker()->getTitleText(), "▽");
    EXPECT_EQ(box->getPageCount(), 1u);
    EXPECT_EQ(make("one*two*three")->getPageCount(), 3u);
}

TEST_F(Sentence, AnAtMarkPausesUntilATap) {
    SentenceLayer* box = make("ab@\ncd");
    driver.advanceSeconds(1);
    EXPECT_EQ(countShown(box, 0), 2);
    EXPECT_FALSE(box->isTyping());
    EXPECT_GT(box->getNextMarker()->getNumberOfRunningActions(), 0u);  // blinking
    box->onTouchBegan();
    EXPECT_EQ(box->getNextMarker()->getOpacity(), 0);
    driver.advanceSeconds(0.5);
    EXPECT_EQ(countShown(box, 0), 4);
    EXPECT_TRUE(box->getPage(0)->isFinishAnimete());
}

TEST_F(Sentence, ATapWhileTypingShowsThePartAtOnce) {
    SentenceLayer* box = make("abcdefghij");
    // Even at the quicker pace of 0.05 s only about three of the ten characters are out by now, so
    // the tap lands while typing.
    driver.advanceSeconds(0.3);
    int before = countShown(box, 0);
    EXPECT_LT(before, 10);
    box->onTouchBegan();
    EXPECT_FALSE(box->isTyping());
    driver.advanceSeconds(0.45);
    EXPECT_EQ(countShown(box, 0), 10);
    EXPECT_TRUE(box->getPage(0)->isFinishAnimete());
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
}

TEST_F(Sentence, APageTurnWipesTheTextBlocksBrieflyAndTypesTheNextPage) {
    SentenceLayer* box = make("abc*de");
    driver.advanceSeconds(1);
    ASSERT_TRUE(box->getPage(0)->isFinishAnimete());
    box->onTouchBegan();
    EXPECT_EQ(box->getPageIndex(), 1);
    EXPECT_EQ(blocks(game), 1);
    driver.advanceSeconds(0.55);
    EXPECT_EQ(blocks(game), 0);
    driver.advanceSeconds(0.2);
    EXPECT_EQ(countShown(box, 0), 0);  // wiped within 0.7 s
    EXPECT_EQ(countShown(box, 1), 0);
    double first = untilShown(box, 1, 1);
    // 0.55 + 0.2 = 0.75 s have passed since the turn, so the first character is due about 0.25 s
    // from here.
    EXPECT_NEAR(0.75 + first, 1.0, 0.03);  // typing resumes 1.0 s after the turn
}

TEST_F(Sentence, WithoutAnOpeningTheLastPageRemovesTheBoxAndTheButtonsReturn) {
    SentenceLayer* box = make("abc");
    // Leaving the game drops the parent's reference; this one keeps the box alive for the checks
    // after it and is given back at the end.
    box->retain();
    driver.advanceSeconds(1);
    box->onTouchBegan();
    EXPECT_EQ(box->getParent(), nullptr);
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    driver.advanceSeconds(0.55);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    EXPECT_FALSE(GameManager::getInstance()->isButtonsHidden());
    EXPECT_TRUE(game->getHeader()->isVisible());
    box->release();
}

TEST_F(Sentence, AViewOtherThanTheOpeningAtPositionOneIsNoOpening) {
    // The probe takes position 1, where the box looks for an opening, so the box has to tell the
    // two apart by type and not by position alone.
    game->addObjectLayer(ProbeView::make());
    SentenceLayer* box = make("ab*cd");
    box->retain();
    driver.advanceSeconds(1);
    box->onTouchBegan();
    driver.advanceSeconds(0.6);
    EXPECT_FALSE(driver.log().contains("opening"));
    // Typing resumes 1.0 s after the turn. With the 0.6 s above this makes 2.1 s, enough for "cd"
    // to finish, so the next tap ends the box instead of showing the rest of the page.
    driver.advanceSeconds(1.5);
    box->onTouchBegan();
    EXPECT_EQ(box->getParent(), nullptr);
    box->release();
}

TEST_F(Sentence, ThePageTurnsTellTheOpeningAndItsSceneCountSetsTheWait) {
    Opening* opening = pushOpening();
    SentenceLayer* box = make("a*b*c");
    driver.advanceSeconds(1);
    box->onTouchBegan();  // scene count 0: a 0.5 s wait
    EXPECT_EQ(blocks(game), 1);
    driver.advanceSeconds(0.4);
    // The count goes up when the wait ends, not at the tap. The log line carries the count from
    // before the rise, hence "opening 0".
    EXPECT_EQ(opening->sceneCount, 0);
    driver.advanceSeconds(0.15);
    EXPECT_EQ(opening->sceneCount, 1);
    EXPECT_TRUE(driver.log().contains("opening 0"));
    EXPECT_EQ(blocks(game), 0);
    driver.advanceSeconds(1);
    ASSERT_TRUE(box->getPage(1)->isFinishAnimete());
    box->onTouchBegan();  // scene count 1: a 4.0 s wait and typing after 4.5 s
    driver.advanceSeconds(3.9);
    EXPECT_EQ(blocks(game), 1);
    EXPECT_EQ(countShown(box, 2), 0);
    driver.advanceSeconds(0.2);
    EXPECT_EQ(blocks(game), 0);
    // 3.9 + 0.2 + 0.45 = 4.55 s after the tap, just past the 4.5 s at which typing starts.
    driver.advanceSeconds(0.45);
    EXPECT_EQ(countShown(box, 2), 1);
    EXPECT_EQ(opening->sceneCount, 2);
}

TEST_F(Sentence, AtSceneFiveTheWholeBoxFadesOut) {
    Opening* opening = pushOpening();
    // Set by hand to spare the test five page turns and their waits.
    opening->sceneCount = 5;
    SentenceLayer* box = make("a*b");
    driver.advanceSeconds(1);
    box->onTouchBegan();
    EXPECT_EQ(blocks(game), 0);
    // The fade has not begun at 0.9 s and is over by 1.25 s. Unlike the other page turns, this one
    // puts no block on the game.
    driver.advanceSeconds(0.9);
    EXPECT_EQ(box->getOpacity(), 191);
    driver.advanceSeconds(0.35);
    EXPECT_EQ(box->getOpacity(), 0);
    EXPECT_EQ(countShown(box, 1), 0);  // nothing more is typed
}

TEST_F(Sentence, TheLastPageClosesTheOpening) {
    pushOpening();
    SentenceLayer* box = make("ab");
    driver.advanceSeconds(1);
    box->onTouchBegan();
    // Checked without advancing time: the tap itself closes the opening, which marks 2009 complete
    // and plays the smile.
    EXPECT_TRUE(isComplete(2009));
    EXPECT_EQ(effects(SoundManager::fileName::GIRL_SMILE), 1u);
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    driver.advanceSeconds(10.1);  // the opening leaves in the dark of its black-out
    EXPECT_NE(dynamic_cast<HomeLayer*>(game->getCurrentObjectLayer()), nullptr);
    EXPECT_EQ(game->getObjectLayers().size(), 1u);
}

TEST_F(Sentence, AnOpeningsBoxHearsTapsThroughTheGameScene) {
    Opening* opening = pushOpening();
    EXPECT_EQ(opening->getSentenceLayer(), nullptr);  // the opening makes none of its own
    SentenceLayer* box = SentenceLayer::createWithText("Once upon a time*the end", "", "*");
    box->setPositionY(-300);
    opening->addChild(box);
    // Adding the box as a child does not register it with the opening, so the field is set as
    // well.
    opening->sentenceLayer = box;
    // Sixteen characters at the slowest pace end at 0.2 + 15 * 0.1 = 1.7 s. A tap before that
    // would complete the page, not turn it.
    driver.advanceSeconds(2);
    ASSERT_TRUE(box->getPage(0)->isFinishAnimete());
    driver.tapAt(engine::Vec2(320, 150));  // on the box: it does not swallow, the scene hears it
    EXPECT_EQ(box->getPageIndex(), 1);
}

}  // namespace
