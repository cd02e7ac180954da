#pragma once
// The game state as the room views read it: whether an item was got or used and whether a
// condition is complete, and the states that several views draw alike, each decided in one place
// so that the field and its close-ups always agree.
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"

class Story {
public:
    static bool got(ItemManager::ItemType item);
    static bool used(ItemManager::ItemType item);
    static bool done(ProgressManager::ConditionType condition);

    /// The story has been cleared once: the second run (condition 2002).
    static bool isSecondRun();
    /// Stone `index` (0 to 2) still lies under the tree: the pickaxe (1038) is not used up and
    /// fewer than index + 1 stones are broken (StoneTree::breakCount).
    static bool isStoneThere(int index);
    /// The carrot lies free among the broken stones: the pickaxe (1038) is used up and the carrot
    /// (1032) is not taken yet.
    static bool isCarrotFreed();
    /// The bonfire at the tent burns: the watering can (1017) is not poured yet, or in the second
    /// run the paint can (1044) is not.
    static bool isFireBurning();
    /// The bees are at the honeycomb: the spray (1020) is not used.
    static bool areBeesThere();
    /// The taxi stands on the road: the red roller (1040) is not used, or the tape is off the
    /// sign in the second run.
    static bool isTaxiThere();
    /// The vase stands under the tree: the empty vase (1022) is not taken, or in the second run
    /// the hammer (1041) has not smashed the second one.
    static bool isVaseThere();
    /// The ladder stands under the tree: the ladder (1019) is not taken, or in the second run the
    /// second ladder (1042) is not.
    static bool isLadderThere();
    /// The snake guards the tree: the whistle (1030) is not used.
    static bool isSnakeThere();
    /// The wolf is caught in the trap: it came (condition 2020) and the spanner (1025) has not
    /// freed it.
    static bool isWolfTrapped();
};
