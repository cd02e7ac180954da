// The video player keeps its file and counts its time; headless it draws nothing.
#include <gtest/gtest.h>

#include "Driver.h"
#include "driver_fixture.h"
#include "engine/Scene.h"
#include "engine/VideoPlayer.h"

using namespace engine;
using engine::testing::Driver;

namespace {

// Takes a VideoPlayer through play, stop, its end and removal on simulated time, with no real
// movie behind it. The fixture puts the player into the running scene because played time advances
// only there; the last test leaves its player outside to show that.
struct VideoFixture : DriverSceneTest {
    VideoPlayer* player = nullptr;
    void SetUp() override {
        DriverSceneTest::SetUp();
        player = VideoPlayer::create();
        scene->addChild(player);
    }
};

TEST_F(VideoFixture, StartsStoppedWithTouchOff) {
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(player->isTouchEnabled());
    EXPECT_EQ(player->getPlayedTime(), 0.0f);
    player->setKeepAspectRatioEnabled(true);
    EXPECT_TRUE(player->isKeepAspectRatioEnabled());
}

// No duration is set and the file does not resolve, so there is no end to reach. Playing still
// starts, the missing name is logged, and only stop() ends it, leaving the played time where it
// was.
TEST_F(VideoFixture, PlaysUntilStoppedWhenItsLengthIsUnknown) {
    player->setFileName("no_such_movie.mp4");
    player->play();
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->getFileName(), "no_such_movie.mp4");
    EXPECT_EQ(player->getResolvedPath(), "");
    EXPECT_TRUE(driver.log().contains("no_such_movie.mp4"));
    driver.advanceSeconds(3);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_NEAR(player->getPlayedTime(), 3.0f, 0.02f);
    player->stop();
    driver.advanceSeconds(1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_NEAR(player->getPlayedTime(), 3.0f, 0.02f);
}

TEST_F(VideoFixture, EndsAtItsLengthAndAPlayRestartsIt) {
    player->setDuration(1.0f);
    player->play();
    struct Step { double advance; bool playing; };
    // The steps add up to 0.5, 0.99 and 1.04 seconds around a length of 1. The played time is then
    // held at exactly 1, without the overshoot.
    for (Step s : {Step{0.5, true}, Step{0.49, true}, Step{0.05, false}}) {
        driver.advanceSeconds(s.advance);
        EXPECT_EQ(player->isPlaying(), s.playing) << driver.time();
    }
    EXPECT_EQ(player->getPlayedTime(), 1.0f);
    player->play();
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->getPlayedTime(), 0.0f);
}

TEST_F(VideoFixture, RemovalStopsIt) {
    player->play();
    driver.advanceSeconds(0.5);
    player->removeFromParent();
    EXPECT_FALSE(player->isPlaying());
}

TEST(VideoPlayer, TimeDoesNotRunOffTheRunningScene) {
    Driver driver;
    driver.runScene(Scene::create());
    VideoPlayer* player = VideoPlayer::create();
    // With no parent to hold it, the player needs this reference to outlive the pool while frames
    // run.
    player->retain();
    player->play();
    driver.advanceSeconds(1);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(player->getPlayedTime(), 0.0f);
    player->release();
}

}  // namespace
