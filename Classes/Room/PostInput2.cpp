/*
 * Sets up a three-dial lock on CodeInput, whose digits sit in a static vector and so outlast the
 * view. Solving it completes BONUS_POST_SOLVED, which Post's box watches as its second lock. The
 * button titles carry the digits between drawValue() and nextValue().
 */
#include "Room/PostInput2.h"

#include "Common/Common.h"
#include "Common/LockAnswers.h"
#include "engine/Button.h"

const std::string PostInput2::LAYER_NAME = "PostInput2.csb";
const std::vector<int> PostInput2::DEFAULT_PASSWORDS = {0, 0, 0};
const std::vector<int> PostInput2::CORRECT_PASSWORDS(LockAnswers::POST_2.begin(), LockAnswers::POST_2.end());
// Needs DEFAULT_PASSWORDS above it, since it is copied from there at start-up.
std::vector<int> PostInput2::currentPasswords = PostInput2::DEFAULT_PASSWORDS;

namespace {
const ObjectLayer::Registration registration("PostInput2", PostInput2::LAYER_NAME, [] { return PostInput2::create(); });
const ProgressManager::CodeInputRegistration reset([] { PostInput2::currentPasswords = PostInput2::DEFAULT_PASSWORDS; });
}  // namespace

PostInput2* PostInput2::create() { return createView<PostInput2>(); }

bool PostInput2::init() {
    Lock lock{.condition = ConditionId::BONUS_POST_SOLVED,
              .values = &currentPasswords,
              .answer = CORRECT_PASSWORDS,
              .title = "PostInput"};
    if (!initLock(LAYER_NAME, lock)) return false;
    tabletLayout(70, "PostInput");
    return true;
}

int PostInput2::nextValue(engine::Button* control, size_t) {
    // Reads the digit back from the title, so drawValue() must keep writing a plain number; a
    // title of 9 gives 0 next.
    return stepDial(Tessel::Common::stoi(control->getTitleText()), 0, 9);
}

void PostInput2::drawValue(engine::Button* control, int value, bool) {
    control->setTitleText(Tessel::Common::to_string(value));
}
