#pragma once
// A box (or case) with two code locks, one for each run of the story. The locks are inputs of
// their own; the box only decides which one a tap asks for and opens once one has been solved.
// Its state lives in four conditions: each lock solved (completed by the input) and opened
// (completed here when the view comes back from a solved input).
//
// The owning view keeps it as a member and calls refresh() from its loadLayer; the box binds the
// tap on its closed picture itself.
#include <functional>
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Screen/ObjectLayer.h"

class LockedBox {
public:
    struct Locks {
        ProgressManager::ConditionType solved1 = 0;
        ProgressManager::ConditionType opened1 = 0;
        ProgressManager::ConditionType solved2 = 0;
        ProgressManager::ConditionType opened2 = 0;
        std::function<ObjectLayer*()> input1;
        std::function<ObjectLayer*()> input2;
        float openDelay = 1.0f;  // seconds from noticing a solved lock to opening
    };
    /// What the box shows when it opens: the closed picture hides, the open one shows, and the
    /// first item's widget shows while it is not got, the second's too in the second run; then
    /// the sound plays (volume 1).
    struct Contents {
        engine::Widget* closed = nullptr;
        engine::Widget* opened = nullptr;
        ItemManager::ItemType firstItem = 0;
        engine::Widget* first = nullptr;
        ItemManager::ItemType secondItem = 0;
        engine::Widget* second = nullptr;
        const char* sound = nullptr;
    };
    LockedBox() = default;
    /// A box that opens by showing its contents. The tap on the closed picture opens it when the
    /// first lock is opened in the first run, or the second lock is opened; otherwise it pushes
    /// the first input while the first lock is not opened, else the second input.
    LockedBox(ObjectLayer* view, const Locks& locks, const Contents& contents);

    /// Opens the box now.
    void open();

    /// When a lock has just been solved (solved and not yet opened): completes the first lock's
    /// "opened" (and, in the second run, the second's too, so that it is never asked for) and
    /// opens the box after openDelay, an action on the view. Otherwise nothing.
    void refresh();

private:
    static void show(const Contents& contents);
    static void tap(const Locks& locks, const Contents& contents);
    ObjectLayer* view = nullptr;  // the owner
    Locks locks;
    Contents contents;
};
