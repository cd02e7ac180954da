/*
 * Gives the second lock its own value list, answer, condition and dial range, and leaves the rest
 * to initLock. The values are static, so closing and reopening the view keeps what was dialled.
 */
#include "Room/ToolboxInput2.h"

#include "Common/LockAnswers.h"
#include "engine/Button.h"

const std::string ToolboxInput2::LAYER_NAME = "ToolboxInput2.csb";
const std::vector<int> ToolboxInput2::DEFAULT_BAR_LIST = {1, 1, 1, 1};
const std::vector<int> ToolboxInput2::CORRECT_BAR_LIST(LockAnswers::TOOLBOX_2.begin(), LockAnswers::TOOLBOX_2.end());
std::vector<int> ToolboxInput2::currentBarList = ToolboxInput2::DEFAULT_BAR_LIST;

namespace {
const ObjectLayer::Registration registration("ToolboxInput2", ToolboxInput2::LAYER_NAME, [] { return ToolboxInput2::create(); });
// The reset assigns into the same vector object, so the pointer that init put into a lock stays
// valid.
const ProgressManager::CodeInputRegistration reset([] { ToolboxInput2::currentBarList = ToolboxInput2::DEFAULT_BAR_LIST; });
}  // namespace

ToolboxInput2* ToolboxInput2::create() { return createView<ToolboxInput2>(); }

bool ToolboxInput2::init() {
    Lock lock{.condition = ConditionId::BONUS_TOOLBOX_SOLVED,
              .values = &currentBarList,
              .answer = CORRECT_BAR_LIST,
              .title = "ToolboxInput",
              .states = 4};
    return initLock(LAYER_NAME, lock);
}

// The range begins at 1 like the defaults, so no dial starts outside it, and 1 to 4 are the four
// states named in init.
int ToolboxInput2::nextValue(engine::Button* control, size_t) { return stepDial(control->getTag(), 1, 4); }
