/*
 * Sets up the four dials of the second lock and leaves the rest of the work to CodeInput. The view
 * supplies the condition, the answer and the step of a dial, while the values live in a static
 * list that outlasts the view.
 */
#include "Room/SuitcaseInput2.h"

#include "Common/LockAnswers.h"
#include "engine/Button.h"

const std::string SuitcaseInput2::LAYER_NAME = "SuitcaseInput2.csb";
const std::vector<int> SuitcaseInput2::DEFAULT_BAR_LIST = {0, 0, 0, 0};
const std::vector<int> SuitcaseInput2::CORRECT_BAR_LIST(LockAnswers::SUITCASE_2.begin(), LockAnswers::SUITCASE_2.end());
std::vector<int> SuitcaseInput2::currentBarList = SuitcaseInput2::DEFAULT_BAR_LIST;

namespace {
const ObjectLayer::Registration registration("SuitcaseInput2", SuitcaseInput2::LAYER_NAME, [] { return SuitcaseInput2::create(); });
const ProgressManager::CodeInputRegistration reset([] { SuitcaseInput2::currentBarList = SuitcaseInput2::DEFAULT_BAR_LIST; });
}  // namespace

SuitcaseInput2* SuitcaseInput2::create() { return createView<SuitcaseInput2>(); }

bool SuitcaseInput2::init() {
    // Unlike the first lock this one sets no gate. It shares that lock's title, which is also
    // passed to the layout.
    Lock lock{.condition = ConditionId::BONUS_SUITCASE_SOLVED,
              .values = &currentBarList,
              .answer = CORRECT_BAR_LIST,
              .title = "SuitcaseInput",
              .states = 4};
    if (!initLock(LAYER_NAME, lock)) return false;
    tabletLayout(60, "SuitcaseInput");
    return true;
}

// The tag holds the dial's present value; 0 and 4 bound its range.
int SuitcaseInput2::nextValue(engine::Button* control, size_t) { return stepDial(control->getTag(), 0, 4); }
