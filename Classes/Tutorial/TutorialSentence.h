#pragma once
// One instruction of the tutorial room: a layer over the whole screen with the five panels of
// "TutorialSentence.csb", of which it shows the one of its sentence (40 to 44). Like every base
// layer it takes every touch that falls on it, so nothing beneath can be touched while it is up
// (the skip button lies above it). A tap on the shown panel fades it out and removes the layer.
// Panels "4" and "5" show a hand that moves from the first inventory slot to the middle of the
// screen, over and over: the drag that combines two items and the one that uses an item.
//
// The class-wide counter is the tutorial's step: every layer made raises it by one, so it tells
// which instruction was shown last. The tutorial's two endings set it back to 0, and the
// screwdriver's assembly moves it from 4 to 5.
#include <string>
#include <vector>
#include "Screen/BaseLayer.h"
#include "engine/Vector.h"

namespace engine { class ImageView; }

class TutorialSentence : public BaseLayer {
public:
    static const std::string LAYER_NAME;
    /// The nodes the layer looks up in its file (checked by the scene lint).
    static const std::vector<std::string> SCENE_NODES;
    /// The sentence of panel "1"; panel k shows sentence FIRST_SENTENCE + k - 1.
    static constexpr int FIRST_SENTENCE = 40;
    static constexpr int PANEL_COUNT = 5;

    /// The tutorial step: 0 outside the tutorial, one more at every layer made. Kept for the
    /// life of the process.
    static int count;

    /// Makes the layer (raising the step); the caller adds it to the running scene.
    static TutorialSentence* create();
    bool init(const engine::Color4B& color) override;
    using BaseLayer::init;
    std::string getTypeName() const override { return "TutorialSentence"; }

    /// Shows the panel of the sentence (40 to 44) under a touch block of 1.5 s (2.5 s at step 4,
    /// where the panel waits 1 s first): it fades in over 1 s and takes touches, its text comes
    /// 1 s later and its highlight starts to blink. Any other sentence is logged and the layer
    /// removes itself, so that no layer without a panel is left swallowing every touch.
    void showLayer(int sentence);
    /// Makes a layer, shows the sentence's panel and adds it to the running scene. The layer, or
    /// null (and no step counted) for a sentence without a panel or when there is no screen.
    static TutorialSentence* present(int sentence);

    /// The panels "1" to "5", in order.
    const engine::Vector<engine::ImageView*>& getPanels() const { return panels; }

private:
    void reveal(engine::ImageView* panel, int sentence);
    void dismiss(engine::ImageView* panel);
    /// Places the panel's highlight and hand where the slots and bars of the game scene are.
    void placeHints();
    /// The hand runs from its highlight to the point, for ever.
    static void demonstrateDrag(engine::ImageView* panel, const engine::Vec2& to);

    engine::Vector<engine::ImageView*> panels;
    bool dismissed = false;
};
