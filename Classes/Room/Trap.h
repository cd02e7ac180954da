#pragma once
// The trap on the left of the field. The stake set in it brings the wolf (on the field's next
// turn) and stays in the picture until the wolf's bolt is undone. Once the story has been cleared
// the trap stands closed, held by a bolt: a tap only rattles it, and the second spanner undoes it,
// the trap opens and the bonus piece of place 1105 lies inside.
#include <string>
#include "Screen/ObjectLayer.h"

class Trap : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static Trap* create();
    bool init() override;
    std::string getTypeName() const override { return "Trap"; }

private:
    /// The second spanner, 3 s under a block: at the end the trap is open.
    void undoBolt();
    /// The stake fades in, 1 s under a block.
    void placeStake();
    /// A plain tap on the closed trap: the bolt rattles, 0.8 s under a block.
    void rattle();
    engine::Widget* bolt = nullptr;
    engine::Widget* action = nullptr;
    engine::Widget* close = nullptr;
    engine::Widget* stake = nullptr;
    engine::Widget* cake = nullptr;
};
