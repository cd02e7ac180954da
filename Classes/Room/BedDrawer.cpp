/*
 * Sends each tap on a drawer to closing, to a lock view or to opening. The state lives in two
 * places: Story's conditions tell which lock is still in force, and the visibility of openPictures
 * tells whether a drawer stands open. The lock views do not open the drawer themselves; loadLayer
 * finds their solved condition and schedules the opening.
 */
#include "Room/BedDrawer.h"

#include "Common/Common.h"
#include "Common/ObjectConstants.h"
#include "Manager/SoundManager.h"
#include "Manager/Story.h"
#include "Room/BedDrawerInputTop.h"
#include "Room/BedDrawerInputTop2.h"
#include "engine/ImageView.h"
#include "engine/Log.h"

const std::string BedDrawer::LAYER_NAME = "BedDrawer.csb";

namespace {
const ObjectLayer::Registration registration("BedDrawer", BedDrawer::LAYER_NAME, [] { return BedDrawer::create(); });

/// The number of the panel's own children that carry the tag.
int childrenWithTag(engine::Node* panel, int tag) {
    int n = 0;
    for (engine::Node* child : panel->getChildren()) n += child->getTag() == tag;
    return n;
}
}  // namespace

BedDrawer* BedDrawer::create() { return createView<BedDrawer>(); }

bool BedDrawer::init() {
    if (!initView(LAYER_NAME)) return false;
    engine::Widget* front = directionList.front();
    for (int tag : {TOP, BOTTOM}) {
        int carriers = childrenWithTag(front, tag);
        // With two carriers the lookup by "#" and tag could bind the wrong one, so the view is
        // refused before that button is set up. A count of zero passes here and is left to the
        // lookup below.
        if (carriers > 1) {
            engine::log("%s: %d children of front carry the drawer tag %d; the view is not shown", LAYER_NAME.c_str(),
                        carriers, tag);
            return false;
        }
        setupButton(need<engine::Widget>("#" + Tessel::Common::to_string(tag)), tag);
        // Pushed in the order TOP, BOTTOM, so tag 1 lands at index 0 and tag 2 at index 1.
        // openDrawer relies on this with tag - 1, and openTopAfterLock with front().
        openPictures.push_back(need<engine::Widget>(Tessel::Common::to_string(tag)));
    }
    const std::string& item = ObjectConstants::ObjectName::ITEM;
    item1 = need<engine::Widget>(item + "1");
    item2 = need<engine::Widget>(item + "2");
    item1Second = need<engine::Widget>(item + "1_2");
    item2Second = need<engine::Widget>(item + "2_2");
    setItemEvent(ItemId::SPANNER, item1);
    setItemEvent(ItemId::HAMMER, item1Second);
    setItemEvent(ItemId::FISHING_LINE, item2Second);
    setItemEvent(ItemId::ARROW_TIP, item2);
    // The items start hidden because no drawer is open yet; openDrawer and openTopAfterLock show
    // them, closeAll hides them again.
    for (engine::Widget* lying : {item1, item2, item1Second, item2Second}) lying->setVisible(false);
    // A tap on the panel that hits no drawer and no item.
    front->setTouchEnabled(true);
    setWidgetEvent(front, [this] {
        if (!canOpen()) closeAll();
    });
    need<engine::ImageView>("left");
    need<engine::ImageView>("right");
    if (!finishView("BedDrawer")) return false;
    tabletFrame("BedDrawer", 0.88f);
    tabletLayout(24);
    return true;
}

void BedDrawer::setupButton(engine::Widget* button, int tag) {
    setWidgetEvent(button, [this, tag] { tapDrawer(tag); });
}

void BedDrawer::loadLayer() {
    ProgressManager* progress = ProgressManager::getInstance();
    // Solved but not opened holds only until this block runs. Completing the opened condition at
    // once makes the drawer slide open by itself a single time; later loads skip the block.
    if (Story::done(ConditionId::BED_DRAWER_SOLVED) && !Story::done(ConditionId::BED_DRAWER_OPENED)) {
        progress->complateCondition(ConditionId::BED_DRAWER_OPENED);
        openTopAfterLock(item1);
    }
    if (Story::done(ConditionId::BONUS_BED_DRAWER_SOLVED) && !Story::done(ConditionId::BONUS_BED_DRAWER_OPENED)) {
        progress->complateCondition(ConditionId::BONUS_BED_DRAWER_OPENED);
        openTopAfterLock(item1Second);
    }
}

bool BedDrawer::canOpen() const {
    for (engine::Widget* picture : openPictures)
        if (picture->isVisible()) return false;
    return true;
}

void BedDrawer::closeAll() {
    for (engine::Widget* picture : openPictures) picture->setVisible(false);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_CLOSE_LIGHT, 1.0f);
    for (engine::Widget* lying : {item1, item2, item1Second, item2Second}) lying->setVisible(false);
}

void BedDrawer::tapDrawer(int tag) {
    if (!canOpen()) {
        closeAll();
        return;
    }
    // The digit lock is tested first, so in the second run it comes up even if the bar lock was
    // never opened. Tag 2 fails both tests and opens straight away.
    if (tag == TOP && Story::isSecondRun() && !Story::done(ConditionId::BONUS_BED_DRAWER_OPENED)) {
        showNextLayer(BedDrawerInputTop2::create());
        return;
    }
    if (tag == TOP && !Story::done(ConditionId::BED_DRAWER_OPENED)) {
        showNextLayer(BedDrawerInputTop::create());
        return;
    }
    openDrawer(tag);
}

void BedDrawer::openDrawer(int tag) {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DRAWER_OPEN, 0.4f);
    openPictures[static_cast<size_t>(tag - 1)]->setVisible(true);
    bool top = tag == TOP;
    // What shows depends on the tapped drawer as well as on Story, so the rules are applied at
    // each opening. For tag 1 in the first run, with the spanner not yet got, only item1 appears.
    applyRules({
        {item1, Show::VISIBLE, [top] { return top && !Story::got(ItemId::SPANNER); }},
        {item2, Show::VISIBLE, [top] { return !top && !Story::got(ItemId::ARROW_TIP); }},
        {item1Second, Show::VISIBLE, [top] { return top && !Story::got(ItemId::HAMMER) && Story::isSecondRun(); }},
        {item2Second, Show::VISIBLE,
         [top] { return !top && !Story::got(ItemId::FISHING_LINE) && Story::isSecondRun(); }},
    });
}

void BedDrawer::openTopAfterLock(engine::Widget* item) {
    // This does not go through openDrawer: the step shows just the item passed in, item1 after the
    // bar lock or item1Second after the digit lock.
    runSteps({{0.9f, [this, item] {
                   SoundManager::getInstance()->soundEffect(SoundManager::fileName::DRAWER_OPEN, 0.4f);
                   item->setVisible(true);
                   openPictures.front()->setVisible(true);
               }}});
}
