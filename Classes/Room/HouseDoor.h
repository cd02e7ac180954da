#pragma once
// The front door of the house, with a stone beside it. The first tap opens the door, the second
// leads through a short dip to black into the room; the stone has a close view of its own (and a
// tap on it shuts the door again). Whether the door stands open lives only in the opacity of its
// "open" picture, so a new view shows it shut.
#include <string>
#include "Screen/ObjectLayer.h"

class HouseDoor : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static HouseDoor* create();
    bool init() override;
    std::string getTypeName() const override { return "HouseDoor"; }

private:
    void tapDoor();
    engine::Widget* openDoor = nullptr;
};
