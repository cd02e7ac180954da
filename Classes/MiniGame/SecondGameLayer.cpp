/*
 * Runs one attempt of the tile maze at a time, from loading the board to its win or loss. setup()
 * reads and checks the board, records its starting state and schedules update(), which starts
 * waves of dark tiles and then moves the wolf and the girl. After each step the tile under a
 * character decides, through StreetTileBoard's rules, whether it goes on, turns or turns back.
 * Taps rotate tiles, which changes the routes those rules read. A physics contact or a dark tile
 * ends the attempt through takeResult(), and restart() stops the walk and restores the recorded
 * state behind a fade.
 */
#include "MiniGame/SecondGameLayer.h"

#include <algorithm>
#include <cmath>
#include "Common/Common.h"
#include "Common/ContentIds.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Screen/SceneLoader.h"
#include "Shell/NativeLauncher.h"
#include "engine/Action.h"
#include "engine/Device.h"
#include "engine/ImageView.h"
#include "engine/Log.h"
#include "engine/Physics.h"

namespace {
constexpr int FIRST_TUTORIAL_PAGE = 22;
// Both limits are compared with the red channel alone, which is enough because a wave tints white
// tiles through greys to black. From 64 to 127 a tile can no longer be tapped but does not yet end
// the girl's walk.
constexpr int DARK = 63;       // at or below: the girl dies here, the wolf turns back
constexpr int TAPPABLE = 128;  // below: the tile does not turn
// A wave draws this many times for an exactly white tile before it takes one from the list of
// white tiles, so that a wave always ends.
constexpr int WAVE_TRIES = 100;
// Indexed by the direction value in a character's tag, so the order has to match StreetTileBoard's
// values 0 to 3. Entry 2 is also the picture she wears when the level is cleared.
const char* const GIRL_PICTURES[4] = {"Mirellinchan_back.png", "Mirellinchan_right.png", "Mirellinchan.png",
                                      "Mirellinchan_left.png"};
const char* const ENEMY_PICTURES[4] = {"fantasy_wolfman_back.png", "fantasy_wolfman_right.png",
                                       "fantasy_wolfman.png", "fantasy_wolfman_left.png"};

// The match is exact: a tile that is still a little grey from a tint does not qualify for the next
// pick.
bool isWhite(const engine::Node* tile) { return tile->getColor() == engine::Color3B::WHITE; }
}  // namespace

const std::string SecondGameLayer::LAYER_NAME = "SecondGameLayer.csb";
const std::string SecondGameLayer::BOARD_PREFIX = "SecondGameLayer";
const std::vector<std::string> SecondGameLayer::BOARD_NODES = {"girl", "enemy1", "goal", "hint"};
const std::vector<std::string> SecondGameLayer::SCENE_NODES = [] {
    std::vector<std::string> nodes = MiniGameLayer::sceneNodes();
    nodes.push_back("retry");
    nodes.push_back("retry/label");
    return nodes;
}();

namespace {
// Statics of one source file are initialised from top to bottom, so this has to stay below
// LAYER_NAME and SCENE_NODES, which it is given.
const SceneLoader::Registration contract(SecondGameLayer::LAYER_NAME, SecondGameLayer::SCENE_NODES);
// The boards of the levels, named by the mini-game base.
const SceneLoader::Registration boards([] {
    return MiniGameLayer::boardContracts(SecondGameLayer::BOARD_PREFIX, SecondGameLayer::BOARD_NODES);
});
}  // namespace

SecondGameLayer* SecondGameLayer::create() { return engine::createAutoreleased<SecondGameLayer>(); }

bool SecondGameLayer::init() {
    if (!initScreen({LAYER_NAME, BOARD_PREFIX, "2_", FIRST_TUTORIAL_PAGE, ConditionId::SECOND_GAME_WON, "star.plist"}))
        return false;
    retry = sceneNodeOr<engine::Widget>(this, "retry", LAYER_NAME, this);
    setLabel(retry, RETRY_TITLE);
    // The reset button during play and the retry button after a loss take the same path.
    setWidgetEvent(reset, [this] { restart(); });
    setWidgetEvent(retry, [this] { restart(); });
    return true;
}

// Everything from an earlier board is dropped first, so a refused file leaves no stale tile or
// character pointers. boardLoaded turns true only at the end, and restart() and incentive() do
// nothing until then.
bool SecondGameLayer::setup() {
    tiles.clear();
    tileStartRotations.clear();
    tileStartScales.clear();
    enemies.clear();
    girl = goal = nullptr;
    boardLoaded = false;
    walkSpeed = 100;
    // Level 1 darkens 1 tile a wave, level 2 darkens 3 and level 3 darkens 5.
    darkTileCount = 2 * level - 1;
    std::string file = boardFile(level);
    engine::Node* root = loadBoard(file);
    StreetTileBoard board = StreetTileBoard::read(root, level);
    // This test has to come before the tile loop, which uses each tile it looks up without a null
    // check.
    if (!board.isPlayable()) return refuseBoard(root, file, board.problems);
    girl = dynamic_cast<engine::Widget*>(root->getChildByName("girl"));
    goal = dynamic_cast<engine::Widget*>(root->getChildByName("goal"));
    auto* enemy = dynamic_cast<engine::Widget*>(root->getChildByName("enemy1"));
    if (!girl || !goal || !enemy) return refuseBoard(root, file, {"the girl, the goal or enemy1 is no widget"});
    enemies.pushBack(enemy);
    // The categories 1, 2 and 4 are separate bits, and onContactBegin() recognises the wolf and
    // the goal by them.
    setupObejct(enemy, 2, Collision::Enemy, Contact::Enemy);
    girlStartPosition = girl->getPosition();
    enemyStartPosition = enemy->getPosition();
    // The board file stores each character's starting direction as the node's tag. It is saved
    // here because walking overwrites the tag.
    enemyStartDirection = enemy->getTag();
    girlStartDirection = girl->getTag();
    setupObejct(girl, 1, Collision::Me, Contact::Me);
    setupObejct(goal, 4, Collision::Goal, Contact::Goal);
    boardSize = StreetTileBoard::boardSize(level);
    for (int r = 0; r < boardSize; ++r) {
        tiles.emplace_back();
        for (int c = 0; c < boardSize; ++c) {
            // Tile nodes are named by number from 1, row by row: on a 5 x 5 board, row 2 and
            // column 3 give 2 * 5 + 3 + 1 = 14.
            auto* tile = dynamic_cast<engine::ImageView*>(
                root->getChildByName(Tessel::Common::to_string(r * boardSize + c + 1)));
            // A tile's tag holds its kind, taken from its picture, whereas a character's tag holds
            // a direction. The route and turning rules read both.
            tile->setTag(StreetTileBoard::kindOf(tile->getTextureFile()));
            setupField(tile);
            // The starting values go into flat lists in row order. resetBoard() reads them back
            // with one running index, so both loops must visit the tiles in the same order.
            tileStartRotations.push_back(tile->getRotation());
            tileStartScales.push_back(tile->getScale());
            tiles.back().push_back(tile);
        }
    }
    boardLoaded = true;
    // Walking begins now, but the waves wait: darkTimer stays near NOT_STARTED until beginPlay()
    // or finishTutorial() sets it to 0.
    scheduleUpdate();
    return true;
}

engine::Widget* SecondGameLayer::getTile(int row, int column) const {
    // The row is tested before the column, so tiles[row] is read only for a row that exists.
    // Callers may pass a cell outside the board and get null.
    if (row < 0 || column < 0 || row >= static_cast<int>(tiles.size()) ||
        column >= static_cast<int>(tiles[row].size()))
        return nullptr;
    return tiles[row][column];
}

void SecondGameLayer::setupObejct(engine::Node* node, int category, int collision, int contactTest) {
    giveBody(node, engine::Size(20, 25), engine::Vec2(0, -30), category, collision, contactTest);
}

void SecondGameLayer::setupField(engine::Widget* tile) {
    tile->setTouchEnabled(true);
    tile->addTouchEventListener([this, tile](engine::Ref*, engine::Widget::TouchEventType type) {
        if (type == engine::Widget::TouchEventType::BEGAN) tapTile(tile);
    });
}

StreetTileBoard::Route SecondGameLayer::getRoute(engine::Node* tile) const {
    // The rotation is read afresh on each call, so a tap affects the characters' next step without
    // any further notice.
    return StreetTileBoard::getRoute(tile->getTag(), tile->getRotation());
}

int SecondGameLayer::getReverseDirection(int direction) { return StreetTileBoard::getReverseDirection(direction); }

bool SecondGameLayer::isFrameOut(engine::Node* character) { return StreetTileBoard::isInField(character->getPosition()); }

// The cell is worked out from the position, y giving the row and x the column. Both walk() and
// tapTile() use it, so the tile that steers a character is also the one that refuses a tap.
engine::Widget* SecondGameLayer::tileOf(engine::Node* character) const {
    float scale = character->getScale();
    int row = StreetTileBoard::cellIndex(character->getPositionY(), scale, boardSize);
    int column = StreetTileBoard::cellIndex(character->getPositionX(), scale, boardSize);
    return getTile(row, column);
}

bool SecondGameLayer::canMove(engine::Node* character, engine::Node* tile) const {
    // The angle is cut to a whole number before the test, so 90.7 passes as 90 while 45 fails. A
    // false result makes walk() turn the character back.
    if (!isFrameOut(character) || static_cast<int>(character->getRotation()) % 90 != 0) return false;
    // A dark tile acts as a wall for the wolf. The girl is let through because walk() has already
    // ended her attempt on such a tile.
    if (tile->getColor().r <= DARK && character != girl) return false;
    engine::Vec2 delta = character->getPosition() - tile->getPosition();
    return StreetTileBoard::entersOpenSide(character->getTag(), delta, StreetTileBoard::turnBackDistance(boardSize),
                                           getRoute(tile));
}

bool SecondGameLayer::canTurn(engine::Node* character, engine::Node* tile) const {
    // A name that is not empty tells the rule that the character has already turned on this tile.
    // Without it, the turn could repeat on each frame spent near the centre.
    int near = StreetTileBoard::nearCentre(tile->getContentSize().width, tile->getScale());
    return StreetTileBoard::turnsHere(tile->getTag(), !character->getName().empty(), character->getTag(),
                                      character->getPosition() - tile->getPosition(), near);
}

int SecondGameLayer::whereToGo(engine::Node* character, engine::Node* tile) const {
    return StreetTileBoard::whereToGo(character->getTag(), tile->getTag(), tile->getRotation(), isFrameOut(character));
}

void SecondGameLayer::changeCharactorDirection(engine::Node* character, engine::Node* tile, Change change) {
    if (character->getOpacity() == 254) return;
    int d = whereToGo(character, tile);
    if (change == REVERSE) {
        d = getReverseDirection(character->getTag());
        // With the name cleared, the character may turn again on the tile it is sent back over.
        character->setName("");
        character->setTag(d);
        // The 0.1 s pause lets the character walk about 10 points away from the edge it met.
        // Judged again on the very next frame, it could still be beyond the limit and flip back
        // and forth.
        character->setOpacity(254);
        character->runAction(engine::Sequence::create(
            {engine::DelayTime::create(0.1f), engine::CallFunc::create([character] { character->setOpacity(255); })}));
    } else {
        character->setTag(d);
        // Snapping to the tile's centre removes the overshoot of the last step, so the character
        // leaves along the middle of the street.
        character->setPosition(tile->getPosition());
        character->setName(tile->getName());
    }
    changeTexture(character, d);
}

void SecondGameLayer::changeTexture(engine::Node* character, int direction) {
    if (direction < 0 || direction > 3) return;
    auto* picture = dynamic_cast<engine::ImageView*>(character);
    if (!picture) return;
    picture->loadTexture(character == girl ? GIRL_PICTURES[direction] : ENEMY_PICTURES[direction]);
}

void SecondGameLayer::update(float dt) {
    darkTimer += dt;
    if (darkTimer > 5) {
        // Starting from -10, the timer needs 15 s to pass 5 again. One tile's darkening takes 9 s
        // in all, so a wave is over before the next begins.
        darkTimer = -10;
        darkenWave();
    }
    // At 60 frames a second, 100 / 60 = 1.67 is cut to 1.6 points, or 96 points a second. A frame
    // shorter than 1 ms would give a step of 0.
    float step = std::floor(walkSpeed * dt * 10) / 10;
    for (engine::Widget* enemy : enemies) walk(enemy, step);
    walk(girl, step);
}

void SecondGameLayer::walk(engine::Widget* character, float step) {
    switch (character->getTag()) {
        case StreetTileBoard::UP: character->setPositionY(character->getPositionY() + step); break;
        case StreetTileBoard::DOWN: character->setPositionY(character->getPositionY() - step); break;
        case StreetTileBoard::RIGHT: character->setPositionX(character->getPositionX() + step); break;
        case StreetTileBoard::LEFT: character->setPositionX(character->getPositionX() - step); break;
        default: break;
    }
    // The tile is looked up after the step, so the character is judged where it now stands. Off
    // the board there is no tile and nothing is decided.
    engine::Widget* tile = tileOf(character);
    if (!tile) return;
    if (character == girl && tile->getColor().r <= DARK) gameOver();
    // Reaching another tile clears the mark of the last turn and so allows a new one. This has to
    // happen before canTurn() reads the name.
    if (tile->getName() != character->getName()) character->setName("");
    if (!canMove(character, tile))
        changeCharactorDirection(character, tile, REVERSE);
    else if (canTurn(character, tile))
        changeCharactorDirection(character, tile, TURN);
}

void SecondGameLayer::darkenWave() {
    for (int i = 0; i < darkTileCount; ++i) {
        engine::Widget* tile = pickWhiteTile();
        if (!tile) {
            engine::log("SecondGameLayer: no white tile left for the wave");
            return;
        }
        // Three seconds to black, three held and three back to white. On the way down the tile
        // first stops taking taps, then becomes deadly to the girl and a wall to the wolf.
        tile->runAction(engine::Sequence::create(
            {engine::EaseOut::create(engine::TintTo::create(3.0f, 0, 0, 0), 3), engine::DelayTime::create(3.0f),
             engine::EaseIn::create(engine::TintTo::create(3.0f, 255, 255, 255), 3)}));
    }
}

engine::Widget* SecondGameLayer::pickWhiteTile() {
    // Rows and columns are drawn modulo 5 on either board size, so a 6 x 6 board's last row and
    // column never darken.
    constexpr int SPAN = 5;
    // Drawing at random is cheap while many tiles are white. With a single white one among 25
    // cells, all 100 draws miss it about 1.7% of the time, and the list below then finds it.
    for (int i = 0; i < WAVE_TRIES; ++i) {
        int row = static_cast<int>(engine::Random::arc4random() % SPAN);
        int column = static_cast<int>(engine::Random::arc4random() % SPAN);
        engine::Widget* tile = getTile(row, column);
        if (tile && isWhite(tile)) return tile;
    }
    std::vector<engine::Widget*> white;
    for (int r = 0; r < SPAN; ++r)
        for (int c = 0; c < SPAN; ++c)
            if (engine::Widget* tile = getTile(r, c); tile && isWhite(tile)) white.push_back(tile);
    // An empty list has to leave here, since the remainder by a size of 0 is undefined.
    if (white.empty()) return nullptr;
    return white[engine::Random::arc4random() % white.size()];
}

void SecondGameLayer::tapTile(engine::Widget* tile) {
    // A tile with a character on it cannot be turned, so the street never changes under the girl
    // or the wolf.
    if (tileOf(girl) == tile) return;
    for (engine::Widget* enemy : enemies)
        if (tileOf(enemy) == tile) return;
    if (tile->getColor().r < TAPPABLE) return;
    NativeLauncher::vibration();
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::PUZZLE, 1.0f);
    tile->runAction(engine::RotateTo::create(0.1f, tile->getRotation() + 90));
    tile->setGlobalZOrder(100);
    // Touch stays off until the closing step below. A second tap in between would add 90 to a
    // half-turned angle and take the enlarged scale as the normal one.
    tile->setTouchEnabled(false);
    float scale = tile->getScale();
    tile->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.05f, scale * 1.2f), engine::ScaleTo::create(0.05f, scale),
         engine::CallFunc::create([tile] {
             // A tap at 270 ends at 360, which is the same as 0; putting it back keeps the angle
             // from growing with each round.
             if (tile->getRotation() == 360) tile->setRotation(0);
             tile->setTouchEnabled(true);
             tile->setGlobalZOrder(0);
         })}));
}

void SecondGameLayer::onContactBegin(engine::PhysicsContact& contact) {
    if (finished) return;  // the first result of an attempt stands
    uint32_t a = contact.getShapeA()->getBody()->getCategoryBitmask();
    uint32_t b = contact.getShapeB()->getBody()->getCategoryBitmask();
    // Either body may come first in the contact, so both are checked. The goal is handled first,
    // and finished is read again below because clearAnimation() may just have taken the result.
    if (a == 4 || b == 4) clearAnimation();
    if ((a == 2 || b == 2) && !finished) {
        showParticle(girl->getPosition());
        gameOver();
    }
}

void SecondGameLayer::showParticle(const engine::Vec2& p) {
    showBurst(kind.burstFile, p, 0.2f, SoundManager::fileName::COLLISION);
}

void SecondGameLayer::incentive() {
    if (!boardLoaded) {
        engine::log("SecondGameLayer: a hint before a level is chosen is ignored");
        return;
    }
    if (hintUsed) {
        engine::log("SecondGameLayer: the hint of this screen was used already");
        return;
    }
    // Set before the fade starts, so that a second request during the fade is refused.
    hintUsed = true;
    SceneManager::getInstance()->fade(guarded([this] {
        if (engine::Node* board = getBoard())
            if (engine::Node* picture = board->getChildByName("hint")) picture->runAction(engine::FadeIn::create(1.0f));
        girl->setPosition(girlStartPosition);
        if (engine::Widget* enemy = getEnemy()) enemy->setPosition(enemyStartPosition);
    }));
    hint->setTouchEnabled(false);
    hint->setColor(engine::Color3B(128, 128, 128));
    // Takes effect at once, not after the fade. Level 3 goes from 5 tiles to 2, and level 1 from 1
    // to 0, which ends its waves.
    darkTileCount = std::max(0, darkTileCount - level);
}

void SecondGameLayer::restart() {
    if (!boardLoaded) return;
    // The timer advances only in update(), so the first wave comes 5 s after the walk resumes,
    // however long the fade takes.
    darkTimer = 0;
    // The walk stops under the fade, so that nothing of this attempt happens after it.
    unscheduleUpdate();
    SceneManager::getInstance()->fade(guarded([this] { resetBoard(); }));
}

// Restores what an attempt changes, but not darkTileCount or hintUsed: the easier waves won by the
// hint last through a retry.
void SecondGameLayer::resetBoard() {
    size_t i = 0;
    for (auto& row : tiles)
        for (engine::Widget* tile : row) {
            // Actions are stopped before the values are set; a tint or turn still running would
            // overwrite them on the next frame.
            tile->stopAllActions();
            tile->setColor(engine::Color3B::WHITE);
            tile->setRotation(tileStartRotations[i]);
            tile->setScale(tileStartScales[i]);
            tile->setTouchEnabled(true);
            tile->setGlobalZOrder(0);
            ++i;
        }
    girl->stopAllActions();
    girl->setTag(girlStartDirection);
    // Undoes the fade-out of a lost attempt and also the 254 that marks a recent turn back.
    girl->setOpacity(255);
    girl->setPosition(girlStartPosition);
    if (engine::Widget* enemy = getEnemy()) {
        enemy->stopAllActions();
        enemy->setOpacity(255);
        enemy->setPosition(enemyStartPosition);
        enemy->setTag(enemyStartDirection);
        changeTexture(enemy, enemyStartDirection);
    }
    black->stopAllActions();
    black->setOpacity(0);
    black->setTouchEnabled(false);
    retry->stopAllActions();
    retry->setOpacity(0);
    retry->setVisible(false);
    changeTexture(girl, girlStartDirection);
    // The result is cleared before the walk is scheduled, so the new attempt can be won or lost
    // from its first frame.
    resetResult();
    scheduleUpdate();
}

void SecondGameLayer::gameOver() {
    // The walk and a contact can both report a loss; whichever comes second is turned away here.
    if (!takeResult("game over")) return;
    unscheduleUpdate();
    girl->runAction(engine::FadeOut::create(2.0f));
    // Input is blocked for 3 s, the 2 s wait plus the 1 s fade, so retry can be tapped only once
    // it is fully shown. The cover stops at 204 of 255, which is 80%, and retry is ordered above
    // it.
    GameManager::getInstance()->beginIgnoringInteractionEvents(3.0f);
    black->setTouchEnabled(true);
    black->setLocalZOrder(2);
    black->runAction(engine::Sequence::create({engine::DelayTime::create(2.0f), engine::FadeTo::create(1.0f, 204)}));
    retry->runAction(engine::Sequence::create({engine::DelayTime::create(2.0f), engine::FadeIn::create(1.0f)}));
    retry->setVisible(true);
    retry->setLocalZOrder(520);
}

void SecondGameLayer::clearAnimation() {
    if (!takeResult("clear")) return;
    if (auto* picture = dynamic_cast<engine::ImageView*>(girl)) picture->loadTexture(GIRL_PICTURES[2]);
    for (auto& row : tiles)
        for (engine::Widget* tile : row) {
            // A wave's remaining steps would work against this tint, so they are stopped first.
            tile->stopAllActions();
            tile->runAction(engine::TintTo::create(3.0f, 255, 255, 255));
        }
    setClearedMark();
    GameManager::getInstance()->beginIgnoringInteractionEvents(8.0f);
    GameManager::getInstance()->hiddenButtons(8.0f);
    unscheduleUpdate();
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CLAP, 1.0f, 1.0f);
    runClearPicture();
}

void SecondGameLayer::finishTutorial() {
    runAction(engine::FadeOut::create(0.5f));
    frame->runAction(engine::FadeOut::create(1.0f));
    GameManager::getInstance()->beginIgnoringInteractionEvents(2.0f);
    black->setTouchEnabled(false);
    black->setLocalZOrder(100);
    // The cover takes 1 + 0.5 + 1 = 2.5 s. Resetting the timer only then gives the player the full
    // 5 s before the first wave.
    black->runAction(engine::Sequence::create({engine::FadeIn::create(1.0f), engine::DelayTime::create(0.5f),
                                               engine::FadeOut::create(1.0f),
                                               engine::CallFunc::create([this] { darkTimer = 0; })}));
}
