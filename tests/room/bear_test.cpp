// The bear's corner (Bear) and its two closer views, the paw (BearHand) and the paint
// (BearPaint): what they show in each run, the trades of the vase for the fish and of the white
// roller for the red one, the paint can that belongs to the second run, and the five runners.
#include <algorithm>
#include <cmath>
#include "RoomFixture.h"
#include "Common/DataManager.h"
#include "Room/Bear.h"
#include "Room/BearHand.h"
#include "Room/BearPaint.h"
#include "Room/HomeLayer.h"

using namespace room_test;

namespace {

struct BearCorner : RoomFixture {
    void SetUp() override {
        RoomFixture::SetUp();
        play();
        DataManager::getInstance()->saveVibFlg(true);
    }
};

TEST_F(BearCorner, WhatTheThreeViewsShowFollowsTheRunTheFishAndTheCan) {
    struct Case {
        bool cleared;
        bool fishGot;
        bool canGot;
    };
    const Case cases[] = {
        {false, false, false}, {false, true, false}, {true, false, false}, {true, true, true},
    };
    for (const Case& c : cases) {
        newGame();
        if (c.cleared) complete(2002);
        if (c.fishGot) markGot(1024);
        if (c.canGot) markGot(1043);
        std::string what = std::string(c.cleared ? "second run" : "first run") + (c.fishGot ? ", fish got" : "") +
                           (c.canGot ? ", can got" : "");
        ObjectLayer* bear = Bear::create();
        ObjectLayer* hand = BearHand::create();
        ObjectLayer* paint = BearPaint::create();
        ASSERT_TRUE(bear && hand && paint);
        EXPECT_EQ(shows(bear, "red"), !c.cleared) << what;
        EXPECT_EQ(shows(bear, "fish"), !c.fishGot) << what;
        EXPECT_EQ(shows(bear, "paint"), !c.canGot) << what;
        EXPECT_EQ(nodeOf(hand, "fish")->getOpacity(), c.fishGot ? 0 : 255) << what;
        EXPECT_EQ(nodeOf(paint, "red")->getOpacity(), c.cleared ? 0 : 255) << what;
        EXPECT_EQ(shows(paint, "can"), !c.canGot) << what;
        EXPECT_EQ(nodeOf(paint, "action")->getOpacity(), 0) << what;
    }
}

TEST_F(BearCorner, ThePawAndThePaintOpenTheirViews) {
    open(Bear::create());
    tap("@view/left");
    EXPECT_EQ(topName(), "BearHand");
    goBack();
    tap("@view/right");
    EXPECT_EQ(topName(), "BearPaint");
}

// In the first run a tap on the can does nothing in the paint's view and, in the bear's, goes
// through to the paint behind it; only the second run lets either view give the can.
TEST_F(BearCorner, ThePaintCanIsTakenOnlyInTheSecondRun) {
    open(Bear::create());
    tap("@view/paint");
    driver.advanceSeconds(0.5);
    EXPECT_FALSE(got(1043));
    EXPECT_EQ(topName(), "BearPaint");
    tap("@view/can");
    driver.advanceSeconds(0.5);
    EXPECT_FALSE(got(1043));
    EXPECT_TRUE(visible("@view/can"));
    home();

    for (bool fromBear : {true, false}) {
        newGame();
        complete(2002);
        ObjectLayer* bear = open(Bear::create());
        if (!fromBear) tap("@view/right");
        ObjectLayer* view = top();
        const char* can = fromBear ? "paint" : "can";
        tap(std::string("@view/") + can);
        driver.advanceSeconds(0.5);
        EXPECT_TRUE(got(1043)) << view->getTypeName();
        EXPECT_EQ(nodeOf(view, can)->getOpacity(), 0) << view->getTypeName();  // faded out as taken
        closeItemView();
        if (!fromBear) {
            goBack();
            EXPECT_FALSE(shows(bear, "paint"));
        }
        EXPECT_FALSE(shows(Bear::create(), "paint")) << view->getTypeName();
        EXPECT_FALSE(shows(BearPaint::create(), "can")) << view->getTypeName();
        EXPECT_FALSE(shows(HomeLayer::create(), "front/paintCan"));
        home();
    }
}

TEST_F(BearCorner, TheFullVaseBuysTheFish) {
    for (bool dropped : {false, true}) {
        newGame();
        ObjectLayer* bear = open(Bear::create());
        tap("@view/left");
        ObjectLayer* hand = top();
        engine::Node* fish = nodeOf(hand, "fish");
        host->clear();
        if (dropped)
            ASSERT_TRUE(drop(1023, "@view/touch"));
        else
            ASSERT_TRUE(use(1023, "@view/touch"));
        clock();
        double start = dropped ? 0.7 : 0;  // a drop flies the vase to the paw first
        at(start + 0.1);
        EXPECT_TRUE(blocked());
        EXPECT_TRUE(buttonsHidden());
        at(start + 0.5);
        EXPECT_GT(fish->getOpacity(), 0);
        EXPECT_LT(fish->getOpacity(), 255);
        at(start + 1.05);
        EXPECT_EQ(fish->getOpacity(), 0);
        at(start + 1.9);
        EXPECT_FALSE(used(1023));
        EXPECT_FALSE(got(1024));
        EXPECT_TRUE(blocked());
        at(start + 2.05);
        EXPECT_TRUE(used(1023));
        EXPECT_TRUE(got(1024));
        EXPECT_EQ(host->count("vibration"), 1u);
        closeItemView();
        EXPECT_FALSE(blocked());
        goBack();
        EXPECT_FALSE(shows(bear, "fish"));
        home();
    }
}

TEST_F(BearCorner, TheWhiteRollerDippedInThePaintComesOutRed) {
    open(Bear::create());
    tap("@view/right");
    ObjectLayer* paint = top();
    engine::Node* dip = nodeOf(paint, "action");
    engine::Audio::getInstance().clearCalls();
    clock();
    ASSERT_TRUE(use(1039, "@view/touch"));
    EXPECT_TRUE(blocked());
    EXPECT_TRUE(buttonsHidden());
    at(0.45);
    EXPECT_EQ(effects(SoundManager::fileName::INK), 0u);
    at(0.55);
    EXPECT_EQ(effects(SoundManager::fileName::INK), 1u);
    at(1.05);
    EXPECT_EQ(dip->getOpacity(), 255);
    at(1.9);
    EXPECT_EQ(dip->getOpacity(), 255);
    EXPECT_FALSE(used(1039));
    at(2.05);
    EXPECT_TRUE(used(1039));
    EXPECT_TRUE(got(1040));
    at(2.25);
    EXPECT_EQ(dip->getOpacity(), 0);
    EXPECT_EQ(nodeOf(paint, "red")->getOpacity(), 255);  // the paint stays for the next roller
}

TEST_F(BearCorner, OtherItemsOnThePawOrThePaintDoNothing) {
    struct Case {
        const char* opener;
        int item;
        int trade;  // what the right item would give
    };
    const Case cases[] = {{"left", 1039, 1024},  {"left", 1040, 1024},  {"left", 1043, 1024},
                          {"right", 1023, 1040}, {"right", 1024, 1040}, {"right", 1043, 1040}};
    for (const Case& c : cases) {
        newGame();
        open(Bear::create());
        tap(std::string("@view/") + c.opener);
        ObjectLayer* view = top();
        use(c.item, "@view/touch");
        drop(c.item, "@view/touch");
        driver.advanceSeconds(2.5);
        EXPECT_FALSE(used(c.item)) << view->getTypeName() << " " << c.item;
        EXPECT_FALSE(got(c.trade)) << c.item;
        EXPECT_FALSE(blocked()) << c.item;
        home();
    }
}

// The vase and the white roller stay selected while their trade runs: a second tap or drop on the
// target starts nothing more (one sound, one trade).
TEST_F(BearCorner, ASecondUseWhileATradeRunsStartsNothing) {
    struct Case {
        const char* opener;
        int item;
        int gives;
    };
    for (const Case& c : {Case{"left", 1023, 1024}, Case{"right", 1039, 1040}}) {
        for (bool secondIsDrop : {false, true}) {
            newGame();
            open(Bear::create());
            tap(std::string("@view/") + c.opener);
            engine::Audio::getInstance().clearCalls();
            host->clear();
            ASSERT_TRUE(drop(c.item, "@view/touch"));
            clock();
            for (double t : {0.8, 1.2, 1.6, 2.2}) {
                at(t);
                if (secondIsDrop)
                    drop(c.item, "@view/touch");
                else
                    tap("@view/touch");
            }
            at(4);
            EXPECT_TRUE(got(c.gives)) << c.item;
            EXPECT_EQ(host->count("vibration"), 1u) << c.item << (secondIsDrop ? " drop" : " tap");
            EXPECT_EQ(effects(SoundManager::fileName::INK), c.item == 1039 ? 1u : 0u) << c.item;
            home();
        }
    }
}

TEST_F(BearCorner, FiveRunnersCrossTheViewOnceOneAfterAnother) {
    for (bool tablet : {false, true}) {
        host->tablet = tablet;
        Bear* bear = Bear::create();
        std::vector<engine::Node*> runners;
        for (int i = 1; i <= Bear::RUNNERS; ++i) runners.push_back(nodeOf(bear, std::to_string(i)));
        std::vector<float> groundY;
        for (engine::Node* r : runners) {
            EXPECT_FLOAT_EQ(r->getPositionX(), 670);
            EXPECT_FLOAT_EQ(r->getScaleX(), tablet ? 0.75f : 1.0f);
            groundY.push_back(r->getPositionY());
        }
        clock();
        open(bear);
        // Runner i sets off at i x 3.8 s and crosses in 5 s, hopping up to 50 points; its two
        // frames take turns ten times a second.
        int flips = 0;
        bool firstFrame = runners[0]->getChildByName("obj1")->isVisible();
        std::vector<float> highest = groundY;
        std::vector<int> tops;  // the frames at which the first runner is at the top of a hop
        for (int frame = 1; frame <= 21 * 60; ++frame) {
            driver.advanceFrames(1);
            double t = driver.time() - t0;
            bool nowFirst = runners[0]->getChildByName("obj1")->isVisible();
            if (t <= 1.0 && nowFirst != firstFrame) ++flips;
            firstFrame = nowFirst;
            for (size_t i = 0; i < runners.size(); ++i) {
                engine::Node* r = runners[i];
                double start = 3.8 * static_cast<double>(i);
                if (t < start - 0.02) {
                    EXPECT_FLOAT_EQ(r->getPositionX(), 670) << i << " at " << t;
                    // A waiting runner stands wholly beyond the view's right edge, not cut by it.
                    EXPECT_GE(engine::testing::paintedWorldBox(r).getMinX(), 640) << i << " at " << t;
                }
                if (t > start + 5.02) {
                    EXPECT_FLOAT_EQ(r->getPositionX(), -180) << i << " at " << t;
                }
                if (t > start + 1.5 && t < start + 3.5) {
                    engine::testing::Sight sight = engine::testing::sightOf(r);
                    EXPECT_TRUE(sight.seen) << i << " at " << t << ": " << sight.why;
                }
                if (t > start + 0.02 && t < start + 4.98) {
                    EXPECT_NEAR(r->getPositionX(), 670 - 850 * (t - start) / 5, 3.0) << i << " at " << t;
                    EXPECT_NE(r->getChildByName("obj1")->isVisible(), r->getChildByName("obj2")->isVisible());
                }
                EXPECT_GE(r->getPositionY(), groundY[i] - 0.01f);
                EXPECT_LE(r->getPositionY(), groundY[i] + 50.01f);
                highest[i] = std::max(highest[i], r->getPositionY());
            }
            if (t < 5 && std::abs(runners[0]->getPositionY() - (groundY[0] + 50)) < 0.01f) tops.push_back(frame);
        }
        EXPECT_NEAR(flips, 10, 1);
        // Each hop goes up 50 points in 0.2 s and down again in 0.2 s.
        for (size_t i = 0; i < runners.size(); ++i) EXPECT_NEAR(highest[i], groundY[i] + 50, 0.01f) << i;
        ASSERT_GE(tops.size(), 10u);
        for (size_t k = 1; k < tops.size(); ++k) EXPECT_EQ(tops[k] - tops[k - 1], 24) << "hop " << k;
        for (engine::Node* r : runners) EXPECT_EQ(r->getNumberOfRunningActions(), 0u);
        // Coming back from the paw does not start them again; a new view does.
        tap("@view/left");
        back();
        driver.advanceSeconds(1);
        EXPECT_FLOAT_EQ(runners[0]->getPositionX(), -180);
        home();
        Bear* again = open(Bear::create());
        driver.advanceSeconds(1);
        EXPECT_LT(nodeOf(again, "1")->getPositionX(), 670);
        EXPECT_FLOAT_EQ(nodeOf(again, "2")->getPositionX(), 670);
        home();
    }
}

}  // namespace
