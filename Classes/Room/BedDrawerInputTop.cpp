/*
 * Describes the bar lock as data and hands it to CodeInput through initLock, adding only the rule
 * by which a bar changes. The bar values sit in a static vector that the lock points to, so they
 * outlast the view, and the registered reset copies the defaults back.
 */
#include "Room/BedDrawerInputTop.h"

#include "Common/LockAnswers.h"
#include "Manager/Story.h"
#include "engine/Button.h"

const std::string BedDrawerInputTop::LAYER_NAME = "BedDrawerInputTop.csb";
const std::vector<int> BedDrawerInputTop::DEFAULT_BAR_LIST = {1, 1, 1, 1, 1};
const std::vector<int> BedDrawerInputTop::CORRECT_BAR_LIST(LockAnswers::BED_DRAWER_TOP.begin(),
                                                           LockAnswers::BED_DRAWER_TOP.end());
// Must stay below DEFAULT_BAR_LIST: statics in one file are initialised from top to bottom, and
// this one copies it.
std::vector<int> BedDrawerInputTop::currentBarList = BedDrawerInputTop::DEFAULT_BAR_LIST;

namespace {
const ObjectLayer::Registration registration("BedDrawerInputTop", BedDrawerInputTop::LAYER_NAME,
                                             [] { return BedDrawerInputTop::create(); });
const ProgressManager::CodeInputRegistration reset([] { BedDrawerInputTop::currentBarList = BedDrawerInputTop::DEFAULT_BAR_LIST; });
}  // namespace

BedDrawerInputTop* BedDrawerInputTop::create() { return createView<BedDrawerInputTop>(); }

bool BedDrawerInputTop::init() {
    Lock lock{.condition = ConditionId::BED_DRAWER_SOLVED,
              .values = &currentBarList,
              .answer = CORRECT_BAR_LIST,
              .gate = [] { return Story::used(ItemId::FISH); },
              .states = 2};
    return initLock(LAYER_NAME, lock);
}

// The tag is read as the bar's position: 2 gives 1, and anything else gives 2.
int BedDrawerInputTop::nextValue(engine::Button* control, size_t) { return control->getTag() == 2 ? 1 : 2; }
