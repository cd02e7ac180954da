/*
 * Runs a route puzzle: the player picks a starting light, then sends the girl from light to light
 * along roads that can be walked once, picking up flowers on the way to the goal. setup() collects
 * the board's nodes and restart() puts them in their starting state. From then on tapLight() moves
 * the girl and changeSignals() works out which lights can be reached, ending the attempt in
 * clearAnimation() or gameOver(). The state of play lives in the nodes themselves: a road's colour
 * tells whether it was walked, a flower's opacity whether it was taken.
 */
#include "MiniGame/FirstGameLayer.h"

#include "Common/Common.h"
#include "Common/ContentIds.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SentenceManager.h"
#include "Manager/SoundManager.h"
#include "MiniGame/TrafficLightBoard.h"
#include "Screen/FrameLayer.h"
#include "Screen/SceneLoader.h"
#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Sprite.h"
#include "engine/Widget.h"

namespace {
// Tags the delayed restart after a lost attempt, so that restart() can cancel it.
constexpr int GAME_OVER_ACTION = 8103;
constexpr int FIRST_TUTORIAL_PAGE = 19;
// changeSignals() takes a road with red at or below 128 as walked, so this colour and that test
// must change together.
const engine::Color3B WALKED(128, 128, 128);
// Where the waiting girl stands between attempts: off the board, so that no box of hers overlaps
// a flower that is put back, and her first placement always begins its contacts afresh.
const engine::Vec2 OFF_BOARD(-1000, -1000);

std::string number(int n) { return Tessel::Common::to_string(n); }
}  // namespace

const std::string FirstGameLayer::LAYER_NAME = "FirstGameLayer.csb";
const std::string FirstGameLayer::BOARD_PREFIX = "FirstGameLayer";
const std::vector<std::string> FirstGameLayer::BOARD_NODES = {"girl", "babaa", "hint"};
const std::vector<std::string> FirstGameLayer::SCENE_NODES = MiniGameLayer::sceneNodes();

namespace {
const SceneLoader::Registration contract(FirstGameLayer::LAYER_NAME, FirstGameLayer::SCENE_NODES);
// The boards of the levels, named by the mini-game base.
const SceneLoader::Registration boards([] {
    return MiniGameLayer::boardContracts(FirstGameLayer::BOARD_PREFIX, FirstGameLayer::BOARD_NODES);
});
}  // namespace

FirstGameLayer* FirstGameLayer::create() { return engine::createAutoreleased<FirstGameLayer>(); }

bool FirstGameLayer::init() {
    if (!initScreen({LAYER_NAME, BOARD_PREFIX, "1_", FIRST_TUTORIAL_PAGE, ConditionId::FIRST_GAME_WON, "alice.plist"}))
        return false;
    setWidgetEvent(reset, [this] { SceneManager::getInstance()->fade(guarded([this] { restart(); }), 0.5f); });
    return true;
}

// Old pointers and lists are dropped before the new board is read. boardLoaded turns true at the
// very end, so after a refused board restart() and incentive() do nothing to half-collected nodes.
bool FirstGameLayer::setup() {
    lights.clear();
    roads.clear();
    flowers.clear();
    girl = grandmother = nullptr;
    currentLight = -1;
    boardLoaded = false;
    std::string file = boardFile(level);
    engine::Node* root = loadBoard(file);
    TrafficLightBoard board = TrafficLightBoard::read(root);
    if (!board.isPlayable()) return refuseBoard(root, file, board.problems);
    girl = dynamic_cast<engine::Widget*>(root->getChildByName("girl"));
    grandmother = dynamic_cast<engine::Widget*>(root->getChildByName("babaa"));
    // A node can have the right name and still be of another class, which the casts above turn
    // into null.
    if (!girl || !grandmother) return refuseBoard(root, file, {"the girl or the grandmother is no widget"});
    setupObejct(girl, 1, Collision::Me, Contact::Me);
    // Lights are found by name ("3"), flowers by name ("flower3") and roads by tag (3). The loop
    // ends at the first number that has none of them, so the numbering must not have a gap across
    // all three.
    for (int n = 1; n <= TrafficLightBoard::MAX_NUMBER; ++n) {
        auto* light = dynamic_cast<engine::Widget*>(root->getChildByName(number(n)));
        auto* flower = dynamic_cast<engine::Widget*>(root->getChildByName("flower" + number(n)));
        auto* road = dynamic_cast<engine::Widget*>(root->getChildByTag(n));
        if (!light && !flower && !road) break;
        if (light) {
            // changeSignals() looks for light n at index n - 1, so the lights must be numbered
            // from 1 without a gap.
            lights.pushBack(light);
            setupTrafficLight(light);
        }
        if (flower) {
            flowers.pushBack(flower);
            setupObejct(flower, 2, Collision::Item, Contact::Item);
        }
        if (road) roads.pushBack(road);
    }
    boardLoaded = true;
    return true;
}

void FirstGameLayer::setupObejct(engine::Node* node, int category, int collision, int contactTest) {
    // The comparison needs girl to be assigned before this is called, as setup() does; otherwise
    // she would get the flowers' offset.
    engine::Vec2 offset = node == girl ? engine::Vec2(0, -25) : engine::Vec2(0, -15);
    giveBody(node, engine::Size(20, 20), offset, category, collision, contactTest);
}

void FirstGameLayer::setupTrafficLight(engine::Widget* light) {
    // The goal is kept as a position, which changeSignals() compares with where the girl stands.
    if (light->getTag() == GOAL_TAG) goalPosition = light->getPosition();
    if (engine::Node* blue = light->getChildByName("blue")) {
        blue->setPosition(50, 62.5f);
        blue->setScale(1.2f);
    }
    if (engine::Node* red = light->getChildByName("red")) {
        red->setPosition(49.5f, 78);
        red->setScale(1.2f);
    }
    light->setTouchEnabled(true);
    setWidgetEvent(light, [this, light] { tapLight(light); });
}

void FirstGameLayer::tapLight(engine::Widget* light) {
    GameManager* gm = GameManager::getInstance();
    int tapped = Tessel::Common::stoi(light->getName());
    // -1 means that no start is chosen yet. The first tap may pick any light and places the girl
    // there without walking a road.
    if (currentLight == -1) {
        girl->setPosition(light->getPosition());
        girl->runAction(engine::FadeIn::create(0.5f));
        gm->beginIgnoringInteractionEvents(0.5f);
        gm->hiddenButtons(0.5f);
        currentLight = tapped;
        changeSignals();
        return;
    }
    engine::Node* blue = light->getChildByName("blue");
    // Blue marks the lights that changeSignals() found reachable; taps on the others are ignored.
    if (!blue || !blue->isVisible()) return;
    // 0.7 s covers the move of 0.5 s and the road's tint of 0.2 s, so input is held until the
    // signals are due to be worked out again.
    gm->beginIgnoringInteractionEvents(0.7f);
    gm->hiddenButtons(0.7f);
    girl->runAction(engine::Sequence::create(
        {engine::MoveTo::create(0.5f, light->getPosition()), engine::CallFunc::create([this, light, tapped] {
             engine::Node* board = getBoard();
             // A road between lights 2 and 5 may be named "2,5" or "5,2", so both orders are
             // tried. currentLight must still hold the light she left, which is why it is updated
             // after the lookup.
             engine::Node* road = board->getChildByName(number(currentLight) + "," + light->getName());
             if (!road) road = board->getChildByName(light->getName() + "," + number(currentLight));
             currentLight = tapped;
             if (!road) {
                 changeSignals();
                 return;
             }
             // The signals wait for the tint to end, because a road that has not yet reached the
             // walked colour would still count as open.
             road->runAction(engine::Sequence::create(
                 {engine::TintTo::create(0.2f, WALKED.r, WALKED.g, WALKED.b),
                  engine::CallFunc::create([this] { changeSignals(); })}));
         })}));
}

// Sets all lights to red, then turns blue those at the far end of an unwalked road from the
// current light. With the girl at 2, an open road "2,5" gives other = 5 and turns on the light at
// index 4. The number of open roads then helps decide whether the attempt goes on.
void FirstGameLayer::changeSignals() {
    for (engine::Widget* light : lights) {
        if (engine::Node* red = light->getChildByName("red")) red->setVisible(true);
        if (engine::Node* blue = light->getChildByName("blue")) blue->setVisible(false);
    }
    int count = 0;
    std::string current = number(currentLight);
    for (engine::Widget* road : roads) {
        int a = 0, b = 0;
        if (!TrafficLightBoard::parseRoadName(road->getName(), a, b)) continue;
        if ((number(a) != current && number(b) != current) || road->getColor().r <= 128) continue;
        int other = number(b) == current ? a : b;
        if (other < 1 || other > static_cast<int>(lights.size())) continue;
        engine::Widget* light = lights.at(other - 1);
        if (engine::Node* blue = light->getChildByName("blue")) blue->setVisible(true);
        if (engine::Node* red = light->getChildByName("red")) red->setVisible(false);
        ++count;
    }
    engine::Vec2 at = girl->getPosition();
    bool goal = std::abs(at.x - goalPosition.x) <= 1 && std::abs(at.y - goalPosition.y) <= 1;
    for (engine::Widget* flower : flowers)
        if (flower->getOpacity() == 255) goal = false;
    // The goal is tested before the dead end, since the winning move may use up the last open
    // road. Reaching the goal with flowers left is no win, but play goes on while a road is open.
    if (goal)
        clearAnimation();
    else if (count == 0)
        gameOver();
}

void FirstGameLayer::onContactBegin(engine::PhysicsContact& contact) {
    engine::PhysicsBody* a = contact.getShapeA()->getBody();
    engine::PhysicsBody* b = contact.getShapeB()->getBody();
    // Category 1 is the girl's body, as given in setup(); contacts without her are ignored.
    if (a->getCategoryBitmask() != 1 && b->getCategoryBitmask() != 1) return;
    engine::Node* other = a->getNode() == girl ? b->getNode() : a->getNode();
    if (!other || !girl) return;
    other->runAction(engine::FadeOut::create(0.2f));
    showParticle(girl->getPosition());
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::ITEM_GET2, 1.0f);
}

void FirstGameLayer::showParticle(const engine::Vec2& p) { showBurst(kind.burstFile, p, 0.2f, nullptr); }

void FirstGameLayer::restart() {
    if (!boardLoaded) return;
    // Without this, a restart during the wait after a lost attempt would be followed by a second
    // one.
    stopActionByTag(GAME_OVER_ACTION);
    for (engine::Widget* light : lights) {
        for (const char* name : {"red", "blue"})
            if (engine::Node* part = light->getChildByName(name)) {
                // Running fades are stopped before the opacity is set, or they would go on
                // changing it; the blinking of gameOver() can leave a red light at opacity 0.
                part->stopAllActions();
                part->setOpacity(255);
            }
        if (engine::Node* red = light->getChildByName("red")) red->setVisible(false);
        // Before a start is chosen every light shows blue, as any of them can be tapped.
        if (engine::Node* blue = light->getChildByName("blue")) blue->setVisible(true);
    }
    for (engine::Widget* road : roads) {
        road->stopAllActions();
        // White makes the road count as unwalked again in changeSignals().
        road->setColor(engine::Color3B::WHITE);
    }
    for (engine::Widget* flower : flowers) {
        flower->stopAllActions();
        flower->setOpacity(255);
    }
    girl->stopAllActions();
    girl->setOpacity(0);
    girl->setPosition(OFF_BOARD);
    currentLight = -1;
    resetResult();
    showStartMessage();
}

void FirstGameLayer::showStartMessage() {
    FrameLayer* dialog = FrameLayer::createWithText(
        FrameLayer::OK, SentenceManager::getInstance()->getSentence(START_MESSAGE), FrameLayer::fileName::HINT);
    if (dialog) {
        // Only the panel's inner frame: the panel itself holds the OK button.
        if (engine::Sprite* panel = dialog->getFrameSprite())
            if (engine::Node* inner = panel->getChildByName("frame")) inner->setVisible(false);
        dialog->show();
    }
    // There may be no girl here, as setup() clears the pointer before it reads a board.
    if (girl) girl->runAction(engine::FadeOut::create(0.5f));
    GameManager::getInstance()->createTouchBlockLayer(1.0f);
    GameManager::getInstance()->hiddenButtons(1.0f);
}

void FirstGameLayer::incentive() {
    if (!boardLoaded) {
        engine::log("FirstGameLayer: a hint before a level is chosen is ignored");
        return;
    }
    SceneManager::getInstance()->fade(guarded([this] {
        // This runs later, from the fade, so the board is looked up again instead of being
        // captured.
        if (engine::Node* board = getBoard())
            if (engine::Node* picture = board->getChildByName("hint")) picture->runAction(engine::FadeIn::create(1.0f));
    }));
}

void FirstGameLayer::gameOver() {
    // Nothing below runs when the base does not accept the result; restart() calls resetResult()
    // for the next attempt.
    if (!takeResult("game over")) return;
    GameManager* gm = GameManager::getInstance();
    gm->beginIgnoringInteractionEvents(4.0f);
    gm->hiddenButtons(4.0f);
    for (engine::Widget* light : lights) {
        engine::Node* red = light->getChildByName("red");
        if (!red) continue;
        // One round lasts 1 s (0.5 s shown, 0.5 s hidden), so two rounds end well before the
        // restart at 4 s. The red lights are visible here because changeSignals() found no road to
        // turn one blue.
        red->runAction(engine::Repeat::create(
            engine::Sequence::create({engine::DelayTime::create(0.5f), engine::FadeOut::create(0),
                                      engine::DelayTime::create(0.5f), engine::FadeIn::create(0)}),
            2));
    }
    engine::Action* later = engine::Sequence::create({engine::DelayTime::create(4.0f), engine::CallFunc::create([this] {
                                                          SceneManager::getInstance()->fade(guarded([this] { restart(); }));
                                                      })});
    later->setTag(GAME_OVER_ACTION);
    runAction(later);
}

void FirstGameLayer::clearAnimation() {
    if (!takeResult("clear")) return;
    setClearedMark();
    // The girl walks for 1 s and the applause follows 2 s after the call, both within the 8 s in
    // which touches are blocked.
    girl->runAction(engine::MoveTo::create(1.0f, grandmother->getPosition()));
    GameManager::getInstance()->createTouchBlockLayer(8.0f);
    GameManager::getInstance()->hiddenButtons(8.0f);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CLAP, 1.0f, 2.0f);
    runClearPicture();
}

void FirstGameLayer::finishTutorial() {
    GameManager::getInstance()->beginIgnoringInteractionEvents(3.0f);
    black->setTouchEnabled(false);
    black->setLocalZOrder(100);
    black->runAction(engine::Sequence::create(
        {engine::FadeIn::create(1.0f), engine::DelayTime::create(0.5f), engine::FadeOut::create(1.0f)}));
    runAction(engine::Sequence::create({engine::TintTo::create(1.0f, 0, 0, 0), engine::DelayTime::create(0.5f),
                                        engine::TintTo::create(1.0f, 255, 255, 255)}));
    // At 1.2 s the black cover is fully opaque (from 1.0 to 1.5 s), so the tutorial frame
    // disappears unseen.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(1.2f), engine::CallFunc::create([this] { frame->setVisible(false); })}));
    // The cover is gone after 2.5 s; the message comes at 3 s, when the hold on input set above
    // runs out.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(3.0f), engine::CallFunc::create([this] { showStartMessage(); })}));
}
