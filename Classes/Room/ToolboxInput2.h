#pragma once
// The toolbox's second code lock (second run): four symbol dials of 1 to 4, never blank.
// The values live for the run of the app (not saved); both resets of the progress put the
// defaults back.
#include <string>
#include <vector>
#include "Room/CodeInput.h"

class ToolboxInput2 : public CodeInput {
public:
    static const std::string LAYER_NAME;
    /// The values at the start; resets copy them back.
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    /// The values set now; they live for the run of the app and are not saved.
    static std::vector<int> currentBarList;

    static ToolboxInput2* create();
    bool init() override;
    std::string getTypeName() const override { return "ToolboxInput2"; }

protected:
    int nextValue(engine::Button* control, size_t index) override;
};
