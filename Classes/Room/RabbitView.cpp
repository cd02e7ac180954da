/*
 * Pairs a two-lock suitcase with a trade in which a carrot is handed over for the white roller.
 * LockedBox runs the suitcase: it answers taps on the closed picture, and loadLayer() lets it open
 * after an input has been solved. The carrot picture follows Story, so it is still there when the
 * view is opened again.
 */
#include "Room/RabbitView.h"

#include "Manager/SoundManager.h"
#include "Manager/Story.h"
#include "Room/SuitcaseInput.h"
#include "Room/SuitcaseInput2.h"
#include "engine/Action.h"

namespace {
const ObjectLayer::Registration registration("RabbitView", RabbitView::LAYER_NAME, [] { return RabbitView::create(); });
}  // namespace

const std::string RabbitView::LAYER_NAME = "RabbitView.csb";

RabbitView* RabbitView::create() { return createView<RabbitView>(); }

bool RabbitView::init() {
    if (!initView(LAYER_NAME)) return false;
    auto* openCase = need<engine::Widget>("open");
    carrot = need<engine::Widget>("carrot");
    nipper = need<engine::Widget>("nipper");
    branch = need<engine::Widget>("branch");
    auto* hand = need<engine::Widget>("hand");
    auto* closedCase = need<engine::Widget>("suitcase");

    // The nipper is the item for both runs, and the branch is added in the second. The widgets
    // must be fetched first, because the box keeps their pointers and binds its tap on closedCase
    // here.
    suitcase = LockedBox(this,
                         {.solved1 = ConditionId::SUITCASE_SOLVED, .opened1 = ConditionId::SUITCASE_OPENED,
                          .solved2 = ConditionId::BONUS_SUITCASE_SOLVED, .opened2 = ConditionId::BONUS_SUITCASE_OPENED,
                          .input1 = opens<SuitcaseInput>(), .input2 = opens<SuitcaseInput2>()},
                         {.closed = closedCase, .opened = openCase, .firstItem = ItemId::NIPPER, .first = nipper,
                          .secondItem = ItemId::SECOND_BRANCH, .second = branch,
                          .sound = SoundManager::fileName::DOOR_OPEN_LIGHT});
    // BY_VIEW leaves the carrot in the inventory at the tap; giveCarrot() takes it through
    // swapItems().
    setItemTarget(hand, {{{ItemId::CARROT}, [this](int) { giveCarrot(); }, Take::BY_VIEW}});
    setItemEvent(ItemId::NIPPER, nipper);
    setItemEvent(ItemId::SECOND_BRANCH, branch);
    addRules({{carrot, Show::OPACITY, [] { return Story::used(ItemId::CARROT); }}});
    if (!finishView("RabbitView")) return false;
    // The suitcase is closed at first.
    branch->setVisible(false);
    nipper->setVisible(false);
    return true;
}

void RabbitView::loadLayer() {
    ObjectLayer::loadLayer();
    // Does nothing unless a lock is solved but not yet marked opened, so ordinary reloads pass
    // through without effect.
    suitcase.refresh();
}

void RabbitView::open() { suitcase.open(); }

void RabbitView::giveCarrot() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f);
    // The carrot is fully visible after 1 s, one second before the swap hands over the roller.
    carrot->runAction(engine::FadeIn::create(1.0f));
    swapItems(2.0f, ItemId::CARROT, ItemId::WHITE_ROLLER);
}
