#pragma once
// The dustbin in the field, with a cat living in it, and a cardboard box beside it. A tap on the
// bin lifts the lid a little and the cat scares the player off; the fish brings the cat out and,
// after a dip to black, leaves a bone, which opens the bone close up. Once the story has been
// cleared a tap on the bin opens its lid, where the bonus piece of place 1101 may lie. The box
// opens the cardboard close up. The lid is closed again at every creation.
#include <string>
#include "Screen/ObjectLayer.h"

class TrashView : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static TrashView* create();
    bool init() override;
    std::string getTypeName() const override { return "TrashView"; }

    /// The fish for the cat, 7 s under a block: the tuna shows, the cat comes, and under the dip to
    /// black (5.5 s) the bone lies there.
    void giveFish();

private:
    /// A tap on the bin that gives nothing: the cat's scare while there is no bone, the open lid
    /// in the second run once there is.
    void binTapped();
    /// The cat's scare, 3.5 s under a block: the lid lifts and the picture zooms in.
    void scare();
    /// The lid opens, the bin takes no more taps until the box is tapped.
    void openLid();
    /// Opens the cardboard close up and closes the lid again.
    void boxTapped();
    engine::Node* trashOpen = nullptr;
    engine::Node* maguro = nullptr;
    engine::Node* halfOpen = nullptr;
    engine::Widget* bread = nullptr;
    engine::Widget* bone = nullptr;
    engine::Widget* box = nullptr;
    engine::Widget* trash = nullptr;
    engine::Widget* boneTouch = nullptr;
};
