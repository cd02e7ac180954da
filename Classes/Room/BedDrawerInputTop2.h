#pragma once
// The top bed drawer's second code lock (second run): five digit buttons, each showing its digit
// as its title and counting up from 0 to 9 and round again.
// The values live for the run of the app (not saved); both resets of the progress put the
// defaults back.
#include <string>
#include <vector>
#include "Room/CodeInput.h"

class BedDrawerInputTop2 : public CodeInput {
public:
    static const std::string LAYER_NAME;
    /// The values at the start; resets copy them back.
    static const std::vector<int> DEFAULT_PASSWORDS;
    static const std::vector<int> CORRECT_PASSWORDS;
    /// The values set now; they live for the run of the app and are not saved.
    static std::vector<int> currentPasswords;

    static BedDrawerInputTop2* create();
    bool init() override;
    std::string getTypeName() const override { return "BedDrawerInputTop2"; }

protected:
    /// The digit after the one the title shows (0 after 9).
    int nextValue(engine::Button* control, size_t index) override;
    /// The digit is the button's title.
    void drawValue(engine::Button* control, int value, bool tapped) override;
};
