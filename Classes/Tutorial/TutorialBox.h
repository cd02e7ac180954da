#pragma once
// The box of the tutorial room, close up. Its closed lid ("open" while it shows at opacity 0)
// leads to the dial lock; once the lock is solved the lid opens by itself when the player comes
// back, and shows the screwdriver's handle (1099) to take. Its "corn" leads to the screw view,
// and "bolt" shows the screw while the screwdriver is not used.
#include <string>
#include "Manager/ItemManager.h"
#include "Screen/ObjectLayer.h"

class TutorialBox : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static TutorialBox* create();
    bool init() override;
    std::string getTypeName() const override { return "TutorialBox"; }
    /// Coming back from the solved lock (2095 done, 2096 not): completes 2096 and opens the lid
    /// 1 s later. A box made again after that shows its lid closed until the lid is tapped.
    void loadLayer() override;
    /// The open lid, and the handle in the box while it is not got; the open sound.
    void open();
    using ObjectLayer::open;
    /// The box's pick-up: the widget shows while the item is not got; a tap takes it (under a
    /// short touch block, fading it out), clears the selection and shows the fourth instruction.
    void setItemEvent(ItemManager::ItemType item, engine::Widget* widget);

private:
    engine::Widget* lid = nullptr;
    engine::Widget* handle = nullptr;
};
