/*
 * Routes taps on the bin, the box and the bone, with the bone's visibility deciding what the bin
 * does. Without a bone a tap plays the scare; with one it opens the lid, in the second run only.
 * The fish leads from the first state to the second, and tapping the box puts the lid back. The
 * open lid is held only in the widgets, not in the story.
 */
#include "Room/TrashView.h"

#include "Manager/SoundManager.h"
#include "Manager/Story.h"
#include "Overlay/BonusListLayer.h"
#include "Room/Bone.h"
#include "Room/Cardboard.h"
#include "engine/Action.h"

const std::string TrashView::LAYER_NAME = "TrashView.csb";

namespace {
const ObjectLayer::Registration registration("TrashView", TrashView::LAYER_NAME, [] { return TrashView::create(); });


SoundManager* sound() { return SoundManager::getInstance(); }
}  // namespace

TrashView* TrashView::create() { return createView<TrashView>(); }

bool TrashView::init() {
    if (!initView(LAYER_NAME)) return false;
    trashOpen = need<engine::Node>("trash_open");
    maguro = need<engine::Node>("maguro");
    halfOpen = need<engine::Node>("half_open");
    auto* boxOpen = need<engine::Widget>("box_open");
    bread = need<engine::Widget>("bread");
    bone = need<engine::Widget>("bone");
    box = need<engine::Widget>("box");
    trash = need<engine::Widget>("trash");
    boneTouch = need<engine::Widget>("bone_touch");
    setWidgetEvent(box, [this] { boxTapped(); });
    bindOpen(boneTouch, opens<Bone>());
    setItemTarget(trash, {{{ItemId::FISH}, [this](int) { giveFish(); }}}, [this] { binTapped(); });
    setBonusGameItem(BonusListLayer::DUSTBIN, bread);
    addRules({{boxOpen, Show::VISIBLE, [] { return Story::used(ItemId::CUTTER); }},
              {bone, Show::VISIBLE, [] { return Story::used(ItemId::FISH); }},
              {boneTouch, Show::VISIBLE, [] { return Story::used(ItemId::FISH); }}});
    if (!finishView("TrashView")) return false;
    tabletLayout(30, "TrashView");
    // Comes last so that it overrules any visibility the bonus set-up gave the bread: the lid
    // starts closed, and openLid decides when the bread shows.
    bread->setVisible(false);
    return true;
}

// Undoes all three changes of openLid, so the player finds the bin closed and tappable on coming
// back from the cardboard.
void TrashView::boxTapped() {
    showNextLayer(Cardboard::create());
    trashOpen->setVisible(false);
    trash->setTouchEnabled(true);
    bread->setVisible(false);
}

void TrashView::binTapped() {
    if (!bone->isVisible())
        scare();
    else if (Story::isSecondRun())
        openLid();
}

void TrashView::scare() {
    halfOpen->setVisible(true);
    sound()->soundEffect(SoundManager::fileName::DOOR_CLOSE_LIGHT, 0.5f);
    sound()->soundEffect(SoundManager::fileName::CAT, 1.0f, 2.5f);
    runTimeline(3.5f, {});
    // The delay, the zoom and the hold add up to the length of the block: 0.5 + 2 + 1 = 3.5 s. The
    // half-open lid is hidden again in the callback.
    zoomRefusal({.delay = 0.5f, .scale = 3, .dropY = -150, .seconds = 2, .rate = 3, .hold = 1},
                [this] { halfOpen->setVisible(false); });
}

void TrashView::openLid() {
    trashOpen->setVisible(true);
    bread->setVisible(!Story::got(BonusListLayer::DUSTBIN) && Story::isSecondRun());
    // With the bin's touch off, a second tap cannot replay the opening; only boxTapped turns it on
    // again.
    trash->setTouchEnabled(false);
    sound()->soundEffect(SoundManager::fileName::DOOR_OPEN_LIGHT, 0.5f);
}

void TrashView::giveFish() {
    sound()->soundEffect(SoundManager::fileName::GREATE, 1.0f);
    maguro->runAction(engine::FadeIn::create(1.0f));
    runTimeline(7.0f, {
        {2.0f, [this] {
             halfOpen->setVisible(true);
             sound()->soundEffect(SoundManager::fileName::CAT, 1.0f, 1.0f);
         }},
        {4.0f, [this] {
             // The dip starts at 4 s and the swap happens under full black, 1.5 s later, so the
             // tuna and the lid are never seen to vanish. Showing the bone here also switches
             // binTapped to its other branch at once, without reloading the view.
             fadeWhileOnStack([this] {
                 halfOpen->setVisible(false);
                 maguro->setOpacity(0);
                 bone->setVisible(true);
                 boneTouch->setVisible(true);
                 sound()->soundEffect(SoundManager::fileName::EAT, 1.0f);
             });
         }},
    });
}
