/*
 * Sets up a generic code lock with the tutorial's answer and a gate on the tutorial step. The
 * bars' states are static, so they outlast the view and are there when the lock is opened again.
 */
#include "Tutorial/TutorialInput.h"

#include "Common/LockAnswers.h"
#include "Tutorial/TutorialSentence.h"
#include "engine/Button.h"

namespace {
constexpr int LOCK_SENTENCE = 42;
}  // namespace

const std::string TutorialInput::LAYER_NAME = "TutorialInput.csb";
const std::vector<int> TutorialInput::DEFAULT_BAR_LIST = {0, 0, 0, 0};
const std::vector<int> TutorialInput::CORRECT_BAR_LIST(LockAnswers::TUTORIAL.begin(), LockAnswers::TUTORIAL.end());
// A copy, so turning the bars leaves the defaults intact; it must stay below the list it copies.
std::vector<int> TutorialInput::currentBarList = TutorialInput::DEFAULT_BAR_LIST;

namespace {
const ObjectLayer::Registration registration("TutorialInput", TutorialInput::LAYER_NAME,
                                             [] { return TutorialInput::create(); });
// Assigns into the same vector, so the pointer given to the lock in init() stays valid.
const ProgressManager::CodeInputRegistration reset([] { TutorialInput::currentBarList = TutorialInput::DEFAULT_BAR_LIST; });
}  // namespace

TutorialInput* TutorialInput::create() { return createView<TutorialInput>(); }

bool TutorialInput::init() {
    Lock lock{.condition = ConditionId::TUTORIAL_SOLVED,
              .values = &currentBarList,
              .answer = CORRECT_BAR_LIST,
              .title = "TutorialInput",
              .gate = [] { return TutorialSentence::count == ANSWER_STEP; },
              .states = 4};
    if (!initLock(LAYER_NAME, lock)) return false;
    showLayer();
    return true;
}

void TutorialInput::showLayer() {
    if (TutorialSentence::count != ANSWER_STEP - 1) return;
    if (currentBarList == CORRECT_BAR_LIST) {
        currentBarList = DEFAULT_BAR_LIST;
        for (size_t i = 0; i < controls.size() && i < currentBarList.size(); ++i) {
            // nextValue() counts on from the tag, so the tag has to change together with the list
            // and the drawing.
            controls[i]->setTag(currentBarList[i]);
            drawValue(controls[i], currentBarList[i], false);
        }
    }
    TutorialSentence::present(LOCK_SENTENCE);
}

// From 3 a tap gives 4, and from 4 it gives 0.
int TutorialInput::nextValue(engine::Button* control, size_t) { return stepDial(control->getTag(), 0, 4); }
