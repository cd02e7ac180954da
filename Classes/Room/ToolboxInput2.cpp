#include "Room/ToolboxInput2.h"

#include "Common/LockAnswers.h"
#include "engine/Button.h"

const std::string ToolboxInput2::LAYER_NAME = "ToolboxInput2.csb";
const std::vector<int> ToolboxInput2::DEFAULT_BAR_LIST = {1, 1, 1, 1};
const std::vector<int> ToolboxInput2::CORRECT_BAR_LIST(LockAnswers::TOOLBOX_2.begin(), LockAnswers::TOOLBOX_2.end());
std::vector<int> ToolboxInput2::currentBarList = ToolboxInput2::DEFAULT_BAR_LIST;

namespace {
const ObjectLayer::Registration registration("ToolboxInput2", ToolboxInput2::LAYER_NAME, [] { return ToolboxInput2::create(); });
}  // namespace

ToolboxInput2* ToolboxInput2::create() { return createView<ToolboxInput2>(); }

bool ToolboxInput2::init() {
    Lock lock;
    lock.condition = 2105;
    lock.values = &currentBarList;
    lock.answer = CORRECT_BAR_LIST;
    lock.title = "ToolboxInput";
    lock.states = 4;
    if (!initLock(LAYER_NAME, lock)) return false;
    return true;
}

int ToolboxInput2::nextValue(engine::Button* control, size_t) { return stepDial(control->getTag(), 1, 4); }
