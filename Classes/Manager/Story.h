#pragma once
// The game state as the views read it: whether an item was got or used and whether a condition
// is complete, and the states that several views draw alike, each decided in one place so that
// the field and its close-ups always agree. The stones under the tree and the taxi also depend on
// what their own views keep (StoneTree::isStoneThere, Sign::isTaxiThere).
#include "Common/ContentIds.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"

class Story {
public:
    static bool got(ItemManager::ItemType item);
    static bool used(ItemManager::ItemType item);
    static bool done(ProgressManager::ConditionType condition);

    /// The story has been cleared once: the second run (condition 2002).
    static bool isSecondRun();
    /// The carrot lies free among the broken stones: the pickaxe (1038) is used up and the carrot
    /// (1032) is not taken yet.
    static bool isCarrotFreed();
    /// The bonfire at the tent burns: the watering can (1017) is not poured yet, or in the second
    /// run the paint can (1044) is not.
    static bool isFireBurning();
    /// The bees are at the honeycomb: the spray (1020) is not used.
    static bool areBeesThere();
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
    /// The wolf comes on the player's next turn of a view: the stake (1007) is used and the wolf
    /// has not come yet (condition 2020 open). The view base's turn asks it (ObjectLayer::
    /// switchThePoint) and, halfway through that turn, lets the wolf come.
    static bool isWolfDue();
    /// The wolf comes: condition 2020 is completed (and saved).
    static void letWolfCome();
};
