#pragma once
// The spot under the tree on the left of the field, where a ladder and a vase stand guarded by a
// snake. While the snake is there every tap makes it lunge; the whistle drives it off. Then taps
// take the vase (the empty vase) and the ladder. Once the story has been cleared a second ladder
// and vase stand there: the ladder can be taken, the vase only knocked on, and the hammer smashes
// it. Everything shown follows from the items and the second run.
#include <functional>
#include <string>
#include <vector>
#include "Screen/ObjectLayer.h"
#include "engine/ParticleSystem.h"

class Stepladder : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static Stepladder* create();
    bool init() override;
    std::string getTypeName() const override { return "Stepladder"; }
    /// The ladder, the vase and the snake under the tree, each by its opacity: the rows that
    /// every view showing the spot applies.
    static std::vector<Rule> treeRules(engine::Node* ladder, engine::Node* pot, engine::Node* snake);

private:
    /// A tap that uses no item: the first case that holds is taken (take the vase, take the
    /// ladder, the snake lunges, knock on the vase), or nothing.
    void tapped();
    /// The vase or the ladder fades out and the item enters the inventory, 0.25 s under a block;
    /// refused with the warning when the inventory is full.
    void take(engine::Widget* prop, const std::function<ItemManager::ItemType()>& item);
    /// The snake lunges at the player: 3.7 s of zoom under a 4 s block.
    void lunge();
    /// Two knocks on the vase; the target takes no tap for 0.5 s.
    void knock();
    /// The whistle is played, 6 s under a block; the snake leaves.
    void playWhistle();
    /// The hammer smashes the vase, 2 s under a block.
    void swingHammer();
    engine::Widget* ladder = nullptr;
    engine::Widget* pot = nullptr;
    engine::Widget* snake = nullptr;
    engine::Node* whistle = nullptr;
    engine::Node* hammer = nullptr;
    engine::Widget* touch = nullptr;
    engine::Widget* object = nullptr;
    engine::ParticleSystem* particle = nullptr;
    engine::ParticleSystem* onpu = nullptr;
};
