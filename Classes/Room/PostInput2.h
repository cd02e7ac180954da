#pragma once
// The post box's second code lock (second run): three digit dials 0 to 9, each shown as its
// button's title; a press turns a dial up by one, from 9 back to 0.
// The digits live for the run of the app (not saved); both resets of the progress put the
// defaults back.
#include <string>
#include <vector>
#include "Room/CodeInput.h"

class PostInput2 : public CodeInput {
public:
    static const std::string LAYER_NAME;
    /// The values at the start; resets copy them back.
    static const std::vector<int> DEFAULT_PASSWORDS;
    static const std::vector<int> CORRECT_PASSWORDS;
    /// The values set now; they live for the run of the app and are not saved.
    static std::vector<int> currentPasswords;

    static PostInput2* create();
    bool init() override;
    std::string getTypeName() const override { return "PostInput2"; }

protected:
    /// The digit after the one the dial's title shows.
    int nextValue(engine::Button* control, size_t index) override;
    void drawValue(engine::Button* control, int value, bool tapped) override;
};
