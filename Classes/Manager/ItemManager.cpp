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
    static const std::map<int, std::string> table = {
        {1004, "CoinGold.png"},     {1005, "CoinSilver.png"},    {1006, "Scoop.png"},
        {1007, "Stake.png"},        {1008, "BowBroken.png"},     {1009, "Nipper.png"},
        {1010, "String.png"},       {1011, "Bow.png"},           {1012, "ArrowTip.png"},
        {1013, "ArrowWing.png"},    {1014, "ArrowBroken.png"},   {1015, "Arrow.png"},
        {1016, "JoloEmpty.png"},    {1017, "JoloEmpty.png"},     {1018, "BowWithArrow.png"},
        {1019, "Ladder.png"},       {1020, "Spray.png"},         {1021, "Oil.png"},
        {1022, "VaseEmpty.png"},    {1023, "Vase.png"},          {1024, "Fish.png"},
        {1025, "Spanner.png"},      {1026, "Bread.png"},         {1027, "Apple.png"},
        {1028, "Wine.png"},         {1029, "Pot.png"},           {1030, "Whistle.png"},
        {1031, "Ax.png"},           {1032, "Carrot.png"},        {1033, "Cutter.png"},
        {1034, "Branch.png"},       {1035, "Bond.png"},          {1036, "Tong.png"},
        {1037, "SweetPotato.png"},  {1038, "Pickel.png"},        {1039, "RollerWhite.png"},
        {1040, "RollerRed.png"},    {1041, "Hammer.png"},        {1042, "Ladder.png"},
        {1043, "PaintCanEmpty.png"}, {1044, "PaintCanEmpty.png"}, {1045, "PikoHammer.png"},
        {1046, "Branch.png"},       {1047, "FishingLine.png"},   {1048, "FishingRod.png"},
        {1049, "Basket.png"},       {1050, "Tape.png"},          {1051, "Spanner.png"},
        {1097, "Driver.png"},       {1098, "DriverScrew.png"},   {1099, "DriverHandle.png"},
    };
    return table;
}

}  // namespace

ItemManager* ItemManager::getInstance() {
    if (!g_itemManager) {
        g_itemManager = new ItemManager();
        g_itemManager->init();
        g_itemManager->loadItems();
    }
    return g_itemManager;
}

void ItemManager::resetInstance() {
    delete g_itemManager;
    g_itemManager = nullptr;
}

ItemManager::~ItemManager() {
    if (missing) missing->release();
}

void ItemManager::loadItems() {
    CsvData* table = CsvManager::getInstance()->getCsvData(CsvConstants::FileName::ITEM);
    if (!table) return;
    for (const std::string& id : table->getValues(CsvConstants::Keys::ID))
        items.pushBack(Item::createWithId(id));
}

Item* ItemManager::getItem(ItemType type) {
    long index = static_cast<long>(type) - FIRST_ITEM;
    if (index >= 0 && index < static_cast<long>(items.size())) return items.at(index);
    engine::log("ItemManager: item %d is not in %s", type, CsvConstants::FileName::ITEM.c_str());
    if (!missing) {
        missing = Item::createDetached("");
        missing->retain();
    }
    return missing;
}

std::string ItemManager::getItemFileName(ItemType type) {
    if (type >= 1101 && type <= 1109) return "Candy" + Tessel::Common::to_string(type - 1100) + ".jpg";
    auto it = pictures().find(type);
    return it == pictures().end() ? "ERROR" : it->second;
}

ItemListLayer* ItemManager::itemList() {
    GameScene* game = SceneManager::getInstance()->getGameScene();
    return game ? game->getItemListLayer() : nullptr;
}

void ItemManager::addItem(ItemType type) {
    if (ItemListLayer* list = itemList()) {
        list->addItem(type, true);
    } else {
        engine::log("ItemManager: item %d got off the game scene", type);
        getItem(type)->obtainItem();
        CsvManager::getInstance()->saveAll();
    }
    NativeLauncher::vibration();
}

void ItemManager::removeItem(ItemType type) {
    if (ItemListLayer* list = itemList()) {
        list->removeItem(type, true);
        return;
    }
    engine::log("ItemManager: item %d used off the game scene", type);
    getItem(type)->use();
    CsvManager::getInstance()->saveAll();
}

void ItemManager::removeForItemListLayer(ItemType type) {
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
    return list ? list->getItemPosition(type) : engine::Vec2::ZERO;
}

void ItemManager::closeItemViewLayer() {
    if (ItemListLayer* list = itemList()) list->closeItemViewLayer();
}

void ItemManager::resetCurrentItemType() {
    if (ItemListLayer* list = itemList()) list->resetCurrentItem();
}

void ItemManager::hidden(bool visible) {
    if (ItemListLayer* list = itemList()) list->hidden(visible);
}
