#pragma once
// The road sign close up. The red roller paints a mark on it, or the tape covers it (and a second
// use of the tape takes it off); once the sign carries a mark the waiting taxi drives off, which
// opens the way to the post box and the house door.
//
// The sign is marked while the roller's paint counts (the red roller used, in the first run) or
// the tape is on. The tape lives in the key-value store under "isTape" (absent: off); a new game
// takes it off and the bonus round puts it on.
#include <string>
#include "Screen/ObjectLayer.h"

class Sign : public ObjectLayer {
public:
    static const std::string LAYER_NAME;
    static constexpr const char* IS_TAPE = "isTape";

    static Sign* create();
    bool init() override;
    std::string getTypeName() const override { return "Sign"; }
    /// The taxi drives off: 1 s later the screen dips to black for 1 s and, under full black,
    /// this view goes back to the road and the car is heard.
    void close();
    using ObjectLayer::close;

    /// False when never written.
    static bool isTape();
    static void setTape(bool tape);
    /// The mark rule that the road and the sign share: (the red roller used and the story not yet
    /// cleared) or the tape on.
    static bool isMarked();
    /// The taxi stands on the road: the red roller (1040) is not used, or the tape is off the
    /// sign in the second run. The road and the mole's corner draw it so.
    static bool isTaxiThere();

private:
    /// The red roller (taken when the use starts) paints the mark in 5 s under a 9 s cover.
    void paint();
    /// The tape goes on or comes off: the mark fades in or out over 1 s under a 5 s cover.
    void tape();
    engine::Widget* mark = nullptr;
    engine::Widget* roller = nullptr;
};
