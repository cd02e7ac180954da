#pragma once
// The board of one level of the street-tile maze, as read from the root of its scene file
// ("SecondGameLayer<n>.csb"), with what makes it unplayable, and the walking rules of its tiles as
// plain functions of numbers (the maze screen applies them to its nodes every frame).
//
// The field is the square 0 <= x, y <= 500 of the root. A board of size n (5 for levels 1 and 2,
// 6 for 3 and 4) has the tiles "1" ... "n*n", numbered row by row from the bottom left, each an
// image whose texture tells its kind (STRAIGHT_TEXTURE: straight, any other: curve) and whose
// rotation (clockwise degrees, a multiple of 90) its openings. The characters "girl" and
// "enemy1" carry their direction in their tag (0 up, 1 right, 2 down, 3 left) and have the scale
// s for which 100 s is the tile pitch; "goal" and "hint" complete the board.
#include <array>
#include <string>
#include <vector>
#include "engine/Types.h"

namespace engine { class Node; }

class StreetTileBoard {
public:
    enum Direction { UP = 0, RIGHT = 1, DOWN = 2, LEFT = 3 };
    enum Kind { STRAIGHT = 0, CURVE = 1 };
    using Route = std::array<int, 2>;

    static const std::string STRAIGHT_TEXTURE;
    static constexpr float FIELD = 500;

    static int boardSize(int level) { return level <= 2 ? 5 : 6; }
    /// The kind of a tile of the texture file.
    static int kindOf(const std::string& texture) { return texture == STRAIGHT_TEXTURE ? STRAIGHT : CURVE; }
    /// A tile's two openings: a curve opens d and d + 1 (mod 4), d the integer part of
    /// rotation / 90; a straight opens up and down at exactly 0 or 180, else left and right.
    static Route getRoute(int kind, float rotation);
    /// 0 <-> 2, 1 <-> 3; -1 for any other value.
    static int getReverseDirection(int direction);
    /// Inside the field, bounds included.
    static bool isInField(const engine::Vec2& p);
    /// The row or column of a coordinate for a character of the scale: floor(v / (100 s)), clamped
    /// into 0 ... size - 1.
    static int cellIndex(float coordinate, float scale, int size);
    /// How far past a tile's centre a character has come before a closed side turns it back:
    /// 45 points on a 5 x 5 board, 37 on a 6 x 6 one.
    static float turnBackDistance(int size) { return size == 5 ? 45.0f : 37.0f; }
    /// Whether a character moving in the direction, at delta (character - tile centre), may stay
    /// on a tile with the route: false when it has just come in through a side the tile does not
    /// open.
    static bool entersOpenSide(int direction, const engine::Vec2& delta, float threshold, const Route& route);
    /// The half-width of a tile's centre: the integer part of width * 0.05 * scale.
    static int nearCentre(float tileWidth, float tileScale);
    /// Whether a character turns here: a curve it has not turned on yet, within near of the centre
    /// (strictly) and just past it in its direction.
    static bool turnsHere(int kind, bool turnedOnThisTile, int direction, const engine::Vec2& delta, int near);
    /// The way out of a tile: back when outside the field; on a curve the opening it did not come
    /// in through; on a straight the opening ahead.
    static int whereToGo(int direction, int kind, float rotation, bool inField);

    struct Tile {
        int number = 0;
        int kind = CURVE;
        float rotation = 0;
        engine::Vec2 position;
        float width = 0;  // content width times scale
    };
    struct Walker {
        engine::Vec2 position;
        int direction = 0;
        float scale = 1;
        float rotation = 0;
    };

    /// Reads the board of the level under root (null: a board that is missing).
    static StreetTileBoard read(engine::Node* root, int level);
    bool isPlayable() const { return problems.empty(); }

    int size = 5;
    std::vector<Tile> tiles;  // row by row from the bottom left
    Walker girl;
    Walker enemy;
    engine::Vec2 goal;
    float goalScale = 1;
    /// One line per fault, naming the node.
    std::vector<std::string> problems;
};
