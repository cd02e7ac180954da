/*
 * Turns the use of an item on the sign into a change of its mark and then leaves the view. Both
 * paths, paint() and tape(), end in close(), which goes back under black. The tape is a stored
 * flag, while the paint is derived from the roller's used flag and the run, so the static rules
 * can answer without an open view.
 */
#include "Room/Sign.h"

#include "Common/ObjectConstants.h"
#include "Manager/SoundManager.h"
#include "Manager/Story.h"
#include "engine/Action.h"
#include "engine/KeyValueStore.h"

const std::string Sign::LAYER_NAME = "Sign.csb";

namespace {
// LAYER_NAME has to stay defined above this line: statics of one source file are initialised in
// the order they are written.
const ObjectLayer::Registration registration("Sign", Sign::LAYER_NAME, [] { return Sign::create(); });
// A new game starts with the sign bare; the bonus round hands the tape over already on it.
const ProgressManager::ResetRegistration reset([](ProgressManager::Reset occasion) {
    if (occasion == ProgressManager::Reset::NEW_GAME) Sign::setTape(false);
    if (occasion == ProgressManager::Reset::BONUS_ROUND) Sign::setTape(true);
});
}  // namespace

bool Sign::isTape() { return engine::KeyValueStore::getInstance().getBoolForKey(IS_TAPE); }

void Sign::setTape(bool tape) { engine::KeyValueStore::getInstance().setBoolForKey(IS_TAPE, tape); }

bool Sign::isMarked() { return (Story::used(ItemId::RED_ROLLER) && !Story::isSecondRun()) || isTape(); }

// Once the red roller is used this is the exact opposite of isMarked(). In the second run with the
// tape off the old paint no longer counts, so the taxi is there; with the tape on it is gone.
bool Sign::isTaxiThere() { return !Story::used(ItemId::RED_ROLLER) || (!isTape() && Story::isSecondRun()); }

Sign* Sign::create() { return createView<Sign>(); }

bool Sign::init() {
    using namespace ObjectConstants;
    if (!initView(LAYER_NAME)) return false;
    mark = need<engine::Widget>(ObjectName::MARK);
    roller = need<engine::Widget>(ObjectName::ACTION_);
    auto* board = need<engine::Widget>(ObjectName::TOUCH);
    auto* noTaxi = need<engine::Widget>("no_taxi");
    // A tap with either item selected runs its use whatever the sign shows; a dropped tape is
    // only taken on a sign without a mark.
    setItemTarget(board, {
        {{ItemId::RED_ROLLER}, [this](ItemManager::ItemType) { paint(); }, Take::AT_TAP},
        {{ItemId::TAPE}, [this](ItemManager::ItemType) { tape(); }, Take::BY_VIEW,
         [this] { return !isItemDragged() || mark->getOpacity() == 0; }},
    });
    // The no_taxi row reads the opacity that the mark's row governs, so the mark comes first.
    addRules({
        {mark, Show::OPACITY, [] { return isMarked(); }},
        {noTaxi, Show::VISIBLE, [this] { return mark->getOpacity() == 255; }},
    });
    return finishView("Sign");
}

// The roller ends its second stroke at 3.5 s (1 + 0.5 + 1 + 1), just when the mark starts to fade
// in; both are finished at 5 s, when close() is called.
void Sign::paint() {
    mark->runAction(engine::Sequence::create({engine::DelayTime::create(3.5f), engine::FadeIn::create(1.5f)}));
    roller->runAction(engine::Sequence::create(
        {engine::FadeIn::create(1.0f), engine::DelayTime::create(0.5f),
         engine::EaseInOut::create(engine::MoveTo::create(1.0f, engine::Vec2(130, 390)), 3),
         engine::EaseInOut::create(engine::MoveTo::create(1.0f, engine::Vec2(300, 250)), 3),
         engine::DelayTime::create(0.5f), engine::FadeOut::create(1.0f),
         engine::CallFunc::create([this] { close(); })}));
    runTimeline(9, {});
}

// The stored flag flips at once and the fade only follows it. Nothing here removes the tape from
// the inventory, which leaves it for a second use.
void Sign::tape() {
    bool taped = !isTape();
    setTape(taped);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CUTTER, 1.0f);
    ProgressManager::getInstance()->complateCondition(ConditionId::SIGN_TAPED);
    mark->runAction(engine::Sequence::create(
        {engine::FadeTo::create(1.0f, taped ? 255 : 0), engine::CallFunc::create([this] { close(); })}));
    runTimeline(5, {});
}

// Nothing after closeNow() touches this view: the sound goes through the manager, so it does not
// depend on the view still being there.
void Sign::close() {
    runSteps({{1.0f, [this] {
                   fadeWhileOnStack([this] {
                       closeNow();
                       SoundManager::getInstance()->soundEffect(SoundManager::fileName::CAR, 0.7f);
                   });
               }}});
}
