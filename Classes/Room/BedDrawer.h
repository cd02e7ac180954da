#pragma once
// The two drawers under the bed, close up. A tap on a drawer opens it and shows what is still
// inside (the second run adds one thing to each); a tap while one is open only closes it. The top
// drawer is locked: by the bar lock until it is first opened, and in the second run by the digit
// lock. Coming back from a solved lock, the top drawer slides open by itself 0.9 s later.
//
// The drawers are the buttons tagged 1 (top) and 2 (bottom) among the panel's own children; the
// open-drawer pictures are named "1" and "2". A file in which a tag is missing or carried by more
// than one child of the panel is refused, so a tag can never reach the wrong node.
#include <string>
#include <vector>
#include "Screen/ObjectLayer.h"

class BedDrawer : public ObjectLayer {
public:
    static const std::string LAYER_NAME;
    static constexpr int TOP = 1;
    static constexpr int BOTTOM = 2;

    static BedDrawer* create();
    bool init() override;
    std::string getTypeName() const override { return "BedDrawer"; }
    /// A lock just solved: completes its "opened" condition and opens the top drawer after 0.9 s.
    void loadLayer() override;
    /// True when no drawer stands open.
    bool canOpen() const;
    /// Shuts both drawers (with the sound) and hides what lay in them.
    void closeAll();

private:
    void setupButton(engine::Widget* button, int tag);
    /// A tap on drawer `tag`: close the open one, or ask for the lock in force, or open it.
    void tapDrawer(int tag);
    /// Drawer `tag` opens with what it still holds.
    void openDrawer(int tag);
    /// After 0.9 s the top drawer opens on the item that the solved lock made reachable.
    void openTopAfterLock(engine::Widget* item);
    /// The open-drawer pictures, top first.
    std::vector<engine::Widget*> openPictures;
    engine::Widget* item1 = nullptr;
    engine::Widget* item2 = nullptr;
    engine::Widget* item1Second = nullptr;
    engine::Widget* item2Second = nullptr;
};
