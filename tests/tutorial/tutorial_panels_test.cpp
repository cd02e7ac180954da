// The tutorial's instruction panels: they take every touch while up, tap away only on the panel
// and only after their touch block, show the hand's drag over and over, and count the step.
#include "TutorialFixture.h"
#include <algorithm>
#include "engine/Text.h"

using namespace tutorial_test;

namespace {

using Panels = TutorialFixture;

TEST_F(Panels, WhileAPanelIsUpTapsOutsideItDoNothingAndATapOnItRemovesTheLayer) {
    ASSERT_NO_FATAL_FAILURE(beginTutorial());
    ASSERT_EQ(panelUp(), 1);
    for (engine::Vec2 outside : {engine::Vec2(320, 1000), engine::Vec2(100, 900)}) {
        driver->tapAt(outside);
        driver->advanceSeconds(0.6);
        EXPECT_EQ(panelUp(), 1);
    }
    // The box lies under the panel: the tap takes the panel away, not the player into the box.
    tap("@view/front/box");
    driver->advanceSeconds(0.3);
    EXPECT_EQ(topName(), "TutorialRoom");
    EXPECT_EQ(panelUp(), 0);
    driver->advanceSeconds(0.3);
    EXPECT_EQ(instruction(), nullptr);
    EXPECT_EQ(step(), 1);
    tap("@view/front/box");
    driver->advanceSeconds(0.6);
    EXPECT_EQ(topName(), "TutorialBox");
}

// A tap during the panel's touch block (1.5 s, or 2.5 s for the fourth, which comes 1 s late) is
// swallowed; the panel goes only with a tap after it.
TEST_F(Panels, TheFirstTapsAreSwallowedForTheBlockOfThePanel) {
    const struct {
        const char* move;
        int panel;
        double early, late;  // seconds after the move
    } cases[] = {{"back in the room", 2, 1.3, 1.6}, {"the handle is taken", 4, 2.5, 2.8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.move);
        restart("en");
        ASSERT_NO_FATAL_FAILURE(beginTutorial());
        ASSERT_TRUE(playCourse(c.move));
        const Move& move = course()[static_cast<size_t>(moveIndex(c.move))];
        double start = driver->time();
        move.act(*this);
        if (c.panel == 4) {
            driver->advanceSeconds(start + 1.1 - driver->time());
            EXPECT_EQ(panelUp(), 0);  // it waits a second for the zoom view
        }
        driver->advanceSeconds(start + c.early - driver->time());
        ASSERT_EQ(panelUp(), c.panel);
        ASSERT_TRUE(tap("TutorialSentence/" + std::to_string(c.panel)));
        EXPECT_EQ(panelUp(), c.panel);
        driver->advanceSeconds(start + c.late - driver->time());
        ASSERT_TRUE(tap("TutorialSentence/" + std::to_string(c.panel)));
        driver->advanceSeconds(0.6);
        EXPECT_EQ(instruction(), nullptr);
    }
}

TEST_F(Panels, TheHandOfTheFourthPanelDragsFromTheFirstSlotOverAndOver) {
    ASSERT_NO_FATAL_FAILURE(beginTutorial());
    ASSERT_TRUE(playCourse("the handle is taken"));
    tap("@view/front/item");
    driver->advanceSeconds(0.25);  // the handle fades out, then the panel is made
    TutorialSentence* layer = instruction();
    ASSERT_NE(layer, nullptr);
    double made = driver->time();
    engine::ImageView* panel = layer->getPanels().at(3);
    engine::Node* fade = panel->getChildByName("fade");
    engine::Node* hand = panel->getChildByName("hand");
    engine::Node* handle = panel->getChildByName("handle");
    ASSERT_NE(fade, nullptr);
    ASSERT_NE(hand, nullptr);
    ASSERT_NE(handle, nullptr);
    float headerY = game->getHeader()->getPositionY();
    EXPECT_EQ(fade->getPosition(), engine::Vec2(bar()->getSlot(0)->getPositionX(), headerY - 150));
    EXPECT_EQ(handle->getPosition(), engine::Vec2(bar()->getSlot(1)->getPositionX(), headerY - 150));
    const engine::Vec2 target(320, 692.5f);
    for (double cycle : {0.0, 3.2}) {
        SCOPED_TRACE(cycle);
        driver->advanceSeconds(made + cycle + 1.4 - driver->time());
        EXPECT_EQ(hand->getPosition(), fade->getPosition());
        EXPECT_EQ(hand->getOpacity(), 255);
        driver->advanceSeconds(made + cycle + 2.25 - driver->time());
        EXPECT_GT(hand->getPositionX(), fade->getPositionX());
        EXPECT_LT(hand->getPositionX(), target.x);
        driver->advanceSeconds(made + cycle + 3.05 - driver->time());
        EXPECT_EQ(hand->getPosition(), target);
        EXPECT_LT(hand->getOpacity(), 255);
    }
    // Tapped away, the hand stops with the layer.
    ASSERT_NO_FATAL_FAILURE(dismiss());
    EXPECT_EQ(instruction(), nullptr);
}

// A panel fades in over a second (eased out); its text comes a second later, over a fifth of a
// second, so the player reads it once the panel is there.
TEST_F(Panels, ThePanelFadesInAndItsTextFollowsASecondLater) {
    ASSERT_NO_FATAL_FAILURE(beginTutorial());
    ASSERT_TRUE(playCourse("back in the room"));
    driver->tapNode(game->getBackButton());
    double t0 = driver->time() - 1.0 / 60;  // the panel has run a frame when the tap returns
    auto at = [&](double t) { driver->advanceSeconds(t0 + t - driver->time()); };
    TutorialSentence* layer = instruction();
    ASSERT_NE(layer, nullptr);
    engine::ImageView* panel = layer->getPanels().at(1);
    auto* label = dynamic_cast<engine::Text*>(panel->getChildByName("label"));
    ASSERT_NE(label, nullptr);
    at(0.5);
    EXPECT_NEAR(panel->getOpacity(), 180, 12) << "eased out: more than half way at half time";
    EXPECT_EQ(label->getOpacity(), 0);
    at(0.95);
    EXPECT_EQ(label->getOpacity(), 0) << "no text before the panel is in";
    at(1.05);
    EXPECT_EQ(panel->getOpacity(), 255);
    EXPECT_NEAR(label->getOpacity(), 64, 30);
    at(1.25);
    EXPECT_EQ(label->getOpacity(), 255);
    EXPECT_EQ(label->getString(), SentenceManager::getInstance()->getSentence(41));
}

TEST_F(Panels, TheHighlightBlinksUntilThePanelIsTapped) {
    ASSERT_NO_FATAL_FAILURE(beginTutorial());
    ASSERT_TRUE(playCourse("back in the room"));
    back();
    TutorialSentence* layer = instruction();
    ASSERT_NE(layer, nullptr);
    engine::Node* fade = layer->getPanels().at(1)->getChildByName("fade");
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->getPositionY(), game->getFooter()->getPositionY() + 150);
    EXPECT_FLOAT_EQ(fade->getScale(), game->getLeftButton()->getScale());
    std::vector<int> seen;
    for (int i = 0; i < 12; ++i) {
        driver->advanceSeconds(0.25);
        seen.push_back(fade->getOpacity());
    }
    EXPECT_EQ(seen[2], 255);  // still before the blinking starts at 1 s
    EXPECT_LT(*std::min_element(seen.begin() + 4, seen.end()), 100);
    EXPECT_GT(*std::max_element(seen.begin() + 4, seen.end()), 150);
    ASSERT_TRUE(tap("TutorialSentence/2"));
    int stopped = fade->getOpacity();
    driver->advanceSeconds(0.3);
    EXPECT_EQ(fade->getOpacity(), stopped);
}

TEST_F(Panels, EveryLayerMadeCountsAStepEvenWhenTheLastOneIsStillUp) {
    ASSERT_NO_FATAL_FAILURE(beginTutorial());
    ASSERT_EQ(step(), 1);
    ASSERT_NE(TutorialSentence::present(44), nullptr);
    ASSERT_NE(TutorialSentence::present(44), nullptr);
    EXPECT_EQ(step(), 3);
    EXPECT_EQ(countOnScreen<TutorialSentence>(), 3);
}

// A sentence that no panel belongs to is logged, and no layer is left to swallow every touch.
TEST_F(Panels, ASentenceWithoutAPanelLeavesNothingBehind) {
    ASSERT_NO_FATAL_FAILURE(beginTutorial());
    ASSERT_NO_FATAL_FAILURE(dismiss());
    for (int sentence : {39, 45, 0}) {
        driver->log().clear();
        EXPECT_EQ(TutorialSentence::present(sentence), nullptr);
        EXPECT_TRUE(driver->log().contains("no panel for sentence")) << sentence;
    }
    EXPECT_EQ(step(), 1);  // nothing was shown, so no step is counted
    driver->advanceSeconds(1.6);
    EXPECT_EQ(instruction(), nullptr);
    tap("@view/front/box");
    driver->advanceSeconds(0.6);
    EXPECT_EQ(topName(), "TutorialBox");
}

}  // namespace
