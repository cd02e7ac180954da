/*
 * Describes the digit lock as data for CodeInput and adds how a digit steps and how it is drawn.
 * The button's title is both display and input: drawValue writes the digit there and nextValue
 * reads it back. The digits set so far are kept in a static vector, which the registered reset
 * overwrites with the defaults.
 */
#include "Room/BedDrawerInputTop2.h"

#include "Common/Common.h"
#include "Common/LockAnswers.h"
#include "engine/Button.h"

const std::string BedDrawerInputTop2::LAYER_NAME = "BedDrawerInputTop2.csb";
const std::vector<int> BedDrawerInputTop2::DEFAULT_PASSWORDS = {0, 0, 0, 0, 0};
const std::vector<int> BedDrawerInputTop2::CORRECT_PASSWORDS(LockAnswers::BED_DRAWER_TOP_2.begin(),
                                                             LockAnswers::BED_DRAWER_TOP_2.end());
std::vector<int> BedDrawerInputTop2::currentPasswords = BedDrawerInputTop2::DEFAULT_PASSWORDS;

namespace {
const ObjectLayer::Registration registration("BedDrawerInputTop2", BedDrawerInputTop2::LAYER_NAME,
                                             [] { return BedDrawerInputTop2::create(); });
const ProgressManager::CodeInputRegistration reset([] { BedDrawerInputTop2::currentPasswords = BedDrawerInputTop2::DEFAULT_PASSWORDS; });
}  // namespace

BedDrawerInputTop2* BedDrawerInputTop2::create() { return createView<BedDrawerInputTop2>(); }

bool BedDrawerInputTop2::init() {
    // No gate is given here, unlike in the bar lock, which waits for the fish.
    Lock lock{.condition = ConditionId::BONUS_BED_DRAWER_SOLVED,
              .values = &currentPasswords,
              .answer = CORRECT_PASSWORDS};
    return initLock(LAYER_NAME, lock);
}

int BedDrawerInputTop2::nextValue(engine::Button* control, size_t) {
    // The title must hold a plain number, as drawValue leaves it. A title of "4" leads to 5, and
    // "9" wraps to 0.
    return stepDial(Tessel::Common::stoi(control->getTitleText()), 0, 9);
}

void BedDrawerInputTop2::drawValue(engine::Button* control, int value, bool) {
    control->setTitleText(Tessel::Common::to_string(value));
}
