#pragma once
// The suitcase's first code lock: four sliding pieces, each walking to and fro over the
// places 1, 2 and 3.
// The values live for the run of the app (not saved); both resets of the progress put the
// defaults back.
#include <string>
#include <vector>
#include "Room/CodeInput.h"

class SuitcaseInput : public CodeInput {
public:
    static const std::string LAYER_NAME;
    /// The values at the start; resets copy them back.
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    /// The values set now; they live for the run of the app and are not saved.
    static std::vector<int> currentBarList;

    static SuitcaseInput* create();
    bool init() override;
    std::string getTypeName() const override { return "SuitcaseInput"; }
    /// A piece's x place for a value: 90, 160 or 230.
    static float piecePlace(int value) { return static_cast<float>(value) * 70 + 20; }

protected:
    /// A piece turns back at either end: its facing (the horizontal scale of the child "obj",
    /// 1 or -1) flips at 3 facing right and at 1 facing left, and the value moves one step on.
    int nextValue(engine::Button* control, size_t index) override;
    /// At creation the piece stands at its place; a tap slides it one place in 0.15 s, during
    /// which its control takes no further tap.
    void drawValue(engine::Button* control, int value, bool tapped) override;
};
