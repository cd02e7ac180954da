#pragma once
// The outdoor field, the bottom view of the game scene: four direction panels of one scene file
// ("HomeLayer.csb"), between which the player turns with the arrows. It solves nothing itself:
// it shows every prop in the state the game gives, swings the apple and keeps six bees buzzing,
// and its nineteen targets each open a closer view. A turn is where the wolf comes once the stake
// is used (the view base's turn, ObjectLayer::switchThePoint, with Story::isWolfDue).
#include <string>
#include <vector>
#include "Screen/ObjectLayer.h"

class HomeLayer : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static HomeLayer* create();
    bool init() override;
    std::string getTypeName() const override { return "HomeLayer"; }

    /// Creation steps: the nodes of one direction and its targets.
    void setupFrontObjects();
    void setupRightObjects();
    void setupBackObjects();
    void setupLeftObjects();

private:
    engine::Widget* panel(Direction direction) const { return directionList.at(static_cast<size_t>(direction)); }
    // Read by the targets that open one of two views.
    engine::Widget* backWolf = nullptr;
    engine::Widget* backBow = nullptr;
    engine::Widget* leftWolf = nullptr;
};
