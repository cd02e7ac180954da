#pragma once
// The arcade machine's two game screens as its panel views show them (the front panel and the
// display): each screen lies under a cover that stays dark (opacity 204) until its coin has gone
// into the slot: screen "1" the gold coin (1004), screen "2" the silver coin (1005). A tap on an
// unlocked screen opens the game frame with its game; a tap on a locked one blocks input for
// 0.6 s and blinks the screen's label three times. Both labels read sentence 17.
#include <vector>
#include "Screen/ObjectLayer.h"

namespace engine { class Text; }

class ArcadeScreens : public ObjectLayer {
public:
    /// The sentence of the screens' labels: the machine's high score.
    static constexpr int LABEL_SENTENCE = 17;
    /// A locked screen's cover.
    static constexpr uint8_t LOCKED_OPACITY = 204;

    /// The rules of the screens' covers "1" and "2": each dark until its coin is used.
    static std::vector<Rule> coverRules(engine::Node* cover1, engine::Node* cover2);

protected:
    /// Looks up the covers "1", "2" and the labels "label1", "label2" under "front", gives the
    /// labels their text and font, and binds the covers' taps: screen "1" opens the game of
    /// `gameOfScreen1`, screen "2" that of `gameOfScreen2`. `cover` is what a locked screen's
    /// tap covers besides the blink.
    void setupScreens(int gameOfScreen1, int gameOfScreen2, Cover cover);

private:
    void tapScreen(engine::Widget* screen, engine::Text* label, int game, Cover cover);
};
