// Particle systems: the description file and its fallbacks, emission over simulated time, stop,
// reset, the particle cap, motion and colour over a particle's life, auto-removal and the random
// source.
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>

#include "Driver.h"
#include "driver_fixture.h"
#include "engine/Device.h"
#include "engine/Files.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"

using namespace engine;

namespace {

using Description = ParticleSystem::Description;

// Takes ParticleSystem through parsing, emission, ageing and removal on the driver's simulated
// clock. File tests write descriptions into the driver's data folder, which the fixture makes a
// search path so that a bare name finds them. Behaviour tests mostly start from steady(), change a
// few values and put the system into the scene with added(), because it advances only there.
// Expected counts follow from rate and life: 60 a second living 0.5 seconds level off at 30. The
// last test calls the parser directly, without files.
struct ParticleTest : DriverSceneTest {
    void SetUp() override {
        DriverSceneTest::SetUp();
        Files::getInstance().addSearchPath(driver.dataDir());
    }
    // Adds the slash only if the folder lacks one; back() needs a non-empty path. ASSERT_TRUE
    // returns from this helper alone, so after a failed write the test is marked failed but its
    // body goes on.
    void writeFile(const std::string& name, const std::string& text) {
        std::string dir = driver.dataDir();
        if (dir.back() != '/') dir += '/';
        ASSERT_TRUE(Files::getInstance().writeAtomic(dir + name, text));
    }
    // The returned pointer is held by the scene, not by the caller. A test that uses the system
    // after it leaves the scene must retain it first.
    ParticleSystem* added(const Description& d) {
        ParticleSystem* p = ParticleSystem::createWithDescription(d);
        scene->addChild(p);
        return p;
    }
    /// A steady emitter: one particle a frame, each living half a second.
    static Description steady() {
        Description d;
        d.emissionRate = 60;
        d.life = 0.5f;
        // About 30 particles are alive at once with this rate and life, so the cap plays no part
        // unless a test lowers it.
        d.maxParticles = 1000;
        return d;
    }
};

// Compares floats exactly, which works because both sides hold the same defaults or the same
// parsed values. A field added to Description has to be added here too, or the fallback tests
// would not notice a difference in it.
bool sameDescription(const Description& a, const Description& b) {
    return a.emissionRate == b.emissionRate && a.life == b.life && a.speed == b.speed && a.angle == b.angle &&
           a.angleSpread == b.angleSpread && a.startSize == b.startSize && a.endSize == b.endSize &&
           a.startColor == b.startColor && a.endColor == b.endColor && a.duration == b.duration &&
           a.maxParticles == b.maxParticles;
}

TEST_F(ParticleTest, AFileSetsEveryValueAndKeepsTheDefaultsOfKeysItLeavesOut) {
    // The text mixes a comment line, a blank line, missing and extra spaces and one carriage
    // return, all of which must parse without a log line.
    writeFile("full.plist",
              "# a burst\n"
              "emission_rate = 200\n"
              "  life=0.6  \n"
              "\n"
              "speed = 150\r\n"
              "angle = 45\n"
              "angle_spread = 30\n"
              "start_size = 20\n"
              "end_size = 2\n"
              "start_color = 255 200 0 255\n"
              "end_color = 255 0 0 0\n"
              "duration = 0.3\n"
              "max_particles = 80\n");
    ParticleSystem* p = ParticleSystem::create("full.plist");
    ASSERT_NE(p, nullptr);
    const Description& d = p->getDescription();
    EXPECT_EQ(d.emissionRate, 200);
    // 0.6 and 0.3 have no exact binary form, so they get a tolerant comparison; the whole numbers
    // are compared exactly.
    EXPECT_FLOAT_EQ(d.life, 0.6f);
    EXPECT_EQ(d.speed, 150);
    EXPECT_EQ(d.angle, 45);
    EXPECT_EQ(d.angleSpread, 30);
    EXPECT_EQ(d.startSize, 20);
    EXPECT_EQ(d.endSize, 2);
    EXPECT_EQ(d.startColor, Color4B(255, 200, 0, 255));
    EXPECT_EQ(d.endColor, Color4B(255, 0, 0, 0));
    EXPECT_FLOAT_EQ(d.duration, 0.3f);
    EXPECT_EQ(d.maxParticles, 80u);
    EXPECT_EQ(p->getFile(), "full.plist");
    EXPECT_TRUE(driver.log().lines().empty());

    writeFile("partial.plist", "speed = 10\n");
    // Starting from a default Description and changing only speed checks every other key at once.
    Description expected;
    expected.speed = 10;
    EXPECT_TRUE(sameDescription(ParticleSystem::create("partial.plist")->getDescription(), expected));
}

TEST_F(ParticleTest, AMissingOrMalformedFileLogsOneLineAndGivesTheDefaultEffect) {
    struct Case {
        const char* what;
        const char* text;  // null: no file at all
        // Null means that the row is valid and must log nothing.
        const char* logged;
    };
    // One bad line discards the good ones before it: in the unknown key row speed = 10 has already
    // been read, yet the result must equal the plain defaults. The empty file is no error, since
    // it merely leaves out every key.
    const Case cases[] = {
        {"missing", nullptr, "cannot find"},
        {"unknown key", "speed = 10\nsped = 10\n", "line 2: unknown key \"sped\""},
        {"no equals sign", "speed 10\n", "line 1"},
        {"not a number", "life = soon\n", "life needs a number"},
        {"trailing junk", "life = 1s\n", "life needs a number"},
        {"not finite", "speed = inf\n", "speed needs a number"},
        {"no life", "life = 0\n", "life is out of range"},
        {"negative rate", "emission_rate = -1\n", "emission_rate is out of range"},
        {"huge rate", "emission_rate = 1e9\n", "emission_rate is out of range"},
        {"negative size", "end_size = -2\n", "end_size is out of range"},
        {"wide spread", "angle_spread = 181\n", "angle_spread is out of range"},
        {"zero duration", "duration = 0\n", "duration is out of range"},
        {"no particles", "max_particles = 0\n", "max_particles is out of range"},
        {"too many particles", "max_particles = 10001\n", "max_particles is out of range"},
        {"fractional cap", "max_particles = 2.5\n", "max_particles is out of range"},
        {"short colour", "start_color = 1 2 3\n", "start_color needs four values"},
        {"colour over 255", "end_color = 1 2 3 256\n", "end_color needs four values"},
        {"colour with an extra value", "end_color = 1 2 3 4 5\n", "end_color needs four values"},
        {"empty file", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // c is a reference into the array, so the subtraction gives the row's index. Each row thus
        // has its own file name, and the missing row cannot pick up a file written by another.
        std::string name = std::string("case_") + std::to_string(&c - cases) + ".plist";
        if (c.text) writeFile(name, c.text);
        // Clearing right before create() lets the checks below count just the lines of this row.
        driver.log().clear();
        ParticleSystem* p = ParticleSystem::create(name);
        // Even a missing file yields a system, so callers get a working default effect and not
        // null.
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(sameDescription(p->getDescription(), Description()));
        EXPECT_TRUE(p->isActive());
        if (c.logged) {
            // Exactly one line is allowed, and it must name both the file and the problem.
            ASSERT_EQ(driver.log().lines().size(), 1u);
            EXPECT_NE(driver.log().lines()[0].find(name), std::string::npos) << driver.log().lines()[0];
            EXPECT_NE(driver.log().lines()[0].find(c.logged), std::string::npos) << driver.log().lines()[0];
        } else {
            EXPECT_TRUE(driver.log().lines().empty());
        }
        // The fallback still runs as an effect.
        scene->addChild(p);
        driver.advanceSeconds(0.5);
        EXPECT_GT(p->getParticleCount(), 0u);
        p->removeFromParent();
    }
}

TEST_F(ParticleTest, EmitsAtItsRateForItsDurationThenItsParticlesFinish) {
    Description d = steady();
    d.duration = 1;
    ParticleSystem* p = added(d);
    EXPECT_TRUE(p->isActive());
    EXPECT_EQ(p->getParticleCount(), 0u);
    struct Step {
        double at;
        bool active;
        int count;  // within one
    };
    // Emission runs from 0 to 1 second. At 0.25 there are 60 * 0.25 = 15, and from 0.5 on deaths
    // balance births at 30. At 1.1 only those born after 0.6 are left, 0.4 * 60 = 24; at 1.4 those
    // born after 0.9, which is 6; by 1.6 all have died.
    const Step steps[] = {
        {0.25, true, 15}, {0.75, true, 30}, {0.95, true, 30}, {1.1, false, 24}, {1.4, false, 6}, {1.6, false, 0},
    };
    for (const Step& s : steps) {
        // The table holds absolute times, so advancing by the difference keeps frame rounding from
        // adding up over the steps.
        driver.advanceSeconds(s.at - driver.time());
        SCOPED_TRACE(s.at);
        EXPECT_EQ(p->isActive(), s.active);
        EXPECT_NEAR(static_cast<int>(p->getParticleCount()), s.count, 1);
    }
    EXPECT_NE(p->getParent(), nullptr) << "without auto-remove it stays";
}

TEST_F(ParticleTest, StopEndsEmissionAndResetEmitsAgainFromTheStart) {
    Description d = steady();
    d.duration = 1;
    ParticleSystem* p = added(d);
    driver.advanceSeconds(0.6);
    p->stopSystem();
    EXPECT_FALSE(p->isActive());
    size_t atStop = p->getParticleCount();
    EXPECT_NEAR(static_cast<int>(atStop), 30, 1);
    // A quarter second after the stop, about half of the 30 are still younger than 0.5. The next
    // 0.3 seconds bring it to 0.55, longer than a life, so none remain.
    driver.advanceSeconds(0.25);
    EXPECT_LT(p->getParticleCount(), atStop) << "live particles go on and die";
    EXPECT_GT(p->getParticleCount(), 0u);
    driver.advanceSeconds(0.3);
    EXPECT_EQ(p->getParticleCount(), 0u);

    p->resetSystem();
    EXPECT_TRUE(p->isActive());
    EXPECT_EQ(p->getElapsed(), 0.0f);
    // Emission had already run 0.6 of its 1 second before the stop. If the reset kept that, the
    // system would go inactive after 0.4 more and fail the check at 0.9.
    driver.advanceSeconds(0.9);
    EXPECT_TRUE(p->isActive()) << "a reset gives the whole duration again";
    driver.advanceSeconds(0.2);
    EXPECT_FALSE(p->isActive());

    // A reset while particles fly drops them.
    p->resetSystem();
    driver.advanceSeconds(0.2);
    ASSERT_GT(p->getParticleCount(), 0u);
    p->resetSystem();
    EXPECT_EQ(p->getParticleCount(), 0u);
}

TEST_F(ParticleTest, ForeverEmitsUntilStoppedAndTheCapHoldsWithoutABurstAfter) {
    Description d = steady();
    d.life = 2;
    // Uncapped, 60 a second living 2 seconds would keep 120 alive. A cap of 20 is reached after a
    // third of a second and from then on limits emission.
    d.maxParticles = 20;
    ParticleSystem* p = added(d);
    driver.advanceSeconds(30);
    // No duration was set, so the default must be endless emission for this to hold after 30
    // seconds.
    EXPECT_TRUE(p->isActive());
    EXPECT_EQ(p->getParticleCount(), 20u);
    EXPECT_NEAR(p->getElapsed(), 30.0f, 0.01f);
    // The first twenty die together; room frees and emission goes on at its rate, not in a rush.
    driver.advanceSeconds(0.5);
    EXPECT_LE(p->getParticleCount(), 20u);
    EXPECT_GT(p->getParticleCount(), 0u);
}

TEST_F(ParticleTest, ParticlesMoveAlongTheirAngleAndChangeSizeAndColourOverTheirLife) {
    Description d = steady();
    d.emissionRate = 1;  // one particle, at the end of the first second
    d.life = 2;
    d.speed = 60;
    d.angle = 90;
    d.angleSpread = 0;
    d.startSize = 10;
    d.endSize = 0;
    d.startColor = Color4B(200, 0, 100, 255);
    d.endColor = Color4B(0, 200, 100, 55);
    ParticleSystem* p = added(d);
    // The position is far from the origin so that the checks below can tell local particle
    // coordinates from scene ones.
    p->setPosition(300, 400);
    // The extra frame carries the clock safely past the one-second mark where the first particle
    // appears.
    driver.advanceSeconds(1.0 + 1.0 / 60);
    ASSERT_EQ(p->getParticleCount(), 1u);
    driver.advanceSeconds(1.0);
    // A second particle is due around now, so the count may be one or two. The checks read
    // front(), the older one.
    ASSERT_GE(p->getParticleCount(), 1u);
    const ParticleSystem::Particle& one = p->getParticles().front();
    // At age 1 of a life of 2 each value is halfway: size 10 to 0 gives 5, red 200 to 0 and green
    // 0 to 200 both give 100, and alpha 255 to 55 gives 155. Blue starts and ends at 100, so it
    // must not drift. At speed 60 a frame moves the particle 1 unit, which the height tolerance of
    // 1.5 allows for.
    EXPECT_NEAR(one.age, 1.0f, 0.02f);
    EXPECT_NEAR(one.position.x, 0, 1e-3) << "straight up";
    EXPECT_NEAR(one.position.y, 60, 1.5f) << "local to the system";
    EXPECT_NEAR(one.size, 5, 0.1f);
    EXPECT_NEAR(one.color.r, 100, 2);
    EXPECT_NEAR(one.color.g, 100, 2);
    EXPECT_EQ(one.color.b, 100);
    EXPECT_NEAR(one.color.a, 155, 2);

    // Spread: every direction stays within angle +- spread.
    Description fan = steady();
    fan.angle = 0;
    fan.angleSpread = 30;
    ParticleSystem* f = added(fan);
    driver.advanceSeconds(0.3);
    ASSERT_GT(f->getParticleCount(), 10u);
    bool up = false, down = false;
    for (const auto& q : f->getParticles()) {
        // With the fan centred on angle 0, atan2 gives the deviation directly and cannot wrap near
        // 180 degrees.
        float deg = std::atan2(q.velocity.y, q.velocity.x) * 180 / 3.14159265f;
        EXPECT_LE(std::abs(deg), 30.01f);
        EXPECT_NEAR(q.velocity.length(), fan.speed, 0.01f);
        // The 5 degree margin keeps directions that are almost straight from counting as a use of
        // the spread.
        up = up || deg > 5;
        down = down || deg < -5;
    }
    EXPECT_TRUE(up && down) << "the spread is used on both sides";
}

TEST_F(ParticleTest, HiddenOrMovedItRunsOnButOffTheRunningSceneItWaits) {
    ParticleSystem* shown = added(steady());
    ParticleSystem* hidden = added(steady());
    hidden->setVisible(false);
    hidden->setScale(0.5f);
    hidden->setPosition(100, 100);
    ParticleSystem* offScene = ParticleSystem::createWithDescription(steady());
    offScene->retain();
    driver.advanceSeconds(0.3);
    // Visibility, scale and position affect neither the emission nor the ageing, so equal
    // descriptions give equal counts.
    EXPECT_EQ(hidden->getParticleCount(), shown->getParticleCount());
    EXPECT_GT(hidden->getParticleCount(), 0u);
    EXPECT_EQ(offScene->getParticleCount(), 0u);
    EXPECT_EQ(offScene->getElapsed(), 0.0f);

    // Taken out with cleanup and added again, it runs again.
    shown->retain();
    // Removal drops the scene's reference, so the retain above has to come first for the system to
    // be added again.
    shown->removeFromParent();
    driver.advanceSeconds(0.1);
    // Taken while the system is out of the scene, so any later change comes from the 0.3 seconds
    // after it is put back.
    size_t before = shown->getParticleCount();
    scene->addChild(shown);
    scene->addChild(offScene);
    driver.advanceSeconds(0.3);
    EXPECT_GT(offScene->getParticleCount(), 0u);
    EXPECT_NE(shown->getParticleCount(), before);
    // 0.3 seconds before removal and 0.3 after make 0.6. The 0.1 spent outside is not counted, and
    // adding it again does not reset the time.
    EXPECT_NEAR(shown->getElapsed(), 0.6f, 0.02f) << "no time passes for it while it is out";
    shown->release();
    offScene->release();
}

TEST_F(ParticleTest, AutoRemoveTakesItOutOnlyOnceItsLastParticleHasDied) {
    struct Case {
        const char* what;
        bool autoRemove;
        bool stopAt02;
        double removedAt;  // < 0: never removed
    };
    // The last particle outlives the end of emission by its life of 0.5: a duration of 1 gives
    // removal at 1.5, and a stop at 0.2 gives 0.7.
    const Case cases[] = {
        {"duration ends, auto-remove", true, false, 1.5},
        {"stopped early, auto-remove", true, true, 0.7},
        {"duration ends, kept", false, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Description d = steady();
        d.duration = 1;
        ParticleSystem* p = added(d);
        p->setAutoRemoveOnFinish(c.autoRemove);
        // Auto-removal drops the scene's reference in the middle of the loop, and the checks go on
        // using p after that.
        p->retain();
        // The driver's clock runs on from case to case, so times are measured from here.
        double start = driver.time();
        if (c.stopAt02) {
            driver.advanceSeconds(0.2);
            p->stopSystem();
        }
        double removedAt = -1;
        while (driver.time() - start < 2.5) {
            // Single frames pin down the moment of removal; the tolerance of 0.03 below is just
            // under two frames.
            driver.advanceFrames(1);
            if (!p->getParent() && removedAt < 0) removedAt = driver.time() - start;
            if (!p->getParent()) {
                EXPECT_EQ(p->getParticleCount(), 0u) << "removed with particles left at " << driver.time();
            }
        }
        if (c.removedAt < 0) {
            EXPECT_EQ(p->getParent(), scene);
            p->removeFromParent();
        } else {
            EXPECT_EQ(p->getParent(), nullptr);
            EXPECT_NEAR(removedAt, c.removedAt, 0.03);
        }
        p->release();
    }
}

TEST_F(ParticleTest, EachSystemTakesOneRandomDrawAndASeedGivesTheSameParticles) {
    // Returns the x of each particle 0.2 seconds after seeding. The seed has to be set before the
    // system is made, because the one draw it takes from the shared source decides what its
    // particles do.
    auto positions = [&](uint64_t seed) {
        Random::seed(seed);
        ParticleSystem* p = added(steady());
        driver.advanceSeconds(0.2);
        std::vector<float> out;
        for (const auto& q : p->getParticles()) out.push_back(q.position.x);
        p->removeFromParent();
        return out;
    };
    std::vector<float> first = positions(7);
    EXPECT_EQ(positions(7), first);
    EXPECT_NE(positions(8), first);

    // The game's own draws move on by exactly one per system, however many particles fly.
    Random::seed(99);
    // Throws away the first draw and keeps the second. With the same seed, a system that takes
    // exactly one draw leaves the second as the next value. If each of its roughly 60 particles
    // drew as well, the comparison at the end would fail.
    Random::next();
    uint32_t second = Random::next();
    Random::seed(99);
    ParticleSystem* p = added(steady());
    driver.advanceSeconds(1);
    ASSERT_GT(p->getParticleCount(), 0u);
    EXPECT_EQ(Random::next(), second);
}

TEST(ParticleDescription, ParsesTextWithoutTheFileSystem) {
    Description d;
    std::string error;
    // -1 is accepted as the endless duration although 0 is refused, and angles may be negative.
    EXPECT_TRUE(ParticleSystem::parseDescription("duration = -1\nangle = -30\n", d, error));
    EXPECT_EQ(d.duration, ParticleSystem::DURATION_INFINITY);
    EXPECT_EQ(d.angle, -30);
    // Puts a non-default value in before the failing call. The parser must clear both this 1 and
    // the 5 read from the first line, so nothing of the caller's or the text's values survives.
    d.speed = 1;
    EXPECT_FALSE(ParticleSystem::parseDescription("speed = 5\nspeed = x\n", d, error));
    EXPECT_EQ(error, "line 2: speed needs a number, got \"x\"");
    EXPECT_TRUE(sameDescription(d, Description())) << "a failed read leaves the defaults";
}

}  // namespace
