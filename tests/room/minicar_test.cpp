// The toy car: the mole sent away once, the scoop refused while the mole is there and taken over
// the car after, the arrow wing picked up once the block is over, and what a later opening shows.
#include "RoomFixture.h"
#include "Manager/SoundManager.h"
#include "Room/Minicar.h"
#include "Screen/FrameLayer.h"
#include "engine/ParticleSystem.h"

using namespace room_test;

namespace {

struct ToyCar : RoomFixture {
    void SetUp() override {
        RoomFixture::SetUp();
        play();
    }
    Minicar* openCar() { return open(Minicar::create()); }
    /// Opacities of the mole, the hole and the soil, and whether the arrow wing shows.
    std::tuple<int, int, int, bool> picture() {
        return {opacity("@view/mole"), opacity("@view/hole"), opacity("@view/soil_car"), visible("@view/arrow")};
    }
};

TEST_F(ToyCar, ShowsTheMoleTheHoleTheSoilAndTheWingFromTheGameState) {
    struct Case {
        const char* name;
        bool moleGone;
        bool shovelled;
        bool wingTaken;
        std::tuple<int, int, int, bool> picture;
    };
    const Case cases[] = {
        {"nothing done", false, false, false, {255, 0, 255, false}},
        {"mole gone", true, false, false, {0, 255, 255, false}},
        {"soil shovelled", true, true, false, {0, 0, 0, true}},
        {"wing taken", true, true, true, {0, 0, 0, false}},
    };
    for (const Case& c : cases) {
        if (c.moleGone) complete(2011);
        if (c.shovelled) markUsed(1006);
        if (c.wingTaken) markGot(1013);
        openCar();
        EXPECT_EQ(picture(), c.picture) << c.name;
        leave();
    }
}

TEST_F(ToyCar, ATapSendsTheMoleAwayOnce) {
    openCar();
    clock();
    tap("@view/touch");
    EXPECT_TRUE(isComplete(2011));
    EXPECT_TRUE(blocked());
    EXPECT_TRUE(buttonsHidden());
    at(0.95);
    back();
    EXPECT_EQ(topName(), "Minicar");
    at(1.05);
    EXPECT_FALSE(blocked());
    EXPECT_EQ(picture(), std::make_tuple(0, 255, 255, false));
    tap("@view/touch");
    EXPECT_FALSE(blocked());
    EXPECT_EQ(picture(), std::make_tuple(0, 255, 255, false));
}

TEST_F(ToyCar, TheScoopWorksOnlyOverTheCarOnceTheMoleIsGone) {
    hold(1006);
    Minicar* view = openCar();
    ASSERT_TRUE(select(1006));
    tap("@view/car");
    EXPECT_FALSE(used(1006));
    EXPECT_FALSE(blocked());
    leave();

    complete(2011);
    view = openCar();
    // Dropped beside the car it is refused too.
    game->getItemListLayer()->touchInProgress = true;
    GameManager::getInstance()->setLastTouchPoint(engine::Vec2(600, 1250));
    EXPECT_FALSE(view->canMix());
    game->getItemListLayer()->touchInProgress = false;

    auto* soil = dynamic_cast<engine::ParticleSystem*>(find("@view/particle"));
    ASSERT_NE(soil, nullptr);
    EXPECT_FALSE(soil->isActive());
    clock();
    tap("@view/car");
    EXPECT_TRUE(used(1006));
    EXPECT_EQ(effects(SoundManager::fileName::DHUKUSHI), 1u);
    EXPECT_TRUE(visible("@view/arrow"));
    EXPECT_EQ(opacity("@view/scoop"), 255);
    EXPECT_TRUE(soil->isActive());
    EXPECT_TRUE(blocked());
    EXPECT_TRUE(buttonsHidden());
    at(1.95);
    EXPECT_EQ(opacity("@view/hole"), 255);
    at(2.05);
    EXPECT_EQ(opacity("@view/scoop"), 0);
    EXPECT_EQ(opacity("@view/soil_car"), 0);
    EXPECT_LT(opacity("@view/hole"), 255);
    // The wing can be taken only once the block is over.
    at(2.95);
    tap("@view/arrow");
    driver.advanceSeconds(0.3);
    EXPECT_FALSE(got(1013));
    at(3.05);
    EXPECT_EQ(opacity("@view/hole"), 0);
    EXPECT_FALSE(blocked());
    tap("@view/arrow");
    driver.advanceSeconds(0.3);
    EXPECT_TRUE(got(1013));
}

TEST_F(ToyCar, TheWingNeedsRoomInTheInventory) {
    complete(2011);
    markUsed(1006);
    openCar();
    for (int id = 1001; id <= 1012; ++id) hold(id);
    tap("@view/arrow");
    driver.advanceSeconds(0.3);
    EXPECT_FALSE(got(1013));
    EXPECT_TRUE(visible("@view/arrow"));
    EXPECT_EQ(childrenOfType<FrameLayer>(game).size(), 1u);
}

}  // namespace
