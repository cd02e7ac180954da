/*
 * Sets up a press-sequence lock on CodeInput; solving it completes POST_SOLVED, which Post's box
 * picks up in its next refresh().
 */
#include "Room/PostInput.h"

#include "Common/LockAnswers.h"

const std::string PostInput::LAYER_NAME = "PostInput.csb";
const std::vector<int> PostInput::CORRECT_ARRAY(LockAnswers::POST.begin(), LockAnswers::POST.end());

namespace {
const ObjectLayer::Registration registration("PostInput", PostInput::LAYER_NAME, [] { return PostInput::create(); });
}  // namespace

PostInput* PostInput::create() { return createView<PostInput>(); }

bool PostInput::init() {
    Lock lock{.condition = ConditionId::POST_SOLVED,
              .values = &entered,
              .answer = CORRECT_ARRAY,
              .title = "PostInput",
              .buttons = 3};
    if (!initLock(LAYER_NAME, lock)) return false;
    tabletLayout(70, "PostInput");
    return true;
}
