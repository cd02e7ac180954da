#pragma once
// The tutorial room: the bottom view of the game scene while a new game's tutorial runs. It
// teaches, one instruction at a time, tapping an object to look closer (the box, the screw),
// going back, turning with the arrows (its two directions, "front" and "right"), solving the
// box's dial lock, taking and combining the screwdriver's pieces, using the screwdriver on the
// screw and leaving through the door. The step reached is TutorialSentence::count.
//
// The tutorial ends through the door (escape) or at any time with the skip button (close), which
// lies on the game scene above every view and instruction. Both complete condition 2001, set the
// step back to 0 and build the game scene anew through white, which then starts the story with
// the opening. Either ending runs once: a second skip or door tap while the scene changes does
// nothing.
#include <string>
#include "Screen/ObjectLayer.h"

namespace engine { class Button; }

class TutorialRoom : public ObjectLayer {
public:
    static const std::string LAYER_NAME;
    /// The name of the skip button on the game scene.
    static const std::string SKIP_BUTTON;
    /// The skip button's drawing order on the game scene.
    static constexpr int SKIP_Z = 200;

    static TutorialRoom* create();
    bool init() override;
    /// Lets the picture of "front" go from the texture cache.
    ~TutorialRoom() override;
    std::string getTypeName() const override { return "TutorialRoom"; }

    /// The screw out (1097 used): the door takes taps and the screw's place shows; the box stays
    /// while the screwdriver is not made. On the first return from a closer view at step 1: the
    /// second instruction, and the right arrow 1.5 s later.
    void loadLayer() override;
    /// The skip button on the running scene (title sentence 51, at the top right, wholly on the
    /// screen in every language).
    void setupSkipButton();
    /// The skip: the game scene anew after a 4 s fade to white (then its own 2 s fade).
    void close();
    using ObjectLayer::close;
    /// Through the door: the room zooms towards the door while the screen turns white, and the
    /// game scene is built anew.
    void escape();

    /// A closer view has been opened from the room.
    bool isZoomed() const { return zoomed; }
    /// An ending has begun.
    bool isLeaving() const { return leaving; }
    /// The tutorial room at the bottom of the running game scene's stack, or null.
    static TutorialRoom* onStack();

private:
    void showFirstStep();
    void tapDoor();
    /// True the first time an ending asks; a second ending is logged and refused.
    bool beginLeaving(const char* how);
    engine::Widget* door = nullptr;
    engine::Widget* box = nullptr;
    bool zoomed = false;
    bool leaving = false;
};
