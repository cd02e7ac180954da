#pragma once
// The rabbit on the right of the field: it trades the white roller for the carrot, and beside it
// stands the suitcase with two code locks (the nipper inside, and in the second run a branch).
#include <string>
#include "Room/LockedBox.h"
#include "Screen/ObjectLayer.h"

class RabbitView : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static RabbitView* create();
    bool init() override;
    std::string getTypeName() const override { return "RabbitView"; }
    /// The carrot in the paws once given; a lock just solved opens the suitcase after 1 s.
    void loadLayer() override;
    /// The suitcase stands open with what is still inside.
    void open();

private:
    /// The carrot fades into the paws; at 2 s it leaves the inventory and the roller enters.
    void giveCarrot();
    LockedBox suitcase;
    engine::Widget* carrot = nullptr;
    engine::Widget* nipper = nullptr;
    engine::Widget* branch = nullptr;
};
