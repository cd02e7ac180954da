// The overlays that dim or hide the game do so over the whole canvas: raised 124.5 points on a
// phone, their fill still reaches the bottom edge, so the footer's controls beneath look as dead
// as they are, and the fill follows the overlay's fade.
#include "OverlayFixture.h"

#include <functional>
#include <string>
#include "Overlay/HintAlertLayer.h"
#include "Overlay/HintViewLayer.h"
#include "Overlay/MenuLayer.h"
#include "Screen/GameScene.h"
#include "Sight.h"
#include "engine/Director.h"

using namespace overlay_test;

namespace {

struct Covers : OverlayFixture {};

struct Overlay {
    const char* name;
    std::function<BaseLayer*(Covers&)> open;
    double settle;     // seconds until its fill is complete
    uint8_t opacity;   // of the fill then
};

// True when a node of the overlay (or the overlay) is the cover.
bool coveredBy(const engine::testing::Sight& sight, const engine::Node* overlay) {
    for (const engine::Node* n = sight.cover; n; n = n->getParent())
        if (n == overlay) return true;
    return false;
}

TEST_F(Covers, RaisedOverlaysFillTheCanvasDownToItsBottomEdge) {
    const Overlay overlays[] = {
        {"menu",
         [](Covers& t) {
             MenuLayer* menu = MenuLayer::create();
             t.screen()->addChild(menu);
             return static_cast<BaseLayer*>(menu);
         },
         0.6, 204},
        {"hint view",
         [](Covers&) { return static_cast<BaseLayer*>(HintViewLayer::create(ProgressManager::getInstance()->getHint())); },
         0.1, 255},
        {"hint alert",
         [](Covers&) {
             return static_cast<BaseLayer*>(HintAlertLayer::createWithText("a notice", HintAlertLayer::fileName::HINT));
         },
         0.1, 255},
    };
    for (const Overlay& o : overlays) {
        SCOPED_TRACE(o.name);
        settledGame();
        ASSERT_TRUE(engine::testing::sightOf(game->getLeftButton()).seen);
        BaseLayer* overlay = o.open(*this);
        ASSERT_NE(overlay, nullptr);
        if (!overlay->getParent()) screen()->addChild(overlay, 120);
        EXPECT_FLOAT_EQ(overlay->getPositionY(), 124.5f);
        driver->advanceSeconds(o.settle);
        ASSERT_EQ(overlay->getOpacity(), o.opacity);
        if (o.opacity >= engine::testing::COVER_MIN_OPACITY) {
            // The footer's arrows lie in the strip below the overlay's box.
            for (engine::Widget* control : {game->getLeftButton(), game->getRightButton()}) {
                engine::testing::Sight sight = engine::testing::sightOf(control);
                EXPECT_FALSE(sight.seen) << control->getName();
                EXPECT_TRUE(coveredBy(sight, overlay)) << control->getName() << ": " << sight.why;
            }
        }
        // The strip below is filled as the box above it, at every point of the fade.
        for (engine::Node* child : overlay->getChildren()) {
            auto* strip = dynamic_cast<engine::ColorLayer*>(child);
            if (!strip) continue;
            EXPECT_EQ(strip->getDisplayedOpacity(), overlay->getOpacity());
            EXPECT_EQ(strip->getDisplayedColor(), overlay->getDisplayedColor());
            engine::Rect box = strip->getWorldBoundingBox();
            EXPECT_FLOAT_EQ(box.getMinY(), 0);
            EXPECT_FLOAT_EQ(box.getMaxY(), 124.5f);
            EXPECT_FLOAT_EQ(box.size.width, 640);
        }
        overlay->removeFromParent();
        driver->advanceFrames(1);
    }
}

// The menu's fade: the strip below is exactly as dark as the box at each step.
TEST_F(Covers, TheMenusStripFadesWithIt) {
    settledGame();
    MenuLayer* menu = MenuLayer::create();
    screen()->addChild(menu);
    const engine::ColorLayer* strip = nullptr;
    for (engine::Node* child : menu->getChildren())
        if (auto* layer = dynamic_cast<engine::ColorLayer*>(child)) strip = layer;
    ASSERT_NE(strip, nullptr);
    for (int frame = 0; frame < 40; ++frame) {
        driver->advanceFrames(1);
        EXPECT_EQ(strip->getOpacity(), menu->getOpacity()) << "frame " << frame;
    }
    EXPECT_EQ(strip->getOpacity(), 204);
    // On a tablet the menu sits on the bottom edge and needs no strip.
    menu->removeFromParent();
    host->tablet = true;
    MenuLayer* flat = MenuLayer::create();
    for (engine::Node* child : flat->getChildren()) EXPECT_EQ(dynamic_cast<engine::ColorLayer*>(child), nullptr);
}

}  // namespace
