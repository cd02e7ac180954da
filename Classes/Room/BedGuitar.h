#pragma once
// The guitar beside the bed in the first run: a plain tap plays it (at most once in 2 s) while
// its string is whole; the nipper cuts the string, which becomes an item.
#include <string>
#include "Screen/ObjectLayer.h"

class BedGuitar : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static BedGuitar* create();
    bool init() override;
    std::string getTypeName() const override { return "BedGuitar"; }

private:
    /// A strum while the string is whole; the guitar takes no tap for 2 s after it.
    void play();
    /// The nipper comes in over 1 s; the string goes at 1.5 s with the snip; at 2.5 s the nipper
    /// is taken and the string given.
    void cutString();
    engine::Widget* string = nullptr;
    engine::Widget* action = nullptr;
    engine::Widget* touch = nullptr;
};
