#pragma once
// The suitcase's second code lock (second run): four dials of 0 (blank) to 4.
// The values live for the run of the app (not saved); both resets of the progress put the
// defaults back.
#include <string>
#include <vector>
#include "Room/CodeInput.h"

class SuitcaseInput2 : public CodeInput {
public:
    static const std::string LAYER_NAME;
    /// The values at the start; resets copy them back.
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    /// The values set now; they live for the run of the app and are not saved.
    static std::vector<int> currentBarList;

    static SuitcaseInput2* create();
    bool init() override;
    std::string getTypeName() const override { return "SuitcaseInput2"; }

protected:
    int nextValue(engine::Button* control, size_t index) override;
};
