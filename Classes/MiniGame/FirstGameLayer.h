#pragma once
// The first arcade mini-game: a path puzzle on a board of traffic lights joined by roads, with
// flowers on the roads. The first tap places the girl on any light; after that she walks one
// unwalked road at a time to a light that shows blue, and a walked road turns grey. She picks a
// flower by passing over it (a physics contact). Standing on the goal light with every flower
// picked clears the level; a light from which no unwalked road leads loses it, and the board
// resets itself 4 s later. Before every attempt a message says to choose a start light.
#include <string>
#include <vector>
#include "MiniGame/MiniGameLayer.h"
#include "engine/Types.h"

class FirstGameLayer : public MiniGameLayer {
public:
    static const std::string LAYER_NAME;
    static const std::vector<std::string> SCENE_NODES;
    /// The boards: BOARD_PREFIX + level + ".csb", and the nodes every board has besides its
    /// numbered ones.
    static const std::string BOARD_PREFIX;
    static const std::vector<std::string> BOARD_NODES;
    static constexpr int GOAL_TAG = 123;
    static constexpr int START_MESSAGE = 54;

    /// Physics bitmasks: nothing pushes anything; the girl (category 1) tests flowers (category 2).
    struct Collision {
        static constexpr int Me = 0, Enemy = 0, Ball = 0, Block = 0, Item = 0;
    };
    struct Contact {
        static constexpr int Me = 2, Item = 1;
    };

    static FirstGameLayer* create();
    bool init() override;
    std::string getTypeName() const override { return "FirstGameLayer"; }

    /// Loads the board of the level in place of the one shown; false (logged) when the file is
    /// missing or does not read whole (TrafficLightBoard).
    bool setup() override;
    /// A box body of 20 x 20 points, offset (0, -25) for the girl and (0, -15) otherwise.
    void setupObejct(engine::Node* node, int category, int collision, int contactTest);
    void setupTrafficLight(engine::Widget* light);
    /// Shows blue on the lights an unwalked road joins to the girl's light, red on the others,
    /// then clears the level, ends the game, or lets play go on.
    void changeSignals();
    void onContactBegin(engine::PhysicsContact& contact) override;
    /// The "alice.plist" sparkle at a point of the board, 0.1 s later, for 2 s.
    void showParticle(const engine::Vec2& p);
    /// Every light blue, every road white, every flower back, the girl hidden and off the board,
    /// no light chosen; then the start message. Stops what the last attempt left running.
    void restart() override;
    void showStartMessage();
    /// After a 1 s fade, the board's hint picture shows (for as long as the screen lives).
    void incentive() override;
    void gameOver() override;
    void clearAnimation() override;
    void finishTutorial() override;

    /// The number of the girl's light; -1 while none has been chosen.
    int getCurrentLight() const { return currentLight; }
    const engine::Vector<engine::Widget*>& getLights() const { return lights; }
    const engine::Vector<engine::Widget*>& getRoads() const { return roads; }
    const engine::Vector<engine::Widget*>& getFlowers() const { return flowers; }
    engine::Widget* getGirl() const { return girl; }

protected:
    void beginPlay() override { showStartMessage(); }

private:
    void tapLight(engine::Widget* light);

    engine::Vector<engine::Widget*> lights;
    engine::Vector<engine::Widget*> roads;
    engine::Vector<engine::Widget*> flowers;
    engine::Widget* girl = nullptr;
    engine::Widget* grandmother = nullptr;
    int currentLight = -1;
    engine::Vec2 goalPosition;
};
