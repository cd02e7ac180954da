/*
 * Sets up a lock whose dial values sit in a static list, so they outlast any single view. init
 * hands initLock a pointer to that list together with the answer and the condition it belongs to,
 * and nextValue supplies the value a tapped dial moves to.
 */
#include "Room/ToolboxInput.h"

#include "Common/LockAnswers.h"
#include "engine/Button.h"

const std::string ToolboxInput::LAYER_NAME = "ToolboxInput.csb";
const std::vector<int> ToolboxInput::DEFAULT_BAR_LIST = {0, 0, 0, 0};
const std::vector<int> ToolboxInput::CORRECT_BAR_LIST(LockAnswers::TOOLBOX.begin(), LockAnswers::TOOLBOX.end());
// Copied from the default list, so it has to stay below it: statics of one source file are
// initialised from top to bottom.
std::vector<int> ToolboxInput::currentBarList = ToolboxInput::DEFAULT_BAR_LIST;

namespace {
const ObjectLayer::Registration registration("ToolboxInput", ToolboxInput::LAYER_NAME, [] { return ToolboxInput::create(); });
const ProgressManager::CodeInputRegistration reset([] { ToolboxInput::currentBarList = ToolboxInput::DEFAULT_BAR_LIST; });
}  // namespace

ToolboxInput* ToolboxInput::create() { return createView<ToolboxInput>(); }

bool ToolboxInput::init() {
    Lock lock{.condition = ConditionId::TOOLBOX_SOLVED,
              .values = &currentBarList,
              .answer = CORRECT_BAR_LIST,
              .title = "ToolboxInput",
              .states = 3};
    return initLock(LAYER_NAME, lock);
}

int ToolboxInput::nextValue(engine::Button* control, size_t) { return stepDial(control->getTag(), 0, 3); }
