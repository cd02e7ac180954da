/*
 * Reads a level's lights, flowers and roads out of a node tree and collects what would keep the
 * level from being played. read() walks the numbers upwards once, gathering the three kinds side
 * by side, and then checks the result as a whole: numbers beyond the stop, the count of goals and
 * the ends of the roads. Faults are kept as text and do not end the reading, except for a missing
 * root.
 */
#include "MiniGame/TrafficLightBoard.h"

#include <set>
#include <utility>
#include "Common/Common.h"
#include "engine/Node.h"

namespace {
bool digits(const std::string& s) {
    // The limit of four characters keeps the later stoi() within the range of int. A sign or a
    // space fails the digit test below.
    if (s.empty() || s.size() > 4) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}
}  // namespace

bool TrafficLightBoard::parseRoadName(const std::string& name, int& a, int& b) {
    size_t comma = name.find(',');
    if (comma == std::string::npos) return false;
    std::string left = name.substr(0, comma), right = name.substr(comma + 1);
    if (!digits(left) || !digits(right)) return false;
    a = Tessel::Common::stoi(left);
    b = Tessel::Common::stoi(right);
    // When a zero makes the result false, a and b have already been written, so a caller must go
    // by the result before using them.
    return a > 0 && b > 0;
}

int TrafficLightBoard::goal() const {
    for (const Light& light : lights)
        if (light.goal) return light.number;
    return 0;
}

TrafficLightBoard TrafficLightBoard::read(engine::Node* root) {
    TrafficLightBoard board;
    auto fault = [&board](const std::string& line) { board.problems.push_back(line); };
    if (!root) {
        fault("no board");
        return board;
    }
    for (const char* name : {"girl", "babaa", "hint"})
        if (!root->getChildByName(name)) fault(std::string("no node ") + name);
    if (engine::Node* girl = root->getChildByName("girl")) board.girl = girl->getPosition();

    int n = 1;
    for (; n <= MAX_NUMBER; ++n) {
        std::string number = Tessel::Common::to_string(n);
        engine::Node* light = root->getChildByName(number);
        engine::Node* flower = root->getChildByName("flower" + number);
        // The goal tag 123 lies above MAX_NUMBER, so this search never takes the goal light for a
        // road.
        engine::Node* road = root->getChildByTag(n);
        if (!light && !flower && !road) break;
        if (light) {
            // The list holds n - 1 entries as long as no earlier number was left out. With lights
            // 1, 2 and 4, n = 4 meets a size of 2 instead of 3.
            if (static_cast<int>(board.lights.size()) != n - 1)
                fault("light " + number + " comes after a gap in the light numbers");
            if (!light->getChildByName("blue") || !light->getChildByName("red"))
                fault("light " + number + " has no \"blue\" or no \"red\"");
            board.lights.push_back({n, light->getPosition(), light->getTag() == GOAL_TAG});
        }
        if (flower) {
            if (static_cast<int>(board.flowers.size()) != n - 1)
                fault("flower" + number + " comes after a gap in the flower numbers");
            board.flowers.push_back({n, flower->getPosition()});
        }
        if (road) {
            Road r{n, 0, 0};
            if (static_cast<int>(board.roads.size()) != n - 1)
                fault("road " + number + " comes after a gap in the road tags");
            if (!parseRoadName(road->getName(), r.a, r.b))
                fault("the node tagged " + number + " (\"" + road->getName() + "\") is no road \"a,b\"");
            else
                board.roads.push_back(r);
        }
    }
    // Anything past the first empty number is never read by the game.
    for (int m = n + 1; m <= MAX_NUMBER; ++m) {
        std::string number = Tessel::Common::to_string(m);
        if (root->getChildByName(number) || root->getChildByName("flower" + number) || root->getChildByTag(m))
            fault("number " + number + " lies past the gap at " + Tessel::Common::to_string(n));
    }

    int goals = 0;
    for (const Light& light : board.lights) goals += light.goal;
    if (goals != 1) fault("the board has " + Tessel::Common::to_string(goals) + " goal lights (tag 123), not one");

    std::set<std::pair<int, int>> pairs;
    int lightCount = static_cast<int>(board.lights.size());
    for (const Road& r : board.roads) {
        std::string name = Tessel::Common::to_string(r.a) + "," + Tessel::Common::to_string(r.b);
        if (r.a > lightCount || r.b > lightCount) fault("road " + name + " names a light that does not exist");
        if (r.a == r.b) fault("road " + name + " joins a light to itself");
        // The smaller number goes first in the key, so "2,5" and "5,2" count as the same pair, and
        // insert() reports false for the second.
        if (!pairs.insert({std::min(r.a, r.b), std::max(r.a, r.b)}).second)
            fault("road " + name + " joins two lights that another road joins");
    }
    return board;
}
