/*
 * Joins a two-lock toolbox, a liftable hat and a few props that follow the story. LockedBox
 * handles the toolbox: it binds the tap on the closed picture, and loadLayer() gives it the chance
 * to notice a solved lock when the view comes back. What lies in the box or under the hat has no
 * rule of its own; it starts hidden and is shown by LockedBox or liftHat().
 */
#include "Room/PicnicView.h"

#include "Manager/SoundManager.h"
#include "Manager/Story.h"
#include "Overlay/BonusListLayer.h"
#include "Room/ToolboxInput.h"
#include "Room/ToolboxInput2.h"

namespace {
const ObjectLayer::Registration registration("PicnicView", PicnicView::LAYER_NAME, [] { return PicnicView::create(); });
}  // namespace

const std::string PicnicView::LAYER_NAME = "PicnicView.csb";

PicnicView* PicnicView::create() { return createView<PicnicView>(); }

bool PicnicView::init() {
    if (!initView(LAYER_NAME)) return false;
    hat = need<engine::Widget>("hat");
    auto* hamburger = need<engine::Widget>("hamburger");
    auto* man = need<engine::Widget>("man");
    auto* openBox = need<engine::Widget>("open_box");
    openHat = need<engine::Widget>("open_hat");
    spanner = need<engine::Widget>("spanner");
    hatTouch = need<engine::Widget>("hat_touch");
    auto* wine = need<engine::Widget>("wine");
    apple = need<engine::Widget>("apple");
    auto* bond = need<engine::Widget>("bond");
    auto* closedBox = need<engine::Widget>("box");
    scoop = need<engine::Widget>("scoop");

    // Built only after the widgets are fetched, since the contents hold pointers to them. The
    // scoop belongs to both runs; the spanner appears in the second run only. No openDelay is
    // given, so the default of 1 s applies.
    box = LockedBox(this,
                    {.solved1 = ConditionId::TOOLBOX_SOLVED, .opened1 = ConditionId::TOOLBOX_OPENED,
                     .solved2 = ConditionId::BONUS_TOOLBOX_SOLVED, .opened2 = ConditionId::BONUS_TOOLBOX_OPENED,
                     .input1 = opens<ToolboxInput>(), .input2 = opens<ToolboxInput2>()},
                    {.closed = closedBox, .opened = openBox, .firstItem = ItemId::SCOOP, .first = scoop,
                     .secondItem = ItemId::SECOND_SPANNER, .second = spanner,
                     .sound = SoundManager::fileName::OPEN_RANGE});
    setWidgetEvent(hatTouch, [this] { liftHat(); });
    setItemEvent(ItemId::WINE, wine);
    setItemEvent(ItemId::SECOND_SPANNER, spanner);
    setItemEvent(ItemId::SCOOP, scoop);
    setBonusGameItem(BonusListLayer::PICNIC_MAT, apple);
    // The man and the wine exclude each other: he shows until SPANNER is used, and the wine only
    // after that, while it is not got.
    addRules({
        {hat, Show::VISIBLE, [] { return Story::isSecondRun(); }},
        {hatTouch, Show::VISIBLE, [] { return Story::isSecondRun(); }},
        {hamburger, Show::VISIBLE, [] { return Story::isSecondRun() && !Story::got(ItemId::CANDY_8); }},
        {man, Show::VISIBLE, [] { return !Story::used(ItemId::SPANNER); }},
        {wine, Show::VISIBLE, [] { return !Story::got(ItemId::WINE) && Story::used(ItemId::SPANNER); }},
        {bond, Show::VISIBLE, [] { return !Story::got(ItemId::GLUE); }},
    });
    if (!finishView("PicnicView")) return false;
    // Only the open box and the lifted hat show what lies inside and under them.
    spanner->setVisible(false);
    scoop->setVisible(false);
    apple->setVisible(false);
    return true;
}

void PicnicView::loadLayer() {
    ObjectLayer::loadLayer();
    // Only queues the opening, so the contents appear openDelay later, on top of the state the
    // base call has just set.
    box.refresh();
}

// Shows the contents at once without checking or completing a lock condition.
void PicnicView::open() { box.open(); }

void PicnicView::liftHat() {
    openHat->setVisible(true);
    hat->setVisible(false);
    hatTouch->setVisible(false);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::BTN_CUTE, 0.2f);
    // There is no test of the run here; the method relies on hatTouch being shown in the second
    // run alone. Once CANDY_2 is got, the lifted hat reveals nothing.
    if (!Story::got(ItemId::CANDY_2)) apple->setVisible(true);
}
