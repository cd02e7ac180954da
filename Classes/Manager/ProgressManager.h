#pragma once
// How far the player has come: one Condition record per row of "Condition.csv", the hint that
// fits the current progress, the reward of the hint button, and the two resets (a new game, and
// the bonus round after the ending). Every change is saved at once.
#include <functional>
#include "Common/ContentIds.h"
#include "Manager/Condition.h"
#include "engine/Node.h"
#include "engine/Vector.h"

class Hint;

class ProgressManager : public engine::Node {
public:
    /// Condition numbers: ids of "Condition.csv", row k being condition 2001 + k. Named in
    /// Common/ContentIds.h (ConditionId::STORY_CLEARED).
    using ConditionType = int;
    static constexpr int FIRST_CONDITION = ContentIds::FIRST_CONDITION;

    static ProgressManager* getInstance();
    /// Tests: drops the singleton (and a pending reward); the next call reads the table again.
    static void resetInstance();
    ~ProgressManager() override;

    /// The record of the condition; a condition outside the table is logged and answered by a
    /// record that reads as not complete and ignores changes.
    Condition* getCondition(ConditionType type);
    /// Completes the condition and saves every table.
    void complateCondition(ConditionType type);
    /// The first hint, in file order, none of whose entries has happened yet; the last hint
    /// when all have. Null when the hint table has no rows.
    Hint* getHint();
    /// The hint button's reward: the mini-game on top grants its own; otherwise the next hint is
    /// released and shown, and the tables are saved. Off the game scene (or before it has a
    /// view) the reward waits and is granted once the game scene is on screen with a view.
    void provideIncentive();
    bool hasPendingIncentive() const { return pendingIncentive; }
    /// A new game.
    void resetAllData();
    /// The bonus round after the ending.
    void resetGingerBread();
    /// Every code lock's entry back at its first value, as both resets and a new process have it.
    static void resetCodeInputs();

    // The class-wide values of the views (a code lock's entry, the stones broken, the tape on the
    // sign, the tutorial's step) go back with the game: each registers its own way back in the
    // source of the class that owns it, with a static object, as the views register themselves
    // (ObjectLayer::Registration). The game library is linked whole, so every registration counts.

    /// What a value goes back for: a new game (resetAllData), the bonus round (resetGingerBread),
    /// or a fresh start of the services in the same process (resetGameServices), which leaves
    /// every value as a new process starts with it.
    enum class Reset { NEW_GAME, BONUS_ROUND, NEW_PROCESS };
    /// A code lock's current entry: put back on every occasion and by resetCodeInputs.
    struct CodeInputRegistration {
        explicit CodeInputRegistration(std::function<void()> reset);
    };
    /// Any other class-wide value: told the occasion, it does what that occasion asks of it.
    struct ResetRegistration {
        explicit ResetRegistration(std::function<void(Reset)> reset);
    };
    /// Puts the class-wide values back for the occasion: the code locks' entries first, then the
    /// other values in registration order.
    static void resetClassWideValues(Reset occasion);

private:
    ProgressManager() = default;
    void loadConditions();
    bool grantIncentive();
    engine::Vector<Condition*> conditions;
    Condition* missing = nullptr;  // retained
    bool pendingIncentive = false;
};
