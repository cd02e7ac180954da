#pragma once
// The girl's hand, the last view of the story. The axe put into it plays the ending: the axe
// shows, the startled girl fades in over it, the picture darkens, the ending movie plays (or,
// with the music switched off, five still pictures), and the game changes to the clear scene.
// The ending runs once: further taps and drops while it plays are not taken, so there is one
// movie and one scene change however often the player taps.
//
// Two panels: "front" with the hand, and "right" lying transparent over it, which the ending
// fades in; the player cannot turn the view.
#include <string>
#include "Screen/ObjectLayer.h"

namespace engine { class ImageView; }

class GirlHand : public ObjectLayer {
public:
    static const std::string LAYER_NAME;
    /// From the axe's use to the movie or the stills, in seconds.
    static constexpr float FINALE_START_SECONDS = 9;
    /// The ending movie and how long it plays; the clear scene comes as it ends.
    static const std::string MOVIE;
    static constexpr float MOVIE_SECONDS = 9;
    /// The still pictures "Ending1.jpg" ... "Ending5.jpg", 0.7 s apart, and how long after the
    /// first the clear scene comes.
    static constexpr int STILLS = 5;
    static constexpr float STILL_SECONDS = 0.7f;
    static constexpr float STILLS_SHOWN_SECONDS = 7;
    /// The view begins to darken 2 s before the clear scene, which fades in over 2 s.
    static constexpr float DARKEN_LEAD_SECONDS = 2;
    static constexpr float CLEAR_FADE_SECONDS = 2;
    /// From the axe's use to the scene change: with the movie (18 s), and with the stills (16 s).
    static constexpr float MOVIE_ENDING_SECONDS = FINALE_START_SECONDS + MOVIE_SECONDS;
    static constexpr float STILLS_ENDING_SECONDS = FINALE_START_SECONDS + STILLS_SHOWN_SECONDS;

    static GirlHand* create();
    bool init() override;
    std::string getTypeName() const override { return "GirlHand"; }

    /// The ending with sound, 9 s after the use: the movie over the whole screen, the view
    /// darkening at 16 s, and at 18 s the axe is taken and the clear scene fades in over 2 s.
    void showMovie();
    /// The ending without sound, 9 s after the use: the stills one after another, the view
    /// darkening from 14 s, and at 16 s the axe is taken and the clear scene fades in.
    void startGIF();
    /// A second form of the ending that the game does not start: the hand zooms in while the
    /// music fades over 5 s and the screen whitens, then the clear scene fades in through white.
    void escape();
    /// True once the ending has begun.
    bool isEnding() const { return ending; }

private:
    /// The use of the axe: the sequence up to the movie or the stills, under a block that lasts
    /// until the clear scene has faded in (18 s without music, else 20 s).
    void startEnding();
    /// The axe leaves the inventory and the clear scene fades in over 2 s through black.
    void toClearScene();
    /// The view darkens (its panels through cascaded colour).
    void darken(float seconds, float easeRate);
    bool ending = false;
    engine::Widget* ax = nullptr;
    engine::Widget* right = nullptr;
    engine::Widget* odoroki = nullptr;
    engine::ImageView* image = nullptr;
};
