#include "Room/LockedBox.h"

#include "Room/Story.h"
#include "engine/Action.h"

LockedBox::LockedBox(ObjectLayer* owner, const Locks& boxLocks, const std::function<void()>& opener)
    : view(owner), locks(boxLocks), open(opener) {}

void LockedBox::tap() {
    if ((Story::done(locks.opened1) && !Story::isSecondRun()) || Story::done(locks.opened2)) {
        if (open) open();
    } else if (!Story::done(locks.opened1)) {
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
    progress->complateCondition(locks.opened1);
    if (Story::isSecondRun()) progress->complateCondition(locks.opened2);
    std::function<void()> opener = open;
    view->runAction(engine::Sequence::create(
        {engine::DelayTime::create(locks.openDelay), engine::CallFunc::create([opener] {
             if (opener) opener();
         })}));
}
