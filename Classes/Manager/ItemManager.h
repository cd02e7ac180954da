#pragma once
// The player's items: one Item record per row of "Item.csv", the picture of every item, and the
// inventory operations, which the inventory bar of the game scene carries out.
//
// Off the game scene the bar is not there: adding or removing an item still marks and saves its
// record (the bar is rebuilt from the table when the game scene is made); the other operations
// do nothing and answer 0 or the origin.
#include <string>
#include "Common/ContentIds.h"
#include "Manager/Item.h"
#include "engine/Node.h"
#include "engine/Vector.h"

class ItemListLayer;

class ItemManager : public engine::Node {
public:
    /// Item numbers: ids of "Item.csv", row k being item 1001 + k; 0 means no item. Named in
    /// Common/ContentIds.h (ItemId::RED_ROLLER).
    using ItemType = int;
    static constexpr int FIRST_ITEM = ContentIds::FIRST_ITEM;

    static ItemManager* getInstance();
    static void resetInstance();

    /// The record of the item; an item outside the table is logged and answered by a record that
    /// reads as not got and not used and ignores changes.
    Item* getItem(ItemType type);
    /// The inventory picture; "ERROR" for a number without one.
    static std::string getItemFileName(ItemType type);

    void addItem(ItemType type);
    void removeItem(ItemType type);
    /// Takes the item off the bar without marking it used.
    void removeForItemListLayer(ItemType type);
    void setVisible(ItemType type, bool visible);
    using engine::Node::setVisible;
    void output();
    ItemType getCurrentItemType();
    int getCurrentItemCount();
    void showItemViewLayer(ItemType type);
    void loadTexture();
    engine::Vec2 getItemPosition(ItemType type);
    void closeItemViewLayer();
    void resetCurrentItemType();
    void hidden(bool visible);

private:
    ItemManager() = default;
    ~ItemManager() override;
    void loadItems();
    static ItemListLayer* itemList();
    engine::Vector<Item*> items;
    Item* missing = nullptr;  // retained
};
