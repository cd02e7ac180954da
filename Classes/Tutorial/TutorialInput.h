#pragma once
// The dial lock of the tutorial's box: four bars, each tapped through the states 0 (blank) to 4
// and back to 0. It takes its answer only at the tutorial's third step, so a player who sets it
// earlier has to come back after the room's second instruction. Opened at the second step with
// the answer already set, the bars go back to blank first, so the answer is always entered under
// the instruction. Solved, it completes condition 2095 and goes back to the box, which opens.
// The states live for the run of the app (not saved); both resets of the progress put the
// defaults back.
#include <string>
#include <vector>
#include "Room/CodeInput.h"

class TutorialInput : public CodeInput {
public:
    static const std::string LAYER_NAME;
    /// The states at the start; resets copy them back.
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    /// The states set now; they live for the run of the app and are not saved.
    static std::vector<int> currentBarList;
    /// The tutorial step at which the lock takes its answer.
    static constexpr int ANSWER_STEP = 3;

    static TutorialInput* create();
    bool init() override;
    std::string getTypeName() const override { return "TutorialInput"; }
    /// The third step: at step 2 the bars go back to blank when they hold the answer, and the
    /// instruction of sentence 42 is shown. Nothing at any other step.
    void showLayer();

protected:
    int nextValue(engine::Button* control, size_t index) override;
};
