#pragma once
// The top bed drawer's first code lock: five bars, each flipped between position 1 and 2. It
// cannot be solved before the fish has been given to the cat (item 1024 used), however the bars
// stand; a standing answer is then taken as soon as the lock is next open.
// The values live for the run of the app (not saved); both resets of the progress put the
// defaults back.
#include <string>
#include <vector>
#include "Room/CodeInput.h"

class BedDrawerInputTop : public CodeInput {
public:
    static const std::string LAYER_NAME;
    /// The values at the start; resets copy them back.
    static const std::vector<int> DEFAULT_BAR_LIST;
    static const std::vector<int> CORRECT_BAR_LIST;
    /// The values set now; they live for the run of the app and are not saved.
    static std::vector<int> currentBarList;

    static BedDrawerInputTop* create();
    bool init() override;
    std::string getTypeName() const override { return "BedDrawerInputTop"; }

protected:
    /// A bar flips: 2 goes to 1, 1 to 2.
    int nextValue(engine::Button* control, size_t index) override;
};
