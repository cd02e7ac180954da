/*
 * Works out what stands where in the story from item flags, conditions, the sign's tape and the
 * count of broken stones. It stores nothing itself, so an answer can change as soon as a flag
 * does.
 */
#include "Room/Story.h"

#include "Manager/Condition.h"
#include "Manager/Item.h"
#include "Room/Sign.h"
#include "Room/StoneTree.h"

bool Story::got(ItemManager::ItemType item) { return ItemManager::getInstance()->getItem(item)->isGet(); }

bool Story::used(ItemManager::ItemType item) { return ItemManager::getInstance()->getItem(item)->isUse(); }

bool Story::done(ProgressManager::ConditionType condition) {
    return ProgressManager::getInstance()->getCondition(condition)->isComplate();
}

bool Story::isSecondRun() { return done(2002); }

bool Story::isStoneThere(int index) { return !used(1038) && index >= StoneTree::breakCount; }

bool Story::isCarrotFreed() { return used(1038) && !got(1032); }

// Using 1017 puts the fire out in the first run; in the second it burns again until 1044 is used
// too.
bool Story::isFireBurning() { return !used(1017) || (isSecondRun() && !used(1044)); }

bool Story::areBeesThere() { return !used(1020); }

bool Story::isTaxiThere() { return !used(1040) || (!Sign::isTape() && isSecondRun()); }

bool Story::isVaseThere() { return !got(1022) || (isSecondRun() && !used(1041)); }

// The second ladder goes when 1042 is taken, whereas the second vase stays until 1041 is used.
bool Story::isLadderThere() { return !got(1019) || (isSecondRun() && !got(1042)); }

bool Story::isSnakeThere() { return !used(1030); }

bool Story::isWolfTrapped() { return done(2020) && !used(1025); }
