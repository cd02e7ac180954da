#pragma once
// Two full-screen effects: a movie over the current screen for a given time, and the iris wipe,
// a brick-red cover with a circular hole that closes over a node or opens from it.
#include <string>
#include "engine/Node.h"

class Animator : public engine::Node {
public:
    /// The iris: a 50-point polygon of radius 700 around the centre of the visible area.
    static constexpr int CIRCLE_POINTS = 50;
    static constexpr float CIRCLE_RADIUS = 700;
    static const engine::Color4B COVER_COLOR;  // (182, 52, 54, 255)

    static Animator* getInstance();
    static void resetInstance();

    /// Plays the movie over the current screen, blocks input for the seconds, and removes the
    /// player after them; the platform is told the movie view's time.
    void showMovie(const std::string& file, float seconds);
    /// open false: the cover closes over parent (the hole shrinks to nothing) and stays.
    /// open true: the cover starts closed, opens and removes itself. open and hold both true:
    /// stays closed for t + 1 s, then opens and removes itself.
    void clipping(bool open, bool hold, float seconds, engine::Node* parent);

private:
    Animator() = default;
};
