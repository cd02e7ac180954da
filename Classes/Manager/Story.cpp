/*
 * Answers questions about the story from the flags of items and conditions. Nothing is cached:
 * each answer is worked out from ItemManager and ProgressManager at the call, and letWolfCome() is
 * the one function that changes state.
 */
#include "Manager/Story.h"

#include "Manager/Condition.h"
#include "Manager/Item.h"

bool Story::got(ItemManager::ItemType item) { return ItemManager::getInstance()->getItem(item)->isGet(); }

bool Story::used(ItemManager::ItemType item) { return ItemManager::getInstance()->getItem(item)->isUse(); }

bool Story::done(ProgressManager::ConditionType condition) {
    return ProgressManager::getInstance()->getCondition(condition)->isComplate();
}

bool Story::isSecondRun() { return done(ConditionId::STORY_CLEARED); }

bool Story::isCarrotFreed() { return used(ItemId::PICKAXE) && !got(ItemId::CARROT); }

bool Story::isFireBurning() {
    // With the watering can used, the fire is out in the first run, but burns again in the second
    // until the paint can is used too. While the watering can is unused it burns whatever the
    // paint can's state.
    return !used(ItemId::WATERING_CAN_WITH_WATER) || (isSecondRun() && !used(ItemId::PAINT_CAN_WITH_WATER));
}

bool Story::areBeesThere() { return !used(ItemId::SPRAY); }

bool Story::isVaseThere() { return !got(ItemId::EMPTY_VASE) || (isSecondRun() && !used(ItemId::HAMMER)); }

bool Story::isLadderThere() { return !got(ItemId::LADDER) || (isSecondRun() && !got(ItemId::SECOND_LADDER)); }

bool Story::isSnakeThere() { return !used(ItemId::WHISTLE); }

bool Story::isWolfTrapped() { return done(ConditionId::WOLF_CAME) && !used(ItemId::SPANNER); }

bool Story::isWolfDue() { return !done(ConditionId::WOLF_CAME) && used(ItemId::STAKE); }

void Story::letWolfCome() { ProgressManager::getInstance()->complateCondition(ConditionId::WOLF_CAME); }
