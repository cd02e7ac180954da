// The honeycomb close up: the spray sequence (the spray gone at the tap, 8 s under a block, the
// bees falling one by one), the empty vase filled only once the bees are gone, refusals, and
// what a later opening shows and plays.
#include <algorithm>
#include <functional>
#include "RoomFixture.h"
#include "Manager/SoundManager.h"
#include "Room/Honeycomb.h"
#include "engine/ParticleSystem.h"

using namespace room_test;

namespace {

struct HoneycombCloseUp : RoomFixture {
    void SetUp() override {
        RoomFixture::SetUp();
        play();
    }
    Honeycomb* openComb() { return open(Honeycomb::create()); }
    engine::Node* bee(int number) { return find("@view/front/" + std::to_string(number)); }
    int beesShown() {
        int n = 0;
        for (int b = 1; b <= 6; ++b) n += bee(b)->isVisible() ? 1 : 0;
        return n;
    }
};

TEST_F(HoneycombCloseUp, TheSprayDrivesTheBeesOutOneByOne) {
    openComb();
    EXPECT_EQ(effects(SoundManager::fileName::BEES), 1u);
    EXPECT_EQ(beesShown(), 6);
    auto* mist = dynamic_cast<engine::ParticleSystem*>(find("@view/spray/particle"));
    ASSERT_NE(mist, nullptr);
    EXPECT_FALSE(mist->isActive());
    hold(1020);
    ASSERT_TRUE(select(1020));
    clock();
    tap("@view/touch");
    // Gone from the inventory at the tap, before any animation.
    EXPECT_TRUE(used(1020));
    EXPECT_TRUE(blocked());
    EXPECT_TRUE(buttonsHidden());
    at(1.05);
    EXPECT_EQ(opacity("@view/spray"), 255);
    at(2.05);
    EXPECT_FALSE(mist->isActive());
    at(2.15);
    EXPECT_TRUE(mist->isActive());
    // Bee i (0-based) starts falling at 2.6 + 0.5 i s and is hidden 1 s later.
    for (int i = 0; i < 6; ++i) {
        at(3.55 + 0.5 * i);
        EXPECT_TRUE(bee(i + 1)->isVisible()) << i;
        EXPECT_LT(bee(i + 1)->getPositionY(), 0) << i;  // on its way down to -200
        at(3.65 + 0.5 * i);
        EXPECT_FALSE(bee(i + 1)->isVisible()) << i;
        EXPECT_EQ(beesShown(), 5 - i);
    }
    at(6.2);
    for (int b = 1; b <= 6; ++b) EXPECT_EQ(bee(b)->getNumberOfRunningActions(), 0u) << b;
    at(7.05);
    EXPECT_TRUE(mist->isActive());
    at(7.15);
    EXPECT_FALSE(mist->isActive());
    // The last moment of the block swallows a tap; the first after it is taken.
    at(7.95);
    EXPECT_TRUE(blocked());
    back();
    EXPECT_EQ(topName(), "Honeycomb");
    at(8.05);
    EXPECT_FALSE(blocked());
    EXPECT_FALSE(buttonsHidden());
    at(8.15);
    EXPECT_EQ(opacity("@view/spray"), 0);
    hold(1022);
    ASSERT_TRUE(select(1022));
    tap("@view/touch");
    EXPECT_TRUE(blocked());  // the vase is being filled
}

// What the spray looks like: it shakes three times (up and right by (10, 25), back again, 0.1 s
// each) once it has faded in, swings to 30 and -30 degrees a second each while it sprays, and
// each bee turns twice round as it falls.
TEST_F(HoneycombCloseUp, TheSprayShakesAndSwingsAndTheBeesSpinAsTheyFall) {
    openComb();
    engine::Node* spray = find("@view/spray");
    ASSERT_NE(spray, nullptr);
    engine::Vec2 rest = spray->getPosition();
    hold(1020);
    ASSERT_TRUE(select(1020));
    tap("@view/touch");
    clock();
    t0 -= 1.0 / 60;  // the sequence has run a frame when the tap returns
    at(1.1);
    EXPECT_NEAR(spray->getPositionX(), rest.x + 10, 0.5f);
    EXPECT_NEAR(spray->getPositionY(), rest.y + 25, 0.5f);
    at(1.2);
    EXPECT_NEAR(spray->getPositionX(), rest.x, 0.5f);
    EXPECT_NEAR(spray->getPositionY(), rest.y, 0.5f);
    at(1.65);
    EXPECT_EQ(spray->getPosition(), rest) << "three shakes end where they began";
    // In order of time: the spray at each end of its swing, bee i half way down (it starts at
    // 2.6 + 0.5 i s).
    std::vector<std::pair<double, std::function<void()>>> checks;
    for (double t : {3.1, 4.1, 5.1, 6.1}) {
        float angle = t == 3.1 || t == 5.1 ? 30 : -30;
        checks.push_back({t, [=] { EXPECT_NEAR(spray->getRotation(), angle, 0.5f) << t; }});
    }
    for (int i = 0; i < 6; ++i)
        checks.push_back({2.6 + 0.5 * i + 0.5, [=, this] {
                              EXPECT_NEAR(bee(i + 1)->getRotation(), 360, 15) << "bee " << i + 1 << " half way down";
                          }});
    std::stable_sort(checks.begin(), checks.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [t, check] : checks) {
        at(t);
        check();
    }
}

TEST_F(HoneycombCloseUp, TheEmptyVaseIsFilledOnlyOnceTheBeesAreGone) {
    hold(1022);
    openComb();
    ASSERT_TRUE(select(1022));
    tap("@view/touch");
    EXPECT_FALSE(blocked());
    EXPECT_EQ(opacity("@view/pot"), 0);
    back();
    driver.advanceSeconds(0.2);

    markUsed(1020);
    openComb();
    clock();
    tap("@view/touch");
    EXPECT_TRUE(blocked());
    EXPECT_TRUE(buttonsHidden());
    at(0.55);
    EXPECT_EQ(opacity("@view/pot"), 255);
    EXPECT_EQ(effects(SoundManager::fileName::INK), 0u);
    at(1.05);
    EXPECT_EQ(effects(SoundManager::fileName::INK), 1u);
    at(1.45);
    EXPECT_FALSE(used(1022));
    EXPECT_FALSE(got(1023));
    EXPECT_TRUE(blocked());
    back();
    EXPECT_EQ(topName(), "Honeycomb");
    at(1.55);
    EXPECT_TRUE(used(1022));
    EXPECT_TRUE(got(1023));
    EXPECT_FALSE(blocked());
    at(1.8);
    EXPECT_EQ(opacity("@view/pot"), 0);
}

TEST_F(HoneycombCloseUp, OtherTapsDoNothing) {
    struct Case {
        const char* name;
        int selected;
    };
    for (const Case& c : {Case{"no item", 0}, Case{"another item", 1038}}) {
        openComb();
        ItemManager::getInstance()->resetCurrentItemType();
        if (c.selected) {
            hold(c.selected);
            ASSERT_TRUE(select(c.selected));
        }
        tap("@view/touch");
        EXPECT_FALSE(blocked()) << c.name;
        EXPECT_EQ(opacity("@view/spray"), 0) << c.name;
        EXPECT_EQ(beesShown(), 6) << c.name;
        back();
        driver.advanceSeconds(0.2);
    }
}

TEST_F(HoneycombCloseUp, AfterTheSprayItOpensSilentWithoutBees) {
    markUsed(1020);
    openComb();
    EXPECT_EQ(beesShown(), 0);
    EXPECT_EQ(effects(SoundManager::fileName::BEES), 0u);
}

TEST_F(HoneycombCloseUp, TheBeesBobTwentyPoints) {
    openComb();
    engine::Node* first = bee(1);
    float rest = first->getPositionY();
    float reach = 0;
    for (int frame = 0; frame < 300; ++frame) {
        driver.advanceFrames(1);
        reach = std::max(reach, std::abs(first->getPositionY() - rest));
    }
    EXPECT_LE(reach, 20.01f);
    EXPECT_GE(reach, 19.0f);
}

}  // namespace
