#pragma once
// The post box's first code lock: three buttons; the last five presses must be the answer. The
// presses live in the view, so a new view starts from nothing typed.
#include <string>
#include <vector>
#include "Room/CodeInput.h"

class PostInput : public CodeInput {
public:
    static const std::string LAYER_NAME;
    /// The answer: five button numbers (1 to 3), oldest first; also the length of the window.
    static const std::vector<int> CORRECT_ARRAY;

    static PostInput* create();
    bool init() override;
    std::string getTypeName() const override { return "PostInput"; }
    /// The last five presses, oldest first (0: no press yet).
    const std::vector<int>& getEntered() const { return entered; }

private:
    std::vector<int> entered = std::vector<int>(CORRECT_ARRAY.size(), 0);
};
