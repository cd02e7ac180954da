#pragma once
// The second arcade mini-game: a maze of street tiles on which the girl and the wolf walk by
// themselves at 100 points a second (a step of a tenth of a point less per frame, rounded down).
// The player only turns tiles, a quarter turn a tap. The girl must reach the goal; she loses when
// the wolf meets her or she walks onto a tile that has gone dark. From 5 s after play begins, and
// then every 15 s, a wave darkens a few tiles for a while.
//
// The characters keep their state in their nodes: the direction in the tag, the name of the tile
// they last turned on in the node name ("" when none), and an opacity of 254 for the 0.1 s after a
// turn back, during which they neither turn back nor turn again.
#include <string>
#include <vector>
#include "MiniGame/MiniGameLayer.h"
#include "MiniGame/StreetTileBoard.h"
#include "engine/Types.h"

class SecondGameLayer : public MiniGameLayer {
public:
    using Direction = int;  // StreetTileBoard::Direction values

    static const std::string LAYER_NAME;
    static const std::vector<std::string> SCENE_NODES;
    /// The boards: BOARD_PREFIX + level + ".csb", and the nodes every board has besides its
    /// numbered ones.
    static const std::string BOARD_PREFIX;
    static const std::vector<std::string> BOARD_NODES;
    static constexpr float NOT_STARTED = -9999;
    static constexpr int RETRY_TITLE = 53;

    /// Physics bitmasks: nothing pushes anything; the girl (category 1) tests the wolf (2) and
    /// the goal (4), which test her back.
    struct Collision {
        static constexpr int Me = 0, Enemy = 0, Goal = 0;
    };
    struct Contact {
        static constexpr int Me = 6, Enemy = 1, Goal = 1;
    };

    static SecondGameLayer* create();
    bool init() override;
    std::string getTypeName() const override { return "SecondGameLayer"; }

    /// Loads the board of the level; the characters start walking. False (logged) when the file
    /// is missing or does not read whole (StreetTileBoard).
    bool setup() override;
    /// Binds the tap of a tile: it acts when the touch begins.
    void setupField(engine::Widget* tile);
    /// A box body of 20 x 25 points shifted (0, -30) from the node's centre.
    void setupObejct(engine::Node* node, int category, int collision, int contactTest);
    /// The tile's openings (StreetTileBoard::getRoute).
    StreetTileBoard::Route getRoute(engine::Node* tile) const;
    static int getReverseDirection(int direction);
    /// True while the character is inside the field, bounds included.
    static bool isFrameOut(engine::Node* character);
    bool canMove(engine::Node* character, engine::Node* tile) const;
    bool canTurn(engine::Node* character, engine::Node* tile) const;
    int whereToGo(engine::Node* character, engine::Node* tile) const;
    enum Change { REVERSE, TURN };
    void changeCharactorDirection(engine::Node* character, engine::Node* tile, Change change);
    /// The character's picture for the direction; other values keep it.
    void changeTexture(engine::Node* character, int direction);
    /// The tile under the character.
    engine::Widget* tileOf(engine::Node* character) const;

    /// The per-frame step: the darkness timer and waves, then every character walks.
    void update(float dt) override;
    void onContactBegin(engine::PhysicsContact& contact) override;
    /// The "star.plist" burst with the collision sound, 0.1 s later, for 2 s.
    void showParticle(const engine::Vec2& p);

    /// Once per screen, with a board loaded: after a 1 s fade the hint picture shows and the
    /// characters go back to their starts; from then on a wave darkens `level` tiles fewer (never
    /// fewer than none). Later requests are ignored.
    void incentive() override;
    /// Stops the walk at once, then, after a 1 s fade, puts the board back to its start.
    void restart() override;
    void gameOver() override;
    void clearAnimation() override;
    void finishTutorial() override;
    void setScore() {}
    void collision() {}
    void stopGame() {}

    int getBoardSize() const { return boardSize; }
    float getDarkTimer() const { return darkTimer; }
    int getDarkTileCount() const { return darkTileCount; }
    bool isHintUsed() const { return hintUsed; }
    engine::Widget* getGirl() const { return girl; }
    engine::Widget* getEnemy() const { return enemies.empty() ? nullptr : enemies.front(); }
    engine::Widget* getGoal() const { return goal; }
    /// The tile of the row and column (row 0 at the bottom), or null.
    engine::Widget* getTile(int row, int column) const;
    engine::Widget* getRetry() const { return retry; }
    engine::Widget* getBlack() const { return black; }

protected:
    void beginPlay() override { darkTimer = 0; }

private:
    /// One frame's walk of a character: the step in its direction, then the tile under it decides
    /// (the dark tile that ends the girl, a turn back, a turn).
    void walk(engine::Widget* character, float step);
    void tapTile(engine::Widget* tile);
    void darkenWave();
    engine::Widget* pickWhiteTile();
    void resetBoard();

    int boardSize = 5;
    std::vector<std::vector<engine::Widget*>> tiles;
    std::vector<float> tileStartRotations;
    std::vector<float> tileStartScales;
    engine::Widget* girl = nullptr;
    engine::Widget* goal = nullptr;
    engine::Vector<engine::Widget*> enemies;
    engine::Vec2 girlStartPosition, enemyStartPosition;
    int girlStartDirection = 0, enemyStartDirection = 0;
    float walkSpeed = 100;
    float darkTimer = NOT_STARTED;
    int darkTileCount = 0;
    bool hintUsed = false;
    engine::Widget* retry = nullptr;
};
