#pragma once
// The code locks: a zoomed view of a row of controls (buttons "1", "2", ... under "front"),
// whose values live in a class-wide list that outlasts the view. Every frame the view checks the
// values; once they equal the answer (and the lock's condition is still open, and its further
// test holds) and have stood for more than 0.3 s since the last tap, the lock is solved: its
// condition is completed, the success sound plays and the view goes back by itself after 1 s.
// While the answer stands and waits, the game scene's own controls (the back button) take no
// touch.
//
// A lock class derives from this one, builds itself with initLock and says how a control steps
// (nextValue) and how a value is drawn (drawValue; the default is the dial: the control's state
// image named after the value shows, the others hide). Control i is told its index when it is
// bound, so a control's name is never parsed.
//
// A lock of plain buttons (Lock::buttons) keeps one control per button instead: a press drops the
// oldest value of the list and appends the button's number, so the last presses are compared
// with the answer.
#include <functional>
#include <string>
#include <vector>
#include "Manager/ProgressManager.h"
#include "Screen/ObjectLayer.h"

namespace engine { class Button; }

class CodeInput : public ObjectLayer {
public:
    /// The answer must stand this long (strictly longer) after the last tap.
    static constexpr float SETTLE_SECONDS = 0.3f;

    /// The solve check (scheduled every frame by initLock).
    void update(float dt) override;
    /// The success: completes the condition, blocks input (an independent block) and hides the
    /// buttons for 2 s, plays the success sound, and the view goes back after 1 s.
    void close();
    using ObjectLayer::close;

    ProgressManager::ConditionType getCondition() const { return lock.condition; }
    /// The values equal the answer, the condition is open and the further test holds.
    bool isSolved() const;
    /// The controls in order.
    const std::vector<engine::Button*>& getControls() const { return controls; }

    /// One step of a dial: value + 1, from `last` back to `first`.
    static int stepDial(int value, int first, int last);

protected:
    struct Lock {
        ProgressManager::ConditionType condition = 0;
        std::vector<int>* values = nullptr;  // the class-wide values now set
        std::vector<int> answer{};
        std::string title{};                 // the bar pictures' name
        std::function<bool()> gate = nullptr;  // a further test for solving (null: none)
        int states = 0;                      // state images "1" ... of each control (a dial's)
        int buttons = 0;                     // buttons "1" ... whose presses enter a sequence
                                             // (0: one dial per value)
    };
    /// Creation: the view of the file, then for each value i the button "i + 1" under "front"
    /// (with its state images), its tag set to the value, drawn and bound; the update scheduled; loadLayer, show and the
    /// bars. A lock of buttons binds the buttons "1" ... instead, each tagged with its number.
    /// False when the file or a control is missing.
    bool initLock(const std::string& file, const Lock& lock);
    /// The value that a tap on the control gives; by default the control's tag (a button's number).
    virtual int nextValue(engine::Button* control, size_t index);
    /// Draws the value on the control: at creation (`tapped` false) and after a tap.
    virtual void drawValue(engine::Button* control, int value, bool tapped);
    /// An accepted tap (nothing once the condition is complete): the wait starts again, the new
    /// value goes into the tag and the list, is drawn, and the tap sound plays. On a lock of
    /// buttons the value is appended to the list instead (the oldest drops out).
    virtual void tapControl(engine::Button* control, size_t index);
    /// Shows only the control's child named after the value (none for a value without one).
    static void showStateImage(engine::Button* control, int value);

    Lock lock;
    std::vector<engine::Button*> controls;
};
