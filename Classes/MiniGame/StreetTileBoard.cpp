/*
 * Turns a maze scene into plain board data and answers the geometric questions a walker asks while
 * it crosses the tiles. read() gathers characters, goal and tiles from the node tree and notes the
 * faults it finds instead of stopping at the first; a missing root ends it early. The walking
 * rules are static and keep no state: getRoute() gives a tile's openings, and entersOpenSide() and
 * whereToGo() work from such a pair. Directions count clockwise from 0, so even ones are vertical
 * and odd ones horizontal.
 */
#include "MiniGame/StreetTileBoard.h"

#include <algorithm>
#include <cmath>
#include "Common/Common.h"
#include "engine/ImageView.h"
#include "engine/Node.h"

const std::string StreetTileBoard::STRAIGHT_TEXTURE = "ObjectLayers/Game/Images/SecondGameLayer_street1.png";

StreetTileBoard::Route StreetTileBoard::getRoute(int kind, float rotation) {
    if (kind == CURVE) {
        // Rotation 90 gives d = 1, the openings right and down; 270 gives d = 3, and the modulo
        // wraps the second opening to up. A curve thus has one vertical and one horizontal
        // opening, which whereToGo() relies on.
        int d = static_cast<int>(rotation / 90) % 4;
        return {d, (d + 1) % 4};
    }
    if (rotation == 0 || rotation == 180) return {UP, DOWN};
    return {LEFT, RIGHT};
}

int StreetTileBoard::getReverseDirection(int direction) {
    switch (direction) {
        case UP: return DOWN;
        case DOWN: return UP;
        case RIGHT: return LEFT;
        case LEFT: return RIGHT;
        default: return -1;
    }
}

bool StreetTileBoard::isInField(const engine::Vec2& p) {
    return p.x >= 0 && p.x <= FIELD && p.y >= 0 && p.y <= FIELD;
}

int StreetTileBoard::cellIndex(float coordinate, float scale, int size) {
    // Clamped before it becomes a whole number: a board file may put a node anywhere, or nowhere.
    float cell = std::floor(coordinate / (scale * 100));
    // Written as a negation so that NaN lands in cell 0 too. At scale 1 and size 5, coordinate 250
    // gives cell 2, while 500 gives 5 and is clamped to 4 by the next line.
    if (!(cell > 0)) return 0;
    if (cell >= static_cast<float>(size - 1)) return size - 1;
    return static_cast<int>(cell);
}

bool StreetTileBoard::entersOpenSide(int direction, const engine::Vec2& delta, float threshold, const Route& route) {
    auto opens = [&route](int side) { return route[0] == side || route[1] == side; };
    // Moving up while more than threshold below the centre means the character came in from below,
    // so the tile must open down. At delta.y = -46 with threshold 45, a curve at 90 passes and one
    // at 0 does not.
    if (direction == UP && delta.y < -threshold) return opens(DOWN);
    if (direction == DOWN && delta.y > threshold) return opens(UP);
    if (direction == RIGHT && delta.x < -threshold) return opens(LEFT);
    if (direction == LEFT && delta.x > threshold) return opens(RIGHT);
    return true;
}

int StreetTileBoard::nearCentre(float tileWidth, float tileScale) {
    return static_cast<int>(static_cast<double>(tileWidth) * 0.05 * static_cast<double>(tileScale));
}

bool StreetTileBoard::turnsHere(int kind, bool turnedOnThisTile, int direction, const engine::Vec2& delta, int near) {
    if (kind != CURVE || turnedOnThisTile) return false;
    float n = static_cast<float>(near);
    // With near 4, a character moving up turns at delta (0, 2), not yet at (0, -2) and no longer
    // at (0, 4).
    if (!(-n < delta.x && delta.x < n && -n < delta.y && delta.y < n)) return false;
    switch (direction) {
        case UP: return delta.y > 0;
        case DOWN: return delta.y < 0;
        case RIGHT: return delta.x > 0;
        case LEFT: return delta.x < 0;
        default: return false;
    }
}

int StreetTileBoard::whereToGo(int direction, int kind, float rotation, bool inField) {
    if (!inField) return getReverseDirection(direction);
    Route route = getRoute(kind, rotation);
    // Equal parity means the character travels along the axis of route[0] and so came in through
    // it. On a curve open up and right, moving down leaves to the right and moving left leaves
    // upwards.
    if (kind == CURVE && direction % 2 == route[0] % 2) return route[1];
    if (kind == STRAIGHT && route[0] == direction) return route[1];
    return route[0];
}

StreetTileBoard StreetTileBoard::read(engine::Node* root, int level) {
    StreetTileBoard board;
    board.size = boardSize(level);
    auto fault = [&board](const std::string& line) { board.problems.push_back(line); };
    if (!root) {
        fault("no board");
        return board;
    }
    auto walker = [&](const char* name, Walker& into) {
        auto* node = dynamic_cast<engine::ImageView*>(root->getChildByName(name));
        if (!node) {
            fault(std::string("no picture ") + name);
            return;
        }
        into = {node->getPosition(), node->getTag(), node->getScale(), node->getRotation()};
        if (into.direction < UP || into.direction > LEFT)
            fault(std::string(name) + " has the tag " + Tessel::Common::to_string(into.direction) +
                  ", which is no direction 0 to 3");
        if (!isInField(into.position)) fault(std::string(name) + " starts outside the field");
        if (!(into.scale > 0)) fault(std::string(name) + " has no positive scale");
    };
    walker("girl", board.girl);
    walker("enemy1", board.enemy);
    if (engine::Node* goal = root->getChildByName("goal")) {
        board.goal = goal->getPosition();
        board.goalScale = goal->getScale();
    } else {
        fault("no node goal");
    }
    if (!root->getChildByName("hint")) fault("no node hint");

    // A scale that is not positive is replaced by 1, so the cell checks below still have a usable
    // divisor.
    float scale = board.girl.scale > 0 ? board.girl.scale : 1;
    for (int k = 1; k <= board.size * board.size; ++k) {
        std::string name = Tessel::Common::to_string(k);
        auto* tile = dynamic_cast<engine::ImageView*>(root->getChildByName(name));
        if (!tile) {
            fault("no tile picture " + name);
            continue;
        }
        Tile t{k, kindOf(tile->getTextureFile()), tile->getRotation(), tile->getPosition(),
               tile->getContentSize().width * tile->getScale()};
        // Tiles without a picture are skipped, so tiles[k - 1] is tile k only when none before it
        // is missing; the number is kept in the tile.
        board.tiles.push_back(t);
        float turns = t.rotation / 90;
        if (t.rotation < 0 || t.rotation >= 360 || turns != std::floor(turns))
            fault("tile " + name + " is not turned by a multiple of 90 degrees below 360");
        // Tile 8 on a board of size 5 belongs in row 1, column 2, both counted from 0.
        int row = (k - 1) / board.size, column = (k - 1) % board.size;
        if (cellIndex(t.position.y, scale, board.size) != row || cellIndex(t.position.x, scale, board.size) != column)
            fault("tile " + name + " does not lie in its row and column");
    }
    if (board.enemy.scale != board.girl.scale) fault("enemy1 and girl have different scales");
    return board;
}
