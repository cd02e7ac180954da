#pragma once
// Chooses a player's next action at random, from a seed, among what is live on the screen now:
// taps at random points and on visible, touchable widgets (those tapped less often more likely), drags from the inventory bar, waits,
// back and the arrows when they show, a trip to the background and back, restarts, and now and
// then the phone, the store or an arcade game opened by their script commands. Every
// action is a scenario command at design points, so the actions of a session, written out, are a
// script that replays it headless ("game --headless --script FILE").
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>
#include "Driver.h"
#include "ScriptReader.h"

namespace e2e {

class RandomPlayer {
public:
    explicit RandomPlayer(uint64_t seed) : _random(seed) {}

    /// The next action for the game the driver runs now. After "background" it is always
    /// "foreground".
    scenario::Command next(const engine::testing::Driver& driver);

    /// A command from its script line (the line must be valid).
    static scenario::Command command(const std::string& line);

private:
    /// Visible widgets that take touches under the running scene, in tree order.
    static std::vector<engine::Node*> touchable(engine::Node* root);
    /// One of the widgets, those tapped less often where the player is now more likely: a
    /// widget tapped n times before is picked with weight 1 / (1 + n).
    engine::Node* leastTried(const std::vector<engine::Node*>& widgets);
    std::string pointOf(const engine::Node* node);
    std::string randomPoint();
    std::string randomWait();
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(_random); }

    std::mt19937_64 _random;
    bool _inBackground = false;
    /// Taps picked so far of each widget, by screen, view, name, tag and a coarse place.
    std::map<std::string, int> _tried;
};

}  // namespace e2e
