/*
 * Lets a ladder be set against the trunk and then opens either the pot or the donuts for taking.
 * Only touch switches here, not visibility: the rules in init() derive it from Story, and
 * setLadder() sets it by hand as soon as a ladder is placed. The ladder scene itself is a separate
 * layer, PotDonutsTreeAction.
 */
#include "Room/PotDonutsTree.h"

#include "Manager/Story.h"
#include "Overlay/BonusListLayer.h"
#include "Room/PotDonutsTreeAction.h"

const std::string PotDonutsTree::LAYER_NAME = "PotDonutsTree.csb";

namespace {
const ObjectLayer::Registration registration("PotDonutsTree", PotDonutsTree::LAYER_NAME, [] { return PotDonutsTree::create(); });
}  // namespace

PotDonutsTree* PotDonutsTree::create() { return createView<PotDonutsTree>(); }

bool PotDonutsTree::init() {
    if (!initView(LAYER_NAME)) return false;
    donuts = need<engine::Widget>("donuts");
    pot = need<engine::Widget>("pot");
    touch = need<engine::Widget>("touch");
    // The stepladder only once the wolf has walked off to the trap; the second ladder always.
    setItemTarget(touch, {{{ItemId::LADDER}, [this](int) { setLadder(); }, Take::AT_TAP,
                           [] { return Story::done(ConditionId::WOLF_CAME); }},
                          {{ItemId::SECOND_LADDER}, [this](int) { setLadder(); }}});
    setItemEvent(ItemId::POT, pot);
    setBonusGameItem(BonusListLayer::POT_DONUTS_TREE, donuts);
    // The trunk's rule reads the touch state of the other two, so it has to come last. With LADDER
    // used and POT got, but SECOND_LADDER unused, both are off and the trunk accepts a ladder
    // again.
    addRules({{pot, Show::TOUCH, [] { return Story::used(ItemId::LADDER) && !Story::got(ItemId::POT); }},
              {donuts, Show::TOUCH, [] { return Story::used(ItemId::SECOND_LADDER) && !Story::got(ItemId::CANDY_6); }},
              {touch, Show::TOUCH, [this] { return !pot->isTouchEnabled() && !donuts->isTouchEnabled(); }}});
    return finishView("PotDonutsTree");
}

void PotDonutsTree::setLadder() {
    // Which one can be taken follows the run, not the ladder.
    bool cleared = Story::isSecondRun();
    // The 8 s cover outlasts the ladder scene, which starts to close 4 s after it opens.
    runTimeline(8.0f, {});
    fadeWhileOnStack([] { showNextLayer(PotDonutsTreeAction::create()); });
    donuts->setTouchEnabled(cleared);
    pot->setTouchEnabled(!cleared);
    touch->setTouchEnabled(false);
}
