#pragma once
// The picnic mat on the right of the field: the toolbox with its two code locks (the scoop inside,
// and in the second run the second spanner), the hat that hides a bonus piece in the second run,
// and the wine that can be taken once the wolf is free.
#include <string>
#include "Room/LockedBox.h"
#include "Screen/ObjectLayer.h"

class PicnicView : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static PicnicView* create();
    bool init() override;
    std::string getTypeName() const override { return "PicnicView"; }
    /// The props from the game state; a lock just solved opens the box after 1 s.
    void loadLayer() override;
    /// The box stands open with what is still inside.
    void open();

private:
    /// The hat is lifted (this view only): the bonus piece under it shows while not found.
    void liftHat();
    LockedBox box;
    engine::Widget* scoop = nullptr;
    engine::Widget* spanner = nullptr;
    engine::Widget* hat = nullptr;
    engine::Widget* hatTouch = nullptr;
    engine::Widget* openHat = nullptr;
    engine::Widget* apple = nullptr;
};
