/*
 * Runs the lock whose pieces slide to and fro, on top of the shared lock code in CodeInput. The
 * value sits in the control's tag and the direction in the horizontal scale of its piece.
 * nextValue has to run before drawValue on a tap, because the slide follows the facing that
 * nextValue may just have turned.
 */
#include "Room/SuitcaseInput.h"

#include "Common/LockAnswers.h"
#include "Manager/Story.h"
#include "engine/Action.h"
#include "engine/Button.h"
#include "engine/ImageView.h"

const std::string SuitcaseInput::LAYER_NAME = "SuitcaseInput.csb";
const std::vector<int> SuitcaseInput::DEFAULT_BAR_LIST = {1, 1, 1, 1};
const std::vector<int> SuitcaseInput::CORRECT_BAR_LIST(LockAnswers::SUITCASE.begin(), LockAnswers::SUITCASE.end());
// Copied from the defaults during static initialisation, so it has to stay below them.
std::vector<int> SuitcaseInput::currentBarList = SuitcaseInput::DEFAULT_BAR_LIST;

namespace {
const ObjectLayer::Registration registration("SuitcaseInput", SuitcaseInput::LAYER_NAME, [] { return SuitcaseInput::create(); });
const ProgressManager::CodeInputRegistration reset([] { SuitcaseInput::currentBarList = SuitcaseInput::DEFAULT_BAR_LIST; });
}  // namespace

SuitcaseInput* SuitcaseInput::create() { return createView<SuitcaseInput>(); }

bool SuitcaseInput::init() {
    Lock lock{.condition = ConditionId::SUITCASE_SOLVED,
              .values = &currentBarList,
              .answer = CORRECT_BAR_LIST,
              .title = "SuitcaseInput",
              .gate = [] { return Story::used(ItemId::RED_ROLLER); },
              .states = 0};
    if (!initLock(LAYER_NAME, lock)) return false;
    tabletLayout(60);
    return true;
}

// The turn comes before the step, which keeps the value within 1 to 3: starting at 1 and facing
// right, taps give 2, 3, 2, 1, 2.
int SuitcaseInput::nextValue(engine::Button* control, size_t) {
    auto* piece = need<engine::ImageView>(control, "obj");
    int value = control->getTag();
    float facing = piece->getScaleX();
    if (value == 3 && facing == 1)
        piece->setScaleX(-1);
    else if (value == 1 && facing == -1)
        piece->setScaleX(1);
    return value + static_cast<int>(piece->getScaleX());
}

void SuitcaseInput::drawValue(engine::Button* control, int value, bool tapped) {
    auto* piece = need<engine::ImageView>(control, "obj");
    if (!tapped) {
        piece->setPositionX(piecePlace(value));
        return;
    }
    // The slide is relative: from 90 facing right it ends at 160, the place of value 2. The
    // control sleeps for the same 0.15 s, so a new slide does not start from halfway.
    control->setTouchEnabled(false);
    control->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.15f), engine::CallFunc::create([control] { control->setTouchEnabled(true); })}));
    piece->runAction(engine::EaseInOut::create(
        engine::MoveBy::create(0.15f, engine::Vec2(piece->getScaleX() * 70, 0)), 2));
}
