#pragma once
// The board of one level of the traffic-light path game, as read from the root of its scene file
// ("FirstGameLayer<n>.csb"), with what makes it unplayable.
//
// The root's direct children:
// - "1", "2", ...: the lights, each with the children "blue" and "red"; the light tagged 123 is
//   the goal. Numbers run from 1 without gaps.
// - "flower1", "flower2", ...: the flowers.
// - the children tagged 1, 2, ... (at most 30): the roads, named "a,b" after the two lights they
//   join (decimal numbers of two different lights; one road per pair).
// - "girl", "babaa" (the grandmother) and "hint" (the hint picture).
// The reading goes up from 1 and stops at the first number with no light, no flower and no road,
// as the game loads a board; so a number past a gap is never seen and must not exist.
#include <string>
#include <vector>
#include "engine/Types.h"

namespace engine { class Node; }

class TrafficLightBoard {
public:
    static constexpr int GOAL_TAG = 123;
    static constexpr int MAX_NUMBER = 30;

    struct Light {
        int number = 0;
        engine::Vec2 position;
        bool goal = false;
    };
    struct Road {
        int tag = 0;
        int a = 0, b = 0;  // light numbers, as written in the name
    };
    struct Flower {
        int number = 0;
        engine::Vec2 position;
    };

    /// Reads the board under root (null: a board that is missing).
    static TrafficLightBoard read(engine::Node* root);

    /// Nothing found that stops the board from being played.
    bool isPlayable() const { return problems.empty(); }
    /// The number of the goal light, 0 without one.
    int goal() const;

    std::vector<Light> lights;    // in number order
    std::vector<Road> roads;      // in tag order
    std::vector<Flower> flowers;  // in number order
    engine::Vec2 girl;
    /// One line per fault, naming the node.
    std::vector<std::string> problems;

    /// "a,b" read strictly: two positive decimal numbers and nothing else. False otherwise.
    static bool parseRoadName(const std::string& name, int& a, int& b);
};
