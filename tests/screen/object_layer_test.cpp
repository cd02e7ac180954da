// The room-view base: turning, the zoom-in opening, floating children, pick-ups, bonus pieces,
// numbered reveals, the drop test, input blocks and the bar fitting.
#include "ScreenFixture.h"
#include "engine/ParticleSystem.h"
#include "Overlay/BonusListLayer.h"
#include "Overlay/ItemListLayer.h"
#include "Room/HomeLayer.h"
#include "Screen/FrameLayer.h"
#include "engine/Action.h"
#include "engine/Button.h"
#include "engine/ImageView.h"
#include "engine/Text.h"
#include "engine/Widget.h"

using namespace screen_test;

namespace {

// The view is made but not yet put into the game: tests that need panels add them first and then
// call addObjectLayer.
struct ViewBase : ScreenFixture {
    GameScene* game = nullptr;
    ProbeView* view = nullptr;
    std::vector<std::string> journal;

    void SetUp() override {
        ScreenFixture::SetUp();
        game = settledGame();
        ASSERT_NE(game, nullptr);
        view = ProbeView::make(&journal);
    }
    /// Four panels named like a turning view's, the front one visible.
    void addFourPanels() {
        // The order is part of the test: the position in the list is the direction's number, front
        // 0, right 1, back 2, left 3, and the visibility checks on panel(i) rely on it.
        for (const char* name : {"front", "right", "back", "left"}) {
            engine::Panel* panel = engine::Panel::create();
            panel->setName(name);
            panel->setContentSize(engine::Size(640, 736));
            panel->setVisible(std::string(name) == "front");
            view->addPanel(panel);
        }
    }
    engine::Widget* panel(int i) { return view->getDirectionList().at(static_cast<size_t>(i)); }
    /// A touchable picture in the view, standing for an object lying there.
    engine::ImageView* object(float x = 200, float y = 300) {
        engine::ImageView* image = engine::ImageView::create();
        image->setContentSize(engine::Size(80, 80));
        // With this anchor the position is the lower left corner, so object(200, 300) covers
        // 200..280 by 300..380 at scale 1. The numbers in the drop test and in the sparkle's place
        // are worked out from that corner.
        image->setAnchorPoint(engine::Vec2(0, 0));
        image->setPosition(x, y);
        image->setTouchEnabled(true);
        view->addChild(image);
        return image;
    }
    FrameLayer* dialog() {
        auto dialogs = childrenOfType<FrameLayer>(game);
        return dialogs.empty() ? nullptr : dialogs.back();
    }
    /// Puts the item in the bar without opening its zoom view.
    void give(int item) { game->getItemListLayer()->addItem(item, false); }
};

TEST_F(ViewBase, TurningRightFourTimesComesBackToTheFront) {
    addFourPanels();
    game->addObjectLayer(view);
    const ObjectLayer::Direction expected[] = {ObjectLayer::RIGHT, ObjectLayer::BACK, ObjectLayer::LEFT,
                                               ObjectLayer::FRONT};
    // Right turns go 0, 1, 2, 3 and wrap to 0. After each slide exactly one panel is left visible,
    // the one whose index equals the direction.
    for (ObjectLayer::Direction d : expected) {
        view->switchThePoint(ObjectLayer::RIGHT);
        EXPECT_EQ(view->getCurrentDirection(), d);
        driver.advanceSeconds(0.55);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(panel(i)->isVisible(), i == d) << i;
    }
    // A left turn wraps the other way, from 0 to 3. The direction changes before the slide, so it
    // can be checked without waiting.
    view->switchThePoint(ObjectLayer::LEFT);
    EXPECT_EQ(view->getCurrentDirection(), ObjectLayer::LEFT);
}

TEST_F(ViewBase, ATurnSlidesBothPanelsAndBlocksInputForHalfASecond) {
    addFourPanels();
    game->addObjectLayer(view);
    view->switchThePoint(ObjectLayer::RIGHT);
    EXPECT_EQ(view->getCurrentDirection(), ObjectLayer::RIGHT);  // at once
    EXPECT_TRUE(panel(1)->isVisible());
    // The new panel enters from 1022 and stops at 0, while the old one leaves from 0 to -1022 and
    // is hidden by the end of the slide.
    EXPECT_FLOAT_EQ(panel(1)->getPositionX(), 1022);
    EXPECT_EQ(blocks(game), 1);
    driver.advanceSeconds(0.25);
    EXPECT_GT(panel(1)->getPositionX(), 0);
    EXPECT_LT(panel(1)->getPositionX(), 1022);
    EXPECT_LT(panel(0)->getPositionX(), 0);
    // A second turn asked for through the arrows meets the block.
    game->setBtnVisble(true, true, false);
    game->showButtons();
    driver.tapNode(game->getRightButton());
    EXPECT_EQ(view->getCurrentDirection(), ObjectLayer::RIGHT);
    driver.advanceSeconds(0.3);
    EXPECT_FLOAT_EQ(panel(1)->getPositionX(), 0);
    EXPECT_FLOAT_EQ(panel(0)->getPositionX(), -1022);
    EXPECT_FALSE(panel(0)->isVisible());
    EXPECT_EQ(blocks(game), 0);
    driver.tapNode(game->getRightButton());
    EXPECT_EQ(view->getCurrentDirection(), ObjectLayer::BACK);
}

// With a single panel only index 0 exists. A turn to index 1 or 2 must leave the direction alone,
// start no input block and raise no assertion.
TEST_F(ViewBase, ATurnToAPanelTheViewLacksIsRefused) {
    engine::Panel* only = engine::Panel::create();
    view->addPanel(only);
    game->addObjectLayer(view);
    view->switchThePoint(ObjectLayer::RIGHT);
    view->switchThePoint(ObjectLayer::BACK);
    EXPECT_EQ(view->getCurrentDirection(), ObjectLayer::FRONT);
    EXPECT_TRUE(driver.log().assertions().empty());
    EXPECT_EQ(blocks(game), 0);
}

TEST_F(ViewBase, TheWolfStepRidesOnATurnAfterAQuarterSecond) {
    addFourPanels();
    game->addObjectLayer(view);
    view->switchThePoint(ObjectLayer::RIGHT);  // the stake not used: nothing happens
    // The wait also lets this turn run out, so nothing of it can complete the step during the
    // second turn.
    driver.advanceSeconds(0.6);
    EXPECT_FALSE(isComplete(2020));
    give(1007);
    ItemManager::getInstance()->removeItem(1007);
    ASSERT_TRUE(ItemManager::getInstance()->getItem(1007)->isUse());
    // Taken after the item changes, so only the refresh caused by the step is counted.
    int loads = view->loads;
    view->switchThePoint(ObjectLayer::RIGHT);
    // Checks at 0.2 s and 0.3 s put the completion between the two, around the quarter second.
    driver.advanceSeconds(0.2);
    EXPECT_FALSE(isComplete(2020));
    driver.advanceSeconds(0.1);
    EXPECT_TRUE(isComplete(2020));
    EXPECT_EQ(view->loads, loads + 1);  // every visible view refreshes
}

TEST_F(ViewBase, OpeningZoomsTheCurrentPanelOutOfThePoint) {
    addFourPanels();
    game->addObjectLayer(view);
    view->open(engine::Vec2(100, 600));
    // The anchor is moved to the centre so the panel grows evenly around its position. It travels
    // from (100, 600) at a hundredth of its size to (320, 368), the middle of a 640 by 736 panel.
    EXPECT_EQ(panel(0)->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(panel(0)->getScale(), 0.01f);
    EXPECT_EQ(panel(0)->getPosition(), engine::Vec2(100, 600));
    EXPECT_EQ(blocks(game), 1);
    driver.advanceSeconds(0.12);
    EXPECT_FLOAT_EQ(panel(0)->getScale(), 1.0f);
    EXPECT_EQ(panel(0)->getPosition(), engine::Vec2(320, 368));
    EXPECT_EQ(blocks(game), 0);
}

TEST_F(ViewBase, DummyViewsAreOnePictureThatFloatsOrZooms) {
    ObjectLayer* plain = ObjectLayer::createDummyObjectLayer("dummy.png");
    ASSERT_NE(plain, nullptr);
    ASSERT_EQ(plain->getDirectionList().size(), 1u);
    engine::Widget* picture = plain->getDirectionList().at(0);
    EXPECT_TRUE(picture->isTouchEnabled());
    EXPECT_FLOAT_EQ(picture->getScale(), 1.25f);
    EXPECT_EQ(picture->getAnchorPoint(), engine::Vec2(0, 0));
    engine::Button* from = engine::Button::create();
    from->setPosition(50, 60);
    ObjectLayer* zoomed = ObjectLayer::createDummyObjectLayer("dummy.png", from);
    ASSERT_NE(zoomed, nullptr);
    EXPECT_EQ(zoomed->getDirectionList().at(0)->getPosition(), engine::Vec2(50, 60));
    ObjectLayer::showNextLayer(zoomed);
    EXPECT_EQ(game->getCurrentObjectLayer(), zoomed);
}

TEST_F(ViewBase, TheFloatingChildrenWobbleAroundTheirPlace) {
    engine::Node* root = engine::Node::create();
    engine::Node* one = engine::Node::create();
    one->setName("1");
    one->setPosition(100, 100);
    root->addChild(one);
    view->addChild(root);
    view->setRoot(root);
    game->addObjectLayer(view);
    view->show();
    bool moved = false;
    for (int i = 0; i < 120; ++i) {
        driver.advanceFrames(1);
        moved = moved || one->getPosition() != engine::Vec2(100, 100);
        EXPECT_LT(std::abs(one->getPositionX() - 100), 20);
        EXPECT_LT(std::abs(one->getPositionY() - 100), 20);
    }
    EXPECT_TRUE(moved);
    // Steps that did not cancel out would add up over these 20 seconds and carry the child past
    // the limit.
    driver.advanceSeconds(20);
    EXPECT_LT(std::abs(one->getPositionX() - 100), 20);  // no drift
    EXPECT_LT(std::abs(one->getPositionY() - 100), 20);
}

TEST_F(ViewBase, APickUpFadesAndGivesTheItemAfterItsCallback) {
    game->addObjectLayer(view);
    engine::ImageView* fish = object();
    auto* sparkle = engine::ParticleSystem::createWithDescription({});
    sparkle->setName("particle");
    fish->addChild(sparkle);
    driver.advanceSeconds(0.2);
    ASSERT_TRUE(sparkle->isActive());
    ASSERT_GT(sparkle->getParticleCount(), 0u);
    // Starts as true so that the check fails in both bad cases: when the item is given before the
    // callback, and when the callback never runs.
    bool heldDuringCallback = true;
    view->setItemEvent(1024, fish, 0, [&] { heldDuringCallback = ItemManager::getInstance()->getItem(1024)->isGet(); });
    EXPECT_TRUE(fish->isVisible());
    // Without cascading, the fade would touch only the picture and leave its child sparkle at full
    // strength.
    EXPECT_TRUE(fish->isCascadeOpacityEnabled());
    driver.tapNode(fish);
    EXPECT_FALSE(sparkle->isActive());  // stops emitting; its last sparks fade with the item
    EXPECT_FALSE(fish->isTouchEnabled());
    EXPECT_FALSE(ItemManager::getInstance()->getItem(1024)->isGet());
    driver.advanceSeconds(0.25);
    EXPECT_EQ(fish->getOpacity(), 0);
    EXPECT_FALSE(heldDuringCallback);
    EXPECT_TRUE(ItemManager::getInstance()->getItem(1024)->isGet());
    EXPECT_EQ(ItemManager::getInstance()->getCurrentItemCount(), 1);
    // A view made after that does not show the item.
    ProbeView* again = ProbeView::make();
    engine::ImageView* gone = engine::ImageView::create();
    // Whether the picture shows is settled in setItemEvent: the item is already held, so it is
    // hidden there.
    again->setItemEvent(1024, gone);
    EXPECT_FALSE(gone->isVisible());
}

// taken and warned are not opposites: a pick-up whose required item is not selected is refused
// without a dialog. In these rows the limit of 12 stops a plain pick-up, but not one made with its
// required item selected.
struct PickUpCase {
    const char* name;
    int held;       // items in the inventory before the tap
    int required;   // 0: none
    bool selectRequired;
    bool taken;
    bool warned;
};

TEST_F(ViewBase, PickUpsWithAndWithoutARequiredItem) {
    // In order of the items held; a taken pick-up adds to them.
    const PickUpCase cases[] = {
        {"required, another selected", 3, 1001, false, false, false},
        {"plain, 11 held", 11, 0, false, true, false},
        {"plain, 12 held", 12, 0, false, false, true},
        {"required and selected, 12 held", 12, 1001, true, true, false},
    };
    game->addObjectLayer(view);
    int pickedItem = 1050;
    int given = 0;
    for (const PickUpCase& c : cases) {
        // given runs on over all rows, so no item is handed out twice: the first row adds 1001 to
        // 1003, the second 1004 to 1011. The second row's pick-up makes 12, which the last two
        // rows start with. The limit on tries ends the loop if the count stops rising.
        for (int tries = 0; tries < 20 && ItemManager::getInstance()->getCurrentItemCount() < c.held; ++tries)
            give(1001 + given++);
        ASSERT_EQ(ItemManager::getInstance()->getCurrentItemCount(), c.held) << c.name;
        ItemManager::getInstance()->resetCurrentItemType();
        if (c.selectRequired) {
            ASSERT_TRUE(driver.tap("@items/item1")) << c.name;
            ASSERT_EQ(ItemManager::getInstance()->getCurrentItemType(), 1001) << c.name;
        } else if (c.required) {
            ASSERT_TRUE(driver.tap("@items/item2")) << c.name;
            ASSERT_EQ(ItemManager::getInstance()->getCurrentItemType(), 1002) << c.name;
        }
        engine::ImageView* thing = object();
        bool called = false;
        // Every row uses a new item number, because a picture of an item already held starts
        // hidden and could not be tapped.
        view->setItemEvent(pickedItem, thing, c.required, [&called] { called = true; });
        driver.tapNode(thing);
        driver.advanceSeconds(0.3);
        EXPECT_EQ(ItemManager::getInstance()->getItem(pickedItem)->isGet(), c.taken) << c.name;
        EXPECT_EQ(called, c.taken) << c.name;
        EXPECT_EQ(thing->isTouchEnabled(), !c.taken) << c.name;
        FrameLayer* warning = dialog();
        EXPECT_EQ(warning != nullptr, c.warned) << c.name;
        if (warning) {
            EXPECT_EQ(warning->getFrameType(), FrameLayer::OK);
            EXPECT_EQ(warning->getMessageText()->getString(), "English no more room for items");
            warning->close();
        }
        ItemManager::getInstance()->closeItemViewLayer();  // a taken item shows its zoom view
        // A dialog that is still a child of the game would be found by dialog() in the next row
        // and counted as its warning.
        driver.advanceSeconds(0.4);
        ++pickedItem;
    }
}

TEST_F(ViewBase, ABonusPieceShowsOnlyAfterTheStoryWhileNotFound) {
    game->addObjectLayer(view);
    engine::ImageView* before = object();
    // Visibility is decided by this call, so each of the three states gets its own picture: step
    // 2002 not complete, complete, and complete with item 1101 already found.
    view->setBonusGameItem(BonusListLayer::DUSTBIN, before);
    EXPECT_FALSE(before->isVisible());
    complete(2002);
    engine::ImageView* piece = object();
    view->setBonusGameItem(BonusListLayer::DUSTBIN, piece);
    EXPECT_TRUE(piece->isVisible());
    ItemManager::getInstance()->getItem(1101)->obtainItem();
    engine::ImageView* found = object();
    view->setBonusGameItem(BonusListLayer::DUSTBIN, found);
    EXPECT_FALSE(found->isVisible());
}

TEST_F(ViewBase, ATappedBonusPieceGoesToTheBonusList) {
    complete(2002);
    game->addObjectLayer(view);
    engine::ImageView* piece = object(100, 100);
    view->setBonusGameItem(BonusListLayer::TRAP, piece);
    // A piece's own animation (a sway, say) ends with the find.
    piece->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 10)));
    driver.tapNode(piece);
    EXPECT_EQ(host->count("vibration"), 1u);
    EXPECT_EQ(effects(SoundManager::fileName::EAT), 1u);
    auto* sparkle = game->getChildByName<engine::ParticleSystem>("alice.plist");
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->getFile(), "alice.plist");
    EXPECT_FALSE(driver.log().contains("ParticleSystem")) << "the shipped effect file is found and read";
    EXPECT_TRUE(sparkle->isActive());
    EXPECT_EQ(sparkle->getLocalZOrder(), 100);
    EXPECT_FLOAT_EQ(sparkle->getScale(), 0.5f);
    // The picture's corner is at (100, 100) and 40 is half its side. That makes x 105 + 40 = 145
    // and y 105 + 150 + 40 = 295 in the game's points.
    EXPECT_FLOAT_EQ(sparkle->getPositionX(), 100 * 1.05f + 40);
    EXPECT_FLOAT_EQ(sparkle->getPositionY(), 100 * 1.05f + 150 + 40);
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    EXPECT_TRUE(GameManager::getInstance()->isButtonsHidden());
    driver.advanceSeconds(1.1);
    EXPECT_FALSE(ItemManager::getInstance()->getItem(1105)->isGet());
    driver.advanceSeconds(0.2);
    EXPECT_TRUE(ItemManager::getInstance()->getItem(1105)->isGet());
    EXPECT_EQ(piece->getOpacity(), 0);
    EXPECT_EQ(piece->getNumberOfRunningActions(), 0u);
    // The bonus list's animation ends the find's block and shows the buttons 4.5 s later.
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    driver.advanceSeconds(4.6);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    EXPECT_FALSE(GameManager::getInstance()->isButtonsHidden());
    driver.advanceSeconds(1);
    EXPECT_EQ(game->getChildByName("alice.plist"), nullptr);
}

TEST_F(ViewBase, ABonusPieceIsRefusedWithAFullInventory) {
    complete(2002);
    for (int i = 0; i < 12; ++i) give(1001 + i);
    game->addObjectLayer(view);
    engine::ImageView* piece = object(100, 100);
    view->setBonusGameItem(BonusListLayer::TENT, piece);
    driver.tapNode(piece);
    // A taken piece is in the inventory by 1.3 s after the tap, so a missing item after 1.5 s
    // means a refusal and not a delay.
    driver.advanceSeconds(1.5);
    EXPECT_FALSE(ItemManager::getInstance()->getItem(1108)->isGet());
    EXPECT_TRUE(piece->isTouchEnabled());
    EXPECT_NE(dialog(), nullptr);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
}

TEST_F(ViewBase, NumberedImagesAppearOneAfterAnother) {
    engine::Panel* front = engine::Panel::create();
    std::vector<engine::ImageView*> images;
    // The reveal counts up from action_1 and ends at the first missing number. Here 4 is missing,
    // so three images take part and action_5 stays hidden.
    for (int i = 1; i <= 3; ++i) {
        engine::ImageView* image = engine::ImageView::create();
        image->setName("action_" + std::to_string(i));
        image->setVisible(false);
        front->addChild(image);
        images.push_back(image);
    }
    engine::ImageView* fifth = engine::ImageView::create();  // after a gap: not part of the reveal
    fifth->setName("action_5");
    fifth->setVisible(false);
    front->addChild(fifth);
    view->addPanel(front);
    game->addObjectLayer(view);
    double t0 = driver.time();
    view->runActions(1.0f, true);
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    for (size_t i = 0; i < images.size(); ++i) {
        // All three are made visible at once but with opacity 0. The rising z order lays each
        // later image over the earlier ones.
        EXPECT_TRUE(images[i]->isVisible());
        EXPECT_EQ(images[i]->getOpacity(), 0);
        EXPECT_EQ(images[i]->getLocalZOrder(), 100 + static_cast<int>(i));
    }
    EXPECT_FALSE(fifth->isVisible());
    struct Moment { double t; int opaque; };  // how many images are fully shown at t
    // After the delay of 1 s, image n is fully shown by 2n seconds: 2, 4 and 6. The samples lie
    // just past those times, and the last one just before the closing fade, which starts at 8 s
    // and is over by 9.05 s.
    const Moment moments[] = {{0.9, 0}, {2.05, 1}, {4.05, 2}, {6.05, 3}, {7.9, 3}};
    for (const Moment& m : moments) {
        at(t0 + m.t);
        int opaque = 0;
        for (engine::ImageView* image : images) opaque += image->getOpacity() == 255;
        EXPECT_EQ(opaque, m.opaque) << "at " << m.t;
    }
    EXPECT_EQ(images[0]->getOpacity(), 255);
    at(t0 + 8.5);
    EXPECT_LT(images[0]->getOpacity(), 255);  // the last fade started at 8 s
    EXPECT_TRUE(GameManager::getInstance()->isIgnoringInteractionEvents());
    at(t0 + 9.05);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
    for (engine::ImageView* image : images) EXPECT_EQ(image->getOpacity(), 0);
}

TEST_F(ViewBase, NumberedImagesCanStayAtTheEnd) {
    engine::Panel* front = engine::Panel::create();
    engine::ImageView* image = engine::ImageView::create();
    image->setName("action_1");
    front->addChild(image);
    view->addPanel(front);
    game->addObjectLayer(view);
    double t0 = driver.time();
    view->runActions(0.0f, false);
    // On the timing of the test above, one image without a delay is full by about 1 s, and a
    // closing fade would run from about 3 s to 4 s. Full opacity at 5 s therefore means that none
    // was run.
    at(t0 + 5);
    EXPECT_EQ(image->getOpacity(), 255);
    EXPECT_FALSE(GameManager::getInstance()->isIgnoringInteractionEvents());
}

TEST_F(ViewBase, TheDropTestOnlyCountsWhileASlotOfTheBarIsTouched) {
    game->addObjectLayer(view);
    engine::ImageView* target = object(200, 300);
    target->setScale(2.0f);  // box 200..360 by 300..460 in view points
    ItemListLayer* list = game->getItemListLayer();
    GameManager::getInstance()->setLastTouchPoint(engine::Vec2(0, 0));
    // Without a touch on the bar the answer is true wherever the last touch was, even at (0, 0),
    // far from the target.
    EXPECT_TRUE(view->isFingerOnTarget(target));
    list->touchInProgress = true;
    struct Finger { engine::Vec2 scene; bool on; };
    // A scene y is 200 more than the view's: (250, 550) becomes (250, 350) and hits. The left and
    // lower edges do not count, as (200, 600) and (250, 500) fall exactly on x 200 and y 300.
    const Finger fingers[] = {
        {{250, 550}, true}, {{359, 659}, true}, {{200, 600}, false}, {{250, 500}, false},
        {{361, 600}, false}, {{250, 661}, false}};
    for (const Finger& f : fingers) {
        // A marker that no hit in the table would produce, so a miss is seen to leave the offset
        // untouched.
        list->dropOffset = engine::Vec2(-1, -1);
        GameManager::getInstance()->setLastTouchPoint(f.scene);
        EXPECT_EQ(view->isFingerOnTarget(target), f.on) << f.scene.x << "," << f.scene.y;
        // A hit stores the way from the finger to the target's centre (280, 380): for (250, 550)
        // that is (30, 30).
        if (f.on)
            EXPECT_EQ(list->dropOffset, engine::Vec2(280 - f.scene.x, 380 - (f.scene.y - 200)));
        else
            EXPECT_EQ(list->dropOffset, engine::Vec2(-1, -1));
    }
    list->touchInProgress = false;
}

TEST_F(ViewBase, AnInputBlockGoesAfterItsTimeEvenWhenItsViewLeavesFirst) {
    game->addObjectLayer(view);
    // Blocks are counted, not merged: the short one is gone by 0.35 s, the long one by 1.05 s.
    // Their timers must not hang on the view, because removing it would then leave input blocked
    // for good.
    view->touchBlock(1.0f);
    view->touchBlock(0.3f);
    EXPECT_EQ(blocks(game), 2);
    game->removeObjectLayer();
    driver.advanceSeconds(0.35);
    EXPECT_EQ(blocks(game), 1);
    driver.advanceSeconds(0.7);
    EXPECT_EQ(blocks(game), 0);
}

// pictures and scaled are set separately: 124.5 has a scaled panel and no pictures, 130 has
// neither.
struct BarFit {
    const char* name;
    float frameOut;
    bool pictures;  // the two bar pictures are loaded
    bool scaled;    // the panel is scaled and the bars tinted black
};

TEST_F(ViewBase, TheBarsOfEveryPanelFitTheScreen) {
    const BarFit fits[] = {
        {"no frame-out", 0, true, false},
        {"100", 100, true, false},
        {"124.5 (s below 1.11)", 124.5f, false, true},
        {"120 (s = 1.118)", 120, true, false},
        {"130", 130, false, false},
    };
    for (const BarFit& f : fits) {
        host->frameOutHeight = f.frameOut;
        ProbeView* v = ProbeView::make();
        // Two panels show that every panel is fitted and not just the current one.
        for (int i = 0; i < 2; ++i) {
            engine::Panel* p = engine::Panel::create();
            engine::ImageView* top = engine::ImageView::create();
            top->setName("obj_top");
            engine::ImageView* bottom = engine::ImageView::create();
            bottom->setName("object_bottom");
            p->addChild(top);
            p->addChild(bottom);
            v->addPanel(p);
        }
        v->adjusumentBarSize("Bone");
        for (engine::Widget* p : v->getDirectionList()) {
            auto* top = p->getChildByName<engine::ImageView>("obj_top");
            auto* bottom = p->getChildByName<engine::ImageView>("object_bottom");
            EXPECT_EQ(top->getTextureFile() == "Bone 3.jpg", f.pictures) << f.name;
            EXPECT_EQ(bottom->getTextureFile() == "Bone 4.jpg", f.pictures) << f.name;
            // For 124.5 this gives 1136 / 1024 = 1.109 and the panel is scaled by it; for 120 it
            // gives 1145 / 1024 = 1.118 and the panel stays at 1. For 130 it gives 1.099, yet the
            // panel also stays at 1.
            float s = (1385 - 2 * f.frameOut) / 1024;
            EXPECT_FLOAT_EQ(p->getScale(), f.scaled ? s : 1.0f) << f.name;
            EXPECT_EQ(top->getColor() == engine::Color3B::BLACK, f.scaled) << f.name;
            EXPECT_EQ(bottom->getColor() == engine::Color3B::BLACK, f.scaled) << f.name;
        }
    }
}

TEST_F(ViewBase, TheBaseViewHooks) {
    ObjectLayer* plain = ObjectLayer::create(engine::Rect(0, 0, 640, 736));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getContentSize(), engine::Size(640, 736));
    EXPECT_FALSE(plain->canMix());
    EXPECT_FALSE(GameManager::isTouch);
    plain->loadLayer();
    EXPECT_TRUE(driver.log().contains("test"));
    bool called = false;
    // The base has no closing animation: the callback runs inside the call, with no time passing.
    plain->close([&called] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_FLOAT_EQ(plain->getElapsedTime(), -1000);
    HomeLayer* field = HomeLayer::create();
    ASSERT_NE(field, nullptr);
    // 2560 is four widths of 640, matching the list of four panels below.
    EXPECT_EQ(field->getContentSize(), engine::Size(2560, 736));
    EXPECT_EQ(field->getDirectionList().size(), 4u);
}

}  // namespace
