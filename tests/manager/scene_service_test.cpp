// Scene building and changes, the iris wipe, the movie, and contact forwarding.
#include <cmath>
#include "ManagerFixture.h"
#include "MiniGame/GameLayer.h"
#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/Layer.h"
#include "engine/Physics.h"
#include "engine/VideoPlayer.h"
#include "Screen/BaseLayer.h"

using namespace manager_test;

namespace {

using SceneFixture = ManagerFixture;

/// Seconds until the running transition ends.
double transitionLength(engine::testing::Driver& driver) {
    // Steps one frame at a time, so the result is exact to a frame and callers compare it with a
    // tolerance of 0.05. The cap of 10 seconds turns a transition that never ends into a failed
    // comparison instead of a hung test.
    double start = driver.time();
    while (engine::Director::getInstance().isInTransition() && driver.time() - start < 10)
        driver.advanceFrames(1);
    return driver.time() - start;
}

// The type and the current screen change as soon as the fade is asked for, while the cover is
// still up. What the Director runs afterwards is the physics scene that holds the screen, not the
// screen itself.
TEST_F(SceneFixture, FadeWithATypeAloneTakesTwoSecondsExceptIntoTheSplash) {
    show(SceneManager::TITLE);
    struct Case { SceneManager::SceneType type; const char* name; double seconds; };
    const Case cases[] = {{SceneManager::GAME, "GameScene", 2.0},  {SceneManager::CLEAR, "ClearScene", 2.0},
                          {SceneManager::CREDIT, "CreditScene", 2.0}, {SceneManager::TITLE, "TitleScene", 2.0},
                          {SceneManager::SPLASH, "SplashScene", 0.2}};
    // The cases run on from one another, so each fade has to finish inside transitionLength before
    // the next is asked for.
    for (const Case& c : cases) {
        SceneManager::getInstance()->sceneWithFade(c.type);
        EXPECT_EQ(SceneManager::getInstance()->getSceneType(), c.type);
        EXPECT_EQ(SceneManager::getInstance()->currentScene->getTypeName(), c.name);
        // Asserts rather than expects, because the next line dereferences the transition's cover.
        ASSERT_TRUE(engine::Director::getInstance().isInTransition()) << c.name;
        EXPECT_EQ(engine::Director::getInstance().getTransitionCover()->getColor(), engine::Color3B::WHITE);
        EXPECT_NEAR(transitionLength(driver), c.seconds, 0.05) << c.name;
        EXPECT_EQ(engine::Director::getInstance().getRunningScene(), SceneManager::getInstance()->physicsScene);
    }
}

// The second argument picks the overload: a float is the time, a colour leaves the time at 2
// seconds, and with both the time comes first.
TEST_F(SceneFixture, FadeWithATimeOrAColour) {
    show(SceneManager::TITLE);
    SceneManager* sm = SceneManager::getInstance();
    sm->sceneWithFade(SceneManager::GAME, 0.5f);
    EXPECT_NEAR(transitionLength(driver), 0.5, 0.05);
    sm->sceneWithFade(SceneManager::TITLE, engine::Color3B(10, 20, 30));
    // The cover is read before transitionLength runs the fade to its end, as it belongs to the
    // running transition.
    EXPECT_EQ(engine::Director::getInstance().getTransitionCover()->getColor(), engine::Color3B(10, 20, 30));
    EXPECT_NEAR(transitionLength(driver), 2.0, 0.05);
    sm->sceneWithFade(SceneManager::CLEAR, 1.0f, engine::Color3B::BLACK);
    EXPECT_EQ(engine::Director::getInstance().getTransitionCover()->getColor(), engine::Color3B::BLACK);
    EXPECT_NEAR(transitionLength(driver), 1.0, 0.05);
}

TEST_F(SceneFixture, AnUndefinedTypeIsAnAssertionAndChangesNothing) {
    // Both pointers are kept from before the bad call, so the checks below show that nothing was
    // rebuilt or swapped on the way to the assertion.
    Tessel::Scene* title = show(SceneManager::TITLE);
    engine::Scene* physics = SceneManager::getInstance()->physicsScene;
    engine::Scene* made = SceneManager::getInstance()->scene(static_cast<SceneManager::SceneType>(7));
    EXPECT_EQ(made, nullptr);
    // Has to hold before element 0 is read.
    ASSERT_EQ(driver.log().assertions().size(), 1u);
    EXPECT_EQ(driver.log().assertions()[0], "error::未定義のシーンです。");
    EXPECT_EQ(SceneManager::getInstance()->currentScene, title);
    EXPECT_EQ(SceneManager::getInstance()->physicsScene, physics);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::TITLE);
}

TEST_F(SceneFixture, ASecondBuildReplacesTheCurrentScreenBeforeEitherIsShown) {
    show(SceneManager::TITLE);
    SceneManager* sm = SceneManager::getInstance();
    engine::Scene* first = sm->scene(SceneManager::GAME);
    // Holds the first scene past its replacement. If it were freed, the second could be allocated
    // at the same address and the inequality below would mean nothing. The release at the end
    // balances this.
    first->retain();
    engine::Scene* second = sm->scene(SceneManager::CLEAR);
    EXPECT_NE(first, second);
    EXPECT_EQ(sm->physicsScene, second);
    EXPECT_EQ(sm->getSceneType(), SceneManager::CLEAR);
    // CLEAR is current by now, so the type check in getGameScene gives null although a game screen
    // was built a moment ago.
    EXPECT_EQ(sm->getGameScene(), nullptr) << "the first screen is never current again";
    first->release();
}

// A null from getTopView has two causes here: the current screen is not a game screen, or it is
// one whose stack is empty. Callers have to test for null even on a game screen.
TEST_F(SceneFixture, GameSceneAndTopViewAreTypeChecked) {
    show(SceneManager::TITLE);
    EXPECT_EQ(SceneManager::getInstance()->getGameScene(), nullptr);
    EXPECT_EQ(SceneManager::getInstance()->getTopView(), nullptr);
    show(SceneManager::GAME);
    ASSERT_NE(SceneManager::getInstance()->getGameScene(), nullptr);
    EXPECT_EQ(SceneManager::getInstance()->getTopView(), nullptr) << "an empty stack has no top view";
    ObjectLayer* view = ObjectLayer::create(engine::Rect(0, 0, 640, 736));
    SceneManager::getInstance()->getGameScene()->addObjectLayer(view);
    EXPECT_EQ(SceneManager::getInstance()->getTopView(), view);
}

// A mini-game that writes down what the contact forwarding delivers. It comes back autoreleased,
// so a test must add it to a game scene, or retain it, before the pool drains.
struct CountingGame : GameLayer {
    int rewards = 0;
    std::vector<std::string> contacts;  // "A+B", by node name
    static CountingGame* create() {
        return engine::createAutoreleased<CountingGame>(engine::Rect(0, 0, 640, 736));
    }
    bool onContactBegin(engine::PhysicsContact& c) override {
        // Names are joined in the order of the contact's shapes, so a test that compares the text
        // also fixes which body is A and which is B.
        contacts.push_back(c.getShapeA()->getBody()->getNode()->getName() + "+" +
                           c.getShapeB()->getBody()->getNode()->getName());
        return false;  // ignored by the service
    }
    void incentive() override { ++rewards; }
};

/// A node with a box body the way the mini-games make them (category, no collision, contact test).
engine::Node* bodyNode(engine::Node* parent, const std::string& name, engine::Vec2 position, uint32_t category,
                       uint32_t contactTest) {
    // The name is what CountingGame records, so a node without one could not be told apart in the
    // contacts. The parent takes over the autoreleased node, and the returned pointer lasts as
    // long as the parent keeps it.
    engine::Node* node = engine::Node::create();
    node->setName(name);
    node->setPosition(position);
    // All boxes share the size and the offset, so the distance between two nodes is the distance
    // between their boxes. Two of them overlap while their nodes are less than 20 apart on both
    // axes: x 100 and 105 touch, 100 and 300 do not.
    engine::PhysicsBody* body = engine::PhysicsBody::createBox(engine::Size(20, 20), engine::PhysicsMaterial(10, 1.2f, 5),
                                                               engine::Vec2(0, -25));
    body->setDynamic(true);
    body->setCategoryBitmask(category);
    // With an empty collision mask the bodies pass through one another, so a test can lay them on
    // top of each other without their being pushed apart. Contacts are still reported through the
    // contact test mask.
    body->setCollisionBitmask(0);
    body->setContactTestBitmask(contactTest);
    node->setPhysicsBody(body);
    parent->addChild(node);
    return node;
}

TEST_F(SceneFixture, EveryScreenIsBuiltWithAPhysicsWorld) {
    for (SceneManager::SceneType type : {SceneManager::TITLE, SceneManager::GAME, SceneManager::CLEAR,
                                         SceneManager::CREDIT, SceneManager::SPLASH}) {
        // Builds without showing: the world has to be there as soon as scene() returns, before any
        // frame runs.
        engine::Scene* made = SceneManager::getInstance()->scene(type);
        ASSERT_NE(made, nullptr) << type;
        EXPECT_NE(made->getPhysicsWorld(), nullptr) << type;
    }
}

TEST_F(SceneFixture, GravityAndSpeedGoToTheWorldOfTheScreenBuiltLast) {
    show(SceneManager::TITLE);
    SceneManager* sm = SceneManager::getInstance();
    // The vector is the gravity and the number the speed. Both are put on the world that
    // physicsScene has at the time of the call, so they are lost with the next screen and must be
    // set again after every build.
    sm->setGravity(engine::Vec2(0, 0), 1.5f);
    engine::PhysicsWorld* world = sm->physicsScene->getPhysicsWorld();
    EXPECT_EQ(world->getGravity(), engine::Vec2(0, 0));
    EXPECT_EQ(world->getSpeed(), 1.5f);
    show(SceneManager::GAME);
    EXPECT_EQ(sm->physicsScene->getPhysicsWorld()->getGravity(), engine::Vec2(0, -98)) << "a new world starts afresh";
    EXPECT_EQ(sm->physicsScene->getPhysicsWorld()->getSpeed(), 1.0f);
}

TEST_F(SceneFixture, ContactsReachOnlyAMiniGameOnTop) {
    GameScene* game = showGame();
    CountingGame* arcade = CountingGame::create();
    game->addObjectLayer(arcade);
    // Girl and flower are 5 apart and each tests for the other's category, 1 against 2. The sign
    // overlaps both, but its 4 shares no bit with 1 or 2, so one contact is expected and not
    // three.
    engine::Node* girl = bodyNode(arcade, "girl", engine::Vec2(100, 100), 1, 2);
    bodyNode(arcade, "flower", engine::Vec2(105, 100), 2, 1);
    bodyNode(arcade, "sign", engine::Vec2(100, 105), 4, 4);  // tests only its own kind
    // Contacts are found when the world steps, so a frame has to pass after bodies are placed or
    // moved.
    driver.advanceFrames(1);
    EXPECT_EQ(arcade->contacts, (std::vector<std::string>{"girl+flower"}));
    // Walking off and back on begins again; staying on does not.
    struct Step { float x; size_t contacts; };
    // The flower stands at 105. At 300 the girl is 195 away and the count stays at 1. At 104 the
    // boxes meet again, which makes 2. At 106 they still overlap, so nothing new begins.
    for (Step s : {Step{300, 1}, Step{104, 2}, Step{106, 2}}) {
        girl->setPositionX(s.x);
        driver.advanceFrames(1);
        EXPECT_EQ(arcade->contacts.size(), s.contacts) << "girl at " << s.x;
    }
    // Another view on top: contacts go on in the world but reach no one.
    game->addObjectLayer(ObjectLayer::create(engine::Rect(0, 0, 640, 736)));
    // Leaves and returns as in the steps above, which would have made a third contact if the
    // arcade were still on top.
    girl->setPositionX(300);
    driver.advanceFrames(1);
    girl->setPositionX(100);
    driver.advanceFrames(1);
    EXPECT_EQ(arcade->contacts.size(), 2u) << "not the top view any more";
    // The title screen replaces the game screen that owns the arcade, and its list is read after
    // that, so the test needs a reference of its own.
    arcade->retain();
    show(SceneManager::TITLE);
    engine::Node* screen = SceneManager::getInstance()->currentScene;
    // Both bodies have category 1 and test for 1, and they stand 5 apart, so a contact does begin
    // in the title's world. The service has to cope with finding no game scene to pass it to.
    bodyNode(screen, "a", engine::Vec2(50, 50), 1, 1);
    bodyNode(screen, "b", engine::Vec2(55, 50), 1, 1);
    driver.advanceFrames(1);
    EXPECT_EQ(arcade->contacts.size(), 2u) << "no game scene";
    arcade->release();
}

TEST_F(SceneFixture, ContactsOfAScreenThatIsNoLongerCurrentReachNothing) {
    GameScene* game = showGame();
    CountingGame* oldArcade = CountingGame::create();
    game->addObjectLayer(oldArcade);
    engine::Node* girl = bodyNode(oldArcade, "girl", engine::Vec2(100, 100), 1, 2);
    // 200 away from the girl, so the old world has no contact until she is moved onto the flower
    // below.
    bodyNode(oldArcade, "flower", engine::Vec2(300, 100), 2, 1);
    // A new game screen is built (not yet shown) with a mini-game on top of its stack.
    SceneManager::getInstance()->scene(SceneManager::GAME);
    GameScene* next = SceneManager::getInstance()->getGameScene();
    ASSERT_NE(next, nullptr);
    CountingGame* newArcade = CountingGame::create();
    next->addObjectLayer(newArcade);
    // Without a mini-game on top of the new screen, the empty lists at the end would prove
    // nothing.
    ASSERT_EQ(SceneManager::getInstance()->getTopView(), newArcade);
    // The old screen is still the one running, so its world steps and reports the contact. A
    // service that asked only for the top view would hand it to newArcade, so the contact's own
    // world has to be matched with the current one.
    girl->setPositionX(300);
    driver.advanceFrames(1);
    EXPECT_TRUE(oldArcade->contacts.empty());
    EXPECT_TRUE(newArcade->contacts.empty()) << "the contact began in the old screen's world";
}

// The iris: what a point of the parent shows at a given time.
struct IrisFixture : ManagerFixture {
    // The node the wipe is added to, and where clip() looks for it. It is not owned, and has to be
    // pointed at the new screen when a test changes scenes.
    engine::Layer* parent = nullptr;
    const engine::Vec2 centre{320, 692.5f};
    // One point inside each corner of a 640 by 1385 screen. From the centre that is 319 across and
    // 691.5 up or down, about 761 in all, so a circle of radius 700 never reaches them.
    const engine::Vec2 corners[4] = {{1, 1}, {639, 1}, {1, 1384}, {639, 1384}};

    void SetUp() override {
        ManagerFixture::SetUp();
        parent = show(SceneManager::TITLE);
    }
    engine::ClippingNode* clip() const {
        // Looks at direct children only and returns the first clipping node, or null once the wipe
        // has removed itself.
        for (engine::Node* child : parent->getChildren())
            if (auto* c = dynamic_cast<engine::ClippingNode*>(child)) return c;
        return nullptr;
    }
    /// Whether the cover hides the point (no cover: nothing hidden).
    bool covered(const engine::Vec2& p) const {
        engine::ClippingNode* c = clip();
        // The stencil is inverted, so the cover is drawn outside the circle and a point inside the
        // hole counts as uncovered.
        return c && c->showsContentAt(p);
    }
    bool cornersCovered() const {
        for (const auto& p : corners)
            if (!covered(p)) return false;
        return true;
    }
};

// The angles are whole degrees cut down from steps of 360 / 50 = 7.2: 0, 7, 14, 21, 28, 36 and so
// on. Neighbours are therefore 7 or 8 degrees apart.
TEST_F(IrisFixture, TheCircleHasFiftyUnevenPointsOfRadius700) {
    Animator::getInstance()->clipping(false, false, 1.0f, parent);
    ASSERT_NE(clip(), nullptr);
    EXPECT_TRUE(clip()->isInverted());
    EXPECT_EQ(clip()->getAlphaThreshold(), 1.0f);
    auto* circle = dynamic_cast<engine::DrawNode*>(clip()->getStencil());
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->getPosition(), engine::Vec2(320, 692.5f));
    ASSERT_EQ(circle->getShapes().size(), 1u);
    const auto& points = circle->getShapes()[0].points;
    // Asserted because points 1 and 49 are read by index below.
    ASSERT_EQ(points.size(), 50u);
    EXPECT_NEAR(points[0].x, 700, 1e-3);
    EXPECT_NEAR(points[0].y, 0, 1e-3);
    // 7 whole degrees for the second point, with pi taken as 3.14.
    EXPECT_NEAR(points[1].x, std::cos(7 * 0.017444444444444446) * 700, 1e-3);
    // The last point: 49 * 7.2 = 352.8, cut down to 352.
    EXPECT_NEAR(points[49].x, std::cos(352 * 0.017444444444444446) * 700, 1e-3);
    EXPECT_NEAR(points[49].y, std::sin(352 * 0.017444444444444446) * 700, 1e-3);
    for (const auto& p : points) EXPECT_NEAR(p.length(), 700, 1e-2);
}

TEST_F(IrisFixture, ClosingKeepsTheCornersCoveredAndEndsClosed) {
    // With the first flag false the hole shrinks from its full size, so the centre starts free and
    // is covered once the second is over.
    Animator::getInstance()->clipping(false, false, 1.0f, parent);
    EXPECT_FALSE(covered(centre));
    EXPECT_TRUE(cornersCovered()) << "the corners lie farther than 700 points out";
    driver.advanceSeconds(0.5);
    EXPECT_FALSE(covered(centre));
    driver.advanceSeconds(0.55);
    EXPECT_TRUE(covered(centre));
    // A closing wipe does not remove itself. Whoever starts one has to replace the screen or the
    // cover stays for good.
    driver.advanceSeconds(3);
    EXPECT_TRUE(covered(centre)) << "a closed cover stays";
    EXPECT_TRUE(cornersCovered());
}

TEST_F(IrisFixture, OpeningStartsClosedAndCleansUp) {
    Animator::getInstance()->clipping(true, false, 1.0f, parent);
    EXPECT_TRUE(covered(centre));
    // The hole is nearly full here, yet the corners lie beyond its radius. They come free at one
    // stroke when the node is removed after 1 second.
    driver.advanceSeconds(0.9);
    EXPECT_FALSE(covered(centre));
    EXPECT_TRUE(cornersCovered()) << "uncovered only when the wipe removes itself";
    driver.advanceSeconds(0.15);
    EXPECT_EQ(clip(), nullptr);
    EXPECT_FALSE(covered(corners[0]));
}

TEST_F(IrisFixture, OpenAndHoldStaysClosedForTPlusOneSecond) {
    Animator::getInstance()->clipping(true, true, 0.5f, parent);
    struct Step { double t; bool centreCovered; bool present; };
    double start = driver.time();
    // With a time of 0.5 the cover stays shut for 0.5 + 1 = 1.5 seconds and then opens for 0.5. So
    // 1.45 is still shut, 1.8 is part open, and by 2.05 the node is gone.
    for (Step s : {Step{0.3, true, true}, Step{1.45, true, true}, Step{1.8, false, true},
                   Step{2.05, false, false}}) {
        at(start + s.t);
        EXPECT_EQ(covered(centre), s.centreCovered) << s.t;
        EXPECT_EQ(clip() != nullptr, s.present) << s.t;
    }
}

TEST_F(IrisFixture, ClippingSceneChangeClosesSwapsAndOpens) {
    SceneManager::getInstance()->sceneWithClipping(SceneManager::GAME, 0.5f);
    EXPECT_NE(clip(), nullptr);
    // Closing takes 0.5 seconds and the swap follows a second later, at 1.5. The checks at 1.45
    // and 1.55 stand on either side of it.
    driver.advanceSeconds(1.45);
    EXPECT_EQ(SceneManager::getInstance()->getGameScene(), nullptr) << "still the old screen at t + 0.95";
    driver.advanceSeconds(0.1);
    GameScene* game = SceneManager::getInstance()->getGameScene();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(engine::Director::getInstance().getRunningScene(), SceneManager::getInstance()->physicsScene);
    // The opening wipe is a child of the new screen, so clip() must search there and no longer in
    // the title.
    parent = game;
    // A point 199.5 above the centre, because the centre itself may be free already, about 0.05
    // seconds into the opening.
    EXPECT_TRUE(covered({320, 892})) << "the new screen starts covered; the hole only begins to open";
    driver.advanceSeconds(0.6);
    EXPECT_EQ(clip(), nullptr);
}

TEST_F(SceneFixture, MoviePlaysOverTheScreenForItsTime) {
    struct Case { bool tablet; float x; float scale; };
    for (Case c : {Case{false, 320.0f, 1.0f}, Case{true, 320.5f, 1.001f}}) {
        // Set before the movie starts, since position and scale depend on it. Clearing the host's
        // record makes the last createView belong to this round.
        host->tablet = c.tablet;
        host->clear();
        Tessel::Scene* screen = show(SceneManager::TITLE);
        Animator::getInstance()->showMovie("title.mp4", 2.0f);
        engine::VideoPlayer* player = nullptr;
        for (engine::Node* child : screen->getChildren())
            if (auto* p = dynamic_cast<engine::VideoPlayer*>(child)) player = p;
        ASSERT_NE(player, nullptr);
        // The player is removed from the screen when its time is up and is still examined after
        // that, so the test holds it until the end of the round.
        player->retain();
        EXPECT_EQ(player->getContentSize(), engine::Size(640, 1385));
        EXPECT_EQ(player->getPosition(), engine::Vec2(c.x, 692));
        EXPECT_FLOAT_EQ(player->getScale(), c.scale);
        EXPECT_FALSE(player->isTouchEnabled());
        EXPECT_TRUE(player->isKeepAspectRatioEnabled());
        EXPECT_EQ(player->getFileName(), "title.mp4");
        EXPECT_TRUE(player->isPlaying());
        ASSERT_NE(host->last("createView"), nullptr);
        EXPECT_EQ(host->last("createView")->args[0], "2");
        EXPECT_EQ(countBlocks(screen), 1) << "touches are blocked for the movie's time";
        // The checks at 1.9 and 2.05 seconds enclose the end of the movie, where the player and
        // the touch block have to go together.
        driver.advanceSeconds(1.9);
        EXPECT_NE(player->getParent(), nullptr);
        EXPECT_EQ(countBlocks(screen), 1);
        EXPECT_NEAR(player->getPlayedTime(), 1.9f, 0.05f);
        driver.advanceSeconds(0.15);
        EXPECT_EQ(player->getParent(), nullptr);
        EXPECT_FALSE(player->isPlaying());
        EXPECT_EQ(countBlocks(screen), 0);
        player->release();
    }
}

}  // namespace

namespace {

TEST_F(SceneFixture, AScreenBuiltAndNotShownStaysUsable) {
    show(SceneManager::TITLE);
    SceneManager::getInstance()->scene(SceneManager::CREDIT);
    // Nothing on display refers to the built screen, so after these frames it lives only if the
    // SceneManager holds a reference to it.
    driver.advanceFrames(3);  // the release pool drains
    Tessel::Scene* credit = SceneManager::getInstance()->currentScene;
    ASSERT_NE(credit, nullptr);
    EXPECT_EQ(credit->getTypeName(), "CreditScene");
    // Counted first, as the screen may have such layers of its own and only the increase matters.
    int before = countOfType<BaseLayer>(credit);
    GameManager::getInstance()->createTouchBlockLayer(0.5f);  // works on the built screen
    EXPECT_EQ(countOfType<BaseLayer>(credit), before + 1);
}

}  // namespace
