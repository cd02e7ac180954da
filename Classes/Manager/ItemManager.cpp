/*
 * Keeps one record per row of the item table and passes inventory operations to the bar of the
 * current game scene. The bar is looked up anew for each call and never stored, so a replaced
 * scene leaves no stale pointer here. When there is no bar, addItem and removeItem write the
 * record themselves and save all tables, because the bar is later rebuilt from them. Records are
 * found by position, which ties item numbers to the order of the rows.
 */
#include "Manager/ItemManager.h"

#include <map>
#include "Common/Common.h"
#include "Common/CsvConstants.h"
#include "Common/CsvManager.h"
#include "Manager/SceneManager.h"
#include "Overlay/ItemListLayer.h"
#include "Screen/GameScene.h"
#include "Shell/NativeLauncher.h"
#include "engine/Log.h"

namespace {

ItemManager* g_itemManager = nullptr;

const std::map<int, std::string>& pictures() {
    // Built on the first call and then shared by reference. Two numbers may name the same picture,
    // as the two ladders and the two spanners do.
    static const std::map<int, std::string> table = {
        {ItemId::GOLD_COIN, "CoinGold.png"},                 {ItemId::SILVER_COIN, "CoinSilver.png"},
        {ItemId::SCOOP, "Scoop.png"},                        {ItemId::STAKE, "Stake.png"},
        {ItemId::BROKEN_BOW, "BowBroken.png"},               {ItemId::NIPPER, "Nipper.png"},
        {ItemId::STRING, "String.png"},                      {ItemId::BOW, "Bow.png"},
        {ItemId::ARROW_TIP, "ArrowTip.png"},                 {ItemId::ARROW_WING, "ArrowWing.png"},
        {ItemId::BROKEN_ARROW, "ArrowBroken.png"},           {ItemId::ARROW, "Arrow.png"},
        {ItemId::EMPTY_WATERING_CAN, "JoloEmpty.png"},       {ItemId::WATERING_CAN_WITH_WATER, "JoloEmpty.png"},
        {ItemId::BOW_WITH_ARROW, "BowWithArrow.png"},        {ItemId::LADDER, "Ladder.png"},
        {ItemId::SPRAY, "Spray.png"},                        {ItemId::OIL, "Oil.png"},
        {ItemId::EMPTY_VASE, "VaseEmpty.png"},               {ItemId::VASE, "Vase.png"},
        {ItemId::FISH, "Fish.png"},                          {ItemId::SPANNER, "Spanner.png"},
        {ItemId::BREAD, "Bread.png"},                        {ItemId::APPLE, "Apple.png"},
        {ItemId::WINE, "Wine.png"},                          {ItemId::POT, "Pot.png"},
        {ItemId::WHISTLE, "Whistle.png"},                    {ItemId::AX, "Ax.png"},
        {ItemId::CARROT, "Carrot.png"},                      {ItemId::CUTTER, "Cutter.png"},
        {ItemId::BRANCH, "Branch.png"},                      {ItemId::GLUE, "Bond.png"},
        {ItemId::TONGS, "Tong.png"},                         {ItemId::SWEET_POTATO, "SweetPotato.png"},
        {ItemId::PICKAXE, "Pickel.png"},                     {ItemId::WHITE_ROLLER, "RollerWhite.png"},
        {ItemId::RED_ROLLER, "RollerRed.png"},               {ItemId::HAMMER, "Hammer.png"},
        {ItemId::SECOND_LADDER, "Ladder.png"},               {ItemId::EMPTY_PAINT_CAN, "PaintCanEmpty.png"},
        {ItemId::PAINT_CAN_WITH_WATER, "PaintCanEmpty.png"}, {ItemId::TOY_HAMMER, "PikoHammer.png"},
        {ItemId::SECOND_BRANCH, "Branch.png"},               {ItemId::FISHING_LINE, "FishingLine.png"},
        {ItemId::FISHING_ROD, "FishingRod.png"},             {ItemId::BASKET, "Basket.png"},
        {ItemId::TAPE, "Tape.png"},                          {ItemId::SECOND_SPANNER, "Spanner.png"},
        {ItemId::SCREWDRIVER, "Driver.png"},                 {ItemId::SCREWDRIVER_BLADE, "DriverScrew.png"},
        {ItemId::SCREWDRIVER_HANDLE, "DriverHandle.png"},
    };
    return table;
}

}  // namespace

ItemManager* ItemManager::getInstance() {
    if (!g_itemManager) {
        g_itemManager = new ItemManager();
        g_itemManager->init();
        // Loading happens once per singleton; rows added to the table later get no record until
        // resetInstance and a new getInstance.
        g_itemManager->loadItems();
    }
    return g_itemManager;
}

void ItemManager::resetInstance() {
    // Deleting a null pointer does nothing, so this may be called before first use or twice.
    delete g_itemManager;
    g_itemManager = nullptr;
}

ItemManager::~ItemManager() {
    if (missing) missing->release();
}

void ItemManager::loadItems() {
    CsvData* table = CsvManager::getInstance()->getCsvData(CsvConstants::FileName::ITEM);
    // The list then stays empty, and getItem answers every number with the detached record.
    if (!table) return;
    // The order of the rows must be kept, as getItem turns a number into a position in this list.
    for (const std::string& id : table->getValues(CsvConstants::Keys::ID))
        items.pushBack(Item::createWithId(id));
}

Item* ItemManager::getItem(ItemType type) {
    // Item 1003 gives 1003 - 1001 = 2, the third row. The number 0, meaning no item, gives -1001
    // and falls through to the detached record. The ids in the table must run on without gaps, for
    // the id of the row found is not compared.
    long index = static_cast<long>(type) - FIRST_ITEM;
    if (index >= 0 && index < static_cast<long>(items.size())) return items.at(index);
    engine::log("ItemManager: item %d is not in %s", type, CsvConstants::FileName::ITEM.c_str());
    // Made on the first miss and shared by later ones. Callers get a record instead of null, so
    // addItem and removeItem can use the result without a test; the retain keeps it until the
    // destructor.
    if (!missing) {
        missing = Item::createDetached("");
        missing->retain();
    }
    return missing;
}

std::string ItemManager::getItemFileName(ItemType type) {
    // The nine candies follow a pattern and are not in the map: CANDY_1 + 2 gives 2 + 1 = 3 and so
    // "Candy3.jpg".
    if (type >= ItemId::CANDY_1 && type <= ItemId::CANDY_9)
        return "Candy" + Tessel::Common::to_string(type - ItemId::CANDY_1 + 1) + ".jpg";
    auto it = pictures().find(type);
    // The text "ERROR" is an ordinary return value, so a caller that loads pictures has to check
    // for it.
    return it == pictures().end() ? "ERROR" : it->second;
}

ItemListLayer* ItemManager::itemList() {
    GameScene* game = SceneManager::getInstance()->getGameScene();
    // Null here means that no game scene is current; each operation tests for it.
    return game ? game->getItemListLayer() : nullptr;
}

void ItemManager::addItem(ItemType type) {
    // With a bar the whole job is left to it; writing the record here as well is only for the
    // other branch.
    if (ItemListLayer* list = itemList()) {
        list->addItem(type, true);
    } else {
        engine::log("ItemManager: item %d got off the game scene", type);
        getItem(type)->obtainItem();
        // The record changes the table in memory only, so the save has to follow it.
        CsvManager::getInstance()->saveAll();
    }
    // Reached on both ways, so the device vibrates with or without a bar.
    NativeLauncher::vibration();
}

void ItemManager::removeItem(ItemType type) {
    if (ItemListLayer* list = itemList()) {
        list->removeItem(type, true);
        // Leaves before the record is written here, since the bar was told with true to mark the
        // item used.
        return;
    }
    engine::log("ItemManager: item %d used off the game scene", type);
    getItem(type)->use();
    CsvManager::getInstance()->saveAll();
}

void ItemManager::removeForItemListLayer(ItemType type) {
    // The false is what tells this from removeItem. Off the game scene there is no picture to take
    // away, so the record stays untouched.
    if (ItemListLayer* list = itemList()) list->removeItem(type, false);
}

void ItemManager::setVisible(ItemType type, bool visible) {
    if (ItemListLayer* list = itemList()) list->setVisible(type, visible);
}

void ItemManager::output() {
    if (ItemListLayer* list = itemList()) list->output();
}

ItemManager::ItemType ItemManager::getCurrentItemType() {
    ItemListLayer* list = itemList();
    // 0 is below the first item number, so it cannot be taken for a real item.
    return list ? list->getCurrentItemType() : 0;
}

int ItemManager::getCurrentItemCount() {
    ItemListLayer* list = itemList();
    return list ? list->getCurrentItemCount() : 0;
}

void ItemManager::showItemViewLayer(ItemType type) {
    if (ItemListLayer* list = itemList()) list->showItemViewLayer(type);
}

void ItemManager::loadTexture() {
    if (ItemListLayer* list = itemList()) list->loadTexture();
}

engine::Vec2 ItemManager::getItemPosition(ItemType type) {
    ItemListLayer* list = itemList();
    // The origin also stands for "no bar", so it does not prove that the item is placed there.
    return list ? list->getItemPosition(type) : engine::Vec2::ZERO;
}

void ItemManager::closeItemViewLayer() {
    if (ItemListLayer* list = itemList()) list->closeItemViewLayer();
}

void ItemManager::resetCurrentItemType() {
    if (ItemListLayer* list = itemList()) list->resetCurrentItem();
}

void ItemManager::hidden(bool visible) {
    // The flag reaches the bar unchanged, and the bar alone gives it its meaning.
    if (ItemListLayer* list = itemList()) list->hidden(visible);
}
