#pragma once
// The bolt of the trap that holds the wolf. By hand the bolt only wobbles; the spanner undoes
// it, and after a dip to black the game scene is back at the field, past the wolf trap view.
// The lasting effect is the spanner's used flag, which the field and the trap read.
#include <string>
#include "Screen/ObjectLayer.h"

class WolfTrapHand : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static WolfTrapHand* create();
    bool init() override;
    std::string getTypeName() const override { return "WolfTrapHand"; }

    /// Leaves for the field: 1 s later the dip to black starts, and under full black (1.5 s
    /// into it) this view and the wolf trap view beneath it are popped. Nothing is popped when
    /// the view has left the stack by then.
    void close();
    using ObjectLayer::close;

private:
    /// The spanner at work, 6 s under a block: the bolt fades between 1.5 and 2 s, then close().
    void undoBolt();
    /// A plain tap: the bolt turns by 60 degrees and back, 0.4 s under a block.
    void wobbleBolt();
    engine::Node* action = nullptr;
    engine::Node* bolt = nullptr;
};
