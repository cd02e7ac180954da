/*
 * Runs a two-lock box from the Story conditions and keeps no open or closed flag of its own. A tap
 * either shows the contents or brings up a lock's input; once an input is solved, the view's
 * refresh() call marks the lock opened and queues show(). Every route ends in show(), which sets
 * the widgets from the item state, so opening twice gives the same picture.
 */
#include "Room/LockedBox.h"

#include "Manager/SoundManager.h"
#include "Manager/Story.h"
#include "engine/Action.h"

LockedBox::LockedBox(ObjectLayer* owner, const Locks& boxLocks, const Contents& boxContents)
    : view(owner), locks(boxLocks), contents(boxContents) {
    // The binding holds copies: the box itself is assigned into its view after it is made.
    if (contents.closed)
        ObjectLayer::setWidgetEvent(contents.closed, [boxLocks, boxContents] { tap(boxLocks, boxContents); });
}

void LockedBox::open() { show(contents); }

void LockedBox::show(const Contents& contents) {
    if (contents.closed) contents.closed->setVisible(false);
    if (contents.opened) contents.opened->setVisible(true);
    if (contents.first) contents.first->setVisible(!Story::got(contents.firstItem));
    if (contents.second) contents.second->setVisible(!Story::got(contents.secondItem) && Story::isSecondRun());
    if (contents.sound) SoundManager::getInstance()->soundEffect(contents.sound, 1.0f);
}

void LockedBox::tap(const Locks& locks, const Contents& contents) {
    // With opened1 done and opened2 not, a first-run tap shows the contents; in the second run the
    // same state fails this test and the next, and falls through to input2.
    if ((Story::done(locks.opened1) && !Story::isSecondRun()) || Story::done(locks.opened2)) {
        show(contents);
    } else if (!Story::done(locks.opened1)) {
        // Calling an empty std::function throws, so a lock without an input passes nullptr
        // instead.
        ObjectLayer::showNextLayer(locks.input1 ? locks.input1() : nullptr);
    } else {
        ObjectLayer::showNextLayer(locks.input2 ? locks.input2() : nullptr);
    }
}

void LockedBox::refresh() {
    bool justSolved = (Story::done(locks.solved1) && !Story::done(locks.opened1)) ||
                      (Story::done(locks.solved2) && !Story::done(locks.opened2));
    if (!justSolved || !view) return;
    ProgressManager* progress = ProgressManager::getInstance();
    // Completed before the delay starts, so after the first lock is solved another refresh()
    // within openDelay finds nothing new and queues no second opening.
    progress->complateCondition(locks.opened1);
    if (Story::isSecondRun()) progress->complateCondition(locks.opened2);
    Contents shown = contents;
    view->runAction(engine::Sequence::create(
        {engine::DelayTime::create(locks.openDelay), engine::CallFunc::create([shown] { show(shown); })}));
}
