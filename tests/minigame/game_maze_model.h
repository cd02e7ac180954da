#pragma once
// A model of the street-tile maze for the solver tests: the board as the screen shows it at one
// moment (tiles, characters, goal), stepped frame by frame by the maze's own rules
// (StreetTileBoard) with darkness left out, and a search for taps that bring the girl to the goal.
// A plan found here is played on the real screen with real taps, which is what proves a level.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>
#include "MiniGame/SecondGameLayer.h"
#include "MiniGame/StreetTileBoard.h"
#include "engine/Widget.h"

namespace minigame_test {

class MazeModel {
public:
    struct Tile {
        int kind;
        float rotation;
        engine::Vec2 position;
        float width;  // content width
        float scale;
        std::string name;
    };
    struct Walker {
        engine::Vec2 position;
        int direction;
        std::string name;
        int blockedUntil;  // frame number up to which a reversal holds it
        float scale;
        float rotation;
        bool girl;
    };
    /// A tap plan: at model frame `frame`, turn tile `tile` (0-based, row by row) `turns` times.
    struct Tap {
        int frame;
        int tile;
        int turns;
    };
    enum class End { NONE, WIN, CAUGHT };

    /// The screen's board as it stands now.
    static MazeModel capture(const SecondGameLayer& screen) {
        MazeModel m;
        m.size = screen.getBoardSize();
        for (int r = 0; r < m.size; ++r)
            for (int c = 0; c < m.size; ++c) {
                engine::Widget* t = screen.getTile(r, c);
                m.tiles.push_back({t->getTag(), t->getRotation(), t->getPosition(), t->getContentSize().width,
                                   t->getScale(), t->getName()});
            }
        auto walker = [](engine::Widget* w, bool girl) {
            // A reversal holds a character at opacity 254 for a few frames; the model frees it at once.
            return Walker{w->getPosition(), w->getTag(), w->getName(), 0, w->getScale(), w->getRotation(), girl};
        };
        m.walkers = {walker(screen.getEnemy(), false), walker(screen.getGirl(), true)};
        m.goal = screen.getGoal()->getPosition();
        m.goalScale = screen.getGoal()->getScale();
        return m;
    }

    int cellOf(const Walker& w) const {
        int row = StreetTileBoard::cellIndex(w.position.y, w.scale, size);
        int column = StreetTileBoard::cellIndex(w.position.x, w.scale, size);
        return row * size + column;
    }
    /// Boxes of 20 x 25 points at (0, -30), scaled with their node: overlap with positive area.
    static bool touching(const engine::Vec2& a, float sa, const engine::Vec2& b, float sb) {
        float dx = std::abs(a.x - b.x), dy = std::abs((a.y - 30 * sa) - (b.y - 30 * sb));
        return dx < 10 * (sa + sb) && dy < 12.5f * (sa + sb);
    }

    /// One frame of the per-frame step at 1/60 s (the frame number counts from 1).
    End step() {
        ++frame;
        const float dt = 1.0f / 60;
        float stepLength = std::floor(100 * dt * 10) / 10;
        for (Walker& w : walkers) {
            switch (w.direction) {
                case 0: w.position.y += stepLength; break;
                case 2: w.position.y -= stepLength; break;
                case 1: w.position.x += stepLength; break;
                case 3: w.position.x -= stepLength; break;
                default: break;
            }
            Tile& t = tiles[cellOf(w)];
            if (t.name != w.name) w.name.clear();
            bool inField = StreetTileBoard::isInField(w.position);
            engine::Vec2 delta = w.position - t.position;
            bool canMove = inField && static_cast<int>(w.rotation) % 90 == 0 &&
                           StreetTileBoard::entersOpenSide(w.direction, delta, StreetTileBoard::turnBackDistance(size),
                                                           StreetTileBoard::getRoute(t.kind, t.rotation));
            bool held = w.blockedUntil >= frame;
            if (!canMove) {
                if (held) continue;
                w.direction = StreetTileBoard::getReverseDirection(w.direction);
                w.name.clear();
                w.blockedUntil = frame + 6;
            } else if (StreetTileBoard::turnsHere(t.kind, !w.name.empty(), w.direction, delta,
                                                  StreetTileBoard::nearCentre(t.width, t.scale))) {
                if (held) continue;
                w.direction = StreetTileBoard::whereToGo(w.direction, t.kind, t.rotation, inField);
                w.position = t.position;
                w.name = t.name;
            }
        }
        const Walker& wolf = walkers[0];
        const Walker& girl = walkers[1];
        if (touching(girl.position, girl.scale, goal, goalScale)) return End::WIN;
        if (touching(girl.position, girl.scale, wolf.position, wolf.scale)) return End::CAUGHT;
        return End::NONE;
    }

    /// Runs without taps for the frames; the first end, or NONE.
    End run(int frames) {
        for (int i = 0; i < frames; ++i)
            if (End e = step(); e != End::NONE) return e;
        return End::NONE;
    }

    void turn(int tile, int turns) {
        float r = tiles[tile].rotation + 90.0f * turns;
        while (r >= 360) r -= 360;
        tiles[tile].rotation = r;
    }

    /// The tile the girl enters after her current one, or -1 at the edge.
    int tileAhead(const Walker& w) const {
        int k = cellOf(w);
        const Tile& t = tiles[k];
        int d = w.direction;
        if (t.kind == StreetTileBoard::CURVE && w.name != t.name) d = StreetTileBoard::whereToGo(d, t.kind, t.rotation, true);
        int r = k / size + (d == 0 ? 1 : d == 2 ? -1 : 0);
        int c = k % size + (d == 1 ? 1 : d == 3 ? -1 : 0);
        if (r < 0 || c < 0 || r >= size || c >= size) return -1;
        return r * size + c;
    }

    /// Whether no character stands on the tile now or within the next frames, with or without
    /// the turn: a real tap needs the tile free while its quarter turns run.
    bool staysFree(int tile, int turns, int frames) const {
        for (bool turned : {false, true}) {
            MazeModel ahead = *this;
            if (turned) ahead.turn(tile, turns);
            for (int i = 0; i <= frames; ++i) {
                for (const Walker& w : ahead.walkers)
                    if (ahead.cellOf(w) == tile) return false;
                if (ahead.step() != End::NONE) break;
            }
        }
        return true;
    }

    /// A plan of taps, each at the girl's entry into a tile and no earlier than `earliest`, that
    /// wins by frame `limit`; at most `maxTaps` decisions. Each tap needs its tile free for
    /// `framesPerTurn` frames a quarter turn and a few more. Empty optional: none found.
    std::optional<std::vector<Tap>> solve(int earliest, int limit, int maxTaps, int framesPerTurn) const {
        std::vector<Tap> plan;
        if (search(*this, earliest, limit, maxTaps, framesPerTurn, plan)) return plan;
        return std::nullopt;
    }

    int size = 5;
    int frame = 0;
    std::vector<Tile> tiles;
    std::vector<Walker> walkers;  // the wolf, then the girl, as the screen walks them
    engine::Vec2 goal;
    float goalScale = 1;

private:
    static bool search(MazeModel m, int earliest, int limit, int tapsLeft, int framesPerTurn, std::vector<Tap>& plan) {
        int lastCell = m.cellOf(m.walkers[1]);
        while (m.frame < limit) {
            End e = m.step();
            if (e == End::WIN) return true;
            if (e == End::CAUGHT) return false;
            int cell = m.cellOf(m.walkers[1]);
            bool decide = m.frame >= earliest && (cell != lastCell || m.frame == earliest);
            lastCell = cell;
            if (!decide || tapsLeft == 0) continue;
            int tile = m.tileAhead(m.walkers[1]);
            if (tile < 0) continue;
            std::vector<StreetTileBoard::Route> seen = {StreetTileBoard::getRoute(m.tiles[tile].kind, m.tiles[tile].rotation)};
            for (int turns = 1; turns <= 3; ++turns) {
                MazeModel next = m;
                next.turn(tile, turns);
                StreetTileBoard::Route route = StreetTileBoard::getRoute(next.tiles[tile].kind, next.tiles[tile].rotation);
                if (std::find(seen.begin(), seen.end(), route) != seen.end()) continue;
                seen.push_back(route);
                if (!m.staysFree(tile, turns, framesPerTurn * turns + 6)) continue;
                plan.push_back({m.frame, tile, turns});
                if (search(next, earliest, limit, tapsLeft - 1, framesPerTurn, plan)) return true;
                plan.pop_back();
            }
        }
        return false;
    }
};

}  // namespace minigame_test
