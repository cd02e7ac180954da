#pragma once
// The three stones piled at the foot of a tree, hiding the carrot. Three strikes of the pickaxe
// break them one after another, in the order "1", "2", "3"; the third uses the pickaxe up and
// frees the carrot. How many stones are broken lives only for the run of the app (breakCount);
// that all are broken is kept by the pickaxe's used flag.
#include <string>
#include <vector>
#include "Screen/ObjectLayer.h"
#include "engine/ParticleSystem.h"

class StoneTree : public ObjectLayer {
public:
    static const std::string LAYER_NAME;
    static constexpr int STONES = 3;
    /// Stones broken so far, 0 to 3; stone i is broken exactly when i < breakCount. Not saved;
    /// both game resets put it back to 0.
    static int breakCount;
    /// Stone `index` (0 to 2) still lies under the tree: the pickaxe (1038) is not used up and
    /// fewer than index + 1 stones are broken. Every view that shows the pile draws it so.
    static bool isStoneThere(int index);

    static StoneTree* create();
    bool init() override;
    std::string getTypeName() const override { return "StoneTree"; }

    /// The carrot (shown once it lies free) and stone i (while it still lies there, by `show`):
    /// the rows that every view showing the pile applies.
    static std::vector<Rule> pileRules(engine::Node* carrot, const std::vector<engine::Node*>& stones, Show show);

private:
    /// One strike on the next stone, 1.5 s under a block. A strike past the third does nothing.
    void strike();
    engine::Widget* carrot = nullptr;
    engine::Widget* pickel = nullptr;
    engine::Widget* touch = nullptr;
    engine::Vector<engine::Widget*> stones;
    engine::ParticleSystem* particle = nullptr;
};
