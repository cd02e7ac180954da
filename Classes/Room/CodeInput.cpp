/*
 * Runs a code lock: initLock binds the controls, each tap edits the shared value list through
 * tapControl, and update compares that list with the answer on every frame. Taps and the solve
 * check meet only in the list and in elapsedTime, which a tap sets back to zero. A derived class
 * changes the stepping and drawing but leaves this loop alone.
 */
#include "Room/CodeInput.h"

#include "Common/Common.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "Manager/Story.h"
#include "engine/Button.h"

// With first 0 and last 9, 3 gives 4 and 9 gives 0; a value already above last also lands on
// first.
int CodeInput::stepDial(int value, int first, int last) { return value >= last ? first : value + 1; }

bool CodeInput::initLock(const std::string& file, const Lock& given) {
    if (!initView(file)) return false;
    // The copy shares the values pointer, so taps write straight into the class-wide list.
    lock = given;
    if (!lock.values) {
        engine::log("%s: no values to show", getTypeName().c_str());
        return false;
    }
    std::vector<int>& values = *lock.values;
    size_t count = lock.buttons > 0 ? static_cast<size_t>(lock.buttons) : values.size();
    for (size_t i = 0; i < count; ++i) {
        auto* control = need<engine::Button>(Tessel::Common::to_string(static_cast<int>(i) + 1));
        control->setTag(lock.buttons > 0 ? static_cast<int>(i) + 1 : values[i]);
        for (int state = 1; state <= lock.states; ++state)
            need<engine::Node>(control, Tessel::Common::to_string(state));
        controls.push_back(control);
    }
    // An incomplete view returns before anything is bound or scheduled, so neither taps nor the
    // solve check run on it.
    if (!isComplete()) return finishView(lock.title);
    for (size_t i = 0; i < controls.size(); ++i) {
        engine::Button* control = controls[i];
        if (lock.buttons == 0) drawValue(control, values[i], false);
        setWidgetEvent(control, [this, control, i] { tapControl(control, i); });
    }
    scheduleUpdate();
    return finishView(lock.title);
}

int CodeInput::nextValue(engine::Button* control, size_t) { return control->getTag(); }

void CodeInput::drawValue(engine::Button* control, int value, bool) { showStateImage(control, value); }

void CodeInput::showStateImage(engine::Button* control, int value) {
    std::string name = Tessel::Common::to_string(value);
    for (engine::Node* child : control->getChildren()) child->setVisible(child->getName() == name);
}

void CodeInput::tapControl(engine::Button* control, size_t index) {
    if (Story::done(lock.condition)) return;
    elapsedTime = 0;
    int value = nextValue(control, index);
    std::vector<int>& values = *lock.values;
    if (lock.buttons > 0) {
        // The list keeps its length: {1, 2, 3} and a press of 4 give {2, 3, 4}. It can match only
        // an answer of that same length.
        if (!values.empty()) {
            values.erase(values.begin());
            values.push_back(value);
        }
    } else {
        // Tag and list entry change together, because the default nextValue reads the tag while
        // isSolved reads the list.
        control->setTag(value);
        values[index] = value;
        drawValue(control, value, true);
    }
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::VANITY_BTN, 1.0f);
}

bool CodeInput::isSolved() const {
    return lock.values && *lock.values == lock.answer && !Story::done(lock.condition) &&
           (!lock.gate || lock.gate());
}

void CodeInput::update(float dt) {
    elapsedTime += dt;
    bool solved = isSolved();
    GameManager* gm = GameManager::getInstance();
    // Set on each frame, so a tap that spoils the answer during the wait gives the scene its touch
    // back.
    gm->setGameSceneTouchEnabled(!solved);
    if (!solved || elapsedTime <= SETTLE_SECONDS) return;
    gm->beginIgnoringInteractionEvents(1.0f);
    // Stopping the update first keeps close from running twice; touch must then be restored here,
    // as no later frame will do it.
    unscheduleUpdate();
    gm->setGameSceneTouchEnabled(true);
    close();
}

void CodeInput::close() {
    ProgressManager::getInstance()->complateCondition(lock.condition);
    GameManager::getInstance()->createTouchBlockLayer(2.0f);
    GameManager::getInstance()->hiddenButtons(2.0f);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CORRECT, 1.0f);
    closeAfter(1.0f);
}
