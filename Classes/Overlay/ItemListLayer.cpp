#include "Overlay/ItemListLayer.h"

#include "Common/Constants.h"
#include "Common/CsvConstants.h"
#include "Common/CsvManager.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Overlay/ItemViewLayer.h"
#include "Screen/GameScene.h"
#include "engine/Button.h"
#include "engine/ImageView.h"

namespace {
const engine::Color3B kGrey(128, 128, 128);

std::string slotPicture(ItemManager::ItemType type) {
    std::string file = ItemManager::getItemFileName(type);
    if (file.size() < 4) return file;
    return file.substr(0, file.size() - 4) + " 2" + file.substr(file.size() - 4);
}
}  // namespace

ItemListLayer* ItemListLayer::create() {
    return engine::createAutoreleased<ItemListLayer>(engine::Color4B(0, 0, 0, 0));
}

bool ItemListLayer::init(const engine::Color4B& color) {
    if (!BaseLayer::init(color)) return false;
    setContentSize(engine::Size(640, 100));
    setSwallowTouches(false);
    for (int i = 0; i < SLOT_COUNT; ++i) {
        engine::Button* slot = engine::Button::create();
        slot->setName(Constants::ItemListLayer::ITEM(i));
        slot->setContentSize(engine::Size(50, 50));
        slot->setPosition(30 + 53.0f * i, -120);  // the header's content hangs below its top edge
        slot->setTag(0);
        slot->setVisible(false);
        engine::ImageView* picture = engine::ImageView::create();
        picture->setName(Constants::ItemListLayer::IMAGE);
        slot->addChild(picture);
        addChild(slot);
        slots.push_back(slot);
        slotPictures.push_back(picture);
        BaseLayer::setWidgetEvent(slot, [this, i] { select(i); });
    }
    menuButton = engine::Button::create();
    menuButton->setName(Constants::ItemListLayer::MENU);
    menuButton->setContentSize(engine::Size(50, 50));
    menuButton->setPosition(590, -200);
    addChild(menuButton);
    refill();
    return true;
}

void ItemListLayer::select(int slot) {
    ItemManager::ItemType type = slots[slot]->getTag();
    if (type == 0) return;
    ItemManager::ItemType previous = currentItem;
    resetCurrentItem();
    if (previous == type) return;  // a second tap deselects
    currentItem = type;
    slots[slot]->setColor(engine::Color3B::WHITE);
    slotPictures[slot]->setOpacity(255);
}

void ItemListLayer::addItem(ItemManager::ItemType type, bool open) {
    ItemManager::getInstance()->getItem(type)->obtainItem();
    CsvManager::getInstance()->saveAll();
    for (engine::Button* slot : slots)
        if (slot->getTag() == type) return;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i]->getTag() != 0) continue;
        fillSlot(i, type);
        break;
    }
    if (open && !GameManager::getInstance()->isItemViewLayer()) {
        showItemViewLayer(type);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::ITEM_GET, 1.0f);
    }
}

void ItemListLayer::removeItem(ItemManager::ItemType type, bool use) {
    bool held = false;
    for (engine::Button* slot : slots) held = held || slot->getTag() == type;
    if (use && held) {
        ItemManager::getInstance()->getItem(type)->use();
        CsvManager::getInstance()->saveAll();
    }
    refill();
    if (currentItem == type) currentItem = 0;
    // An item taken off the bar without being used stays off until the bar is rebuilt.
    if (!use) {
        for (size_t i = 0; i < slots.size(); ++i)
            if (slots[i]->getTag() == type) emptySlot(i);
    }
}

void ItemListLayer::fillSlot(size_t slot, ItemManager::ItemType type) {
    slots[slot]->setTag(type);
    slots[slot]->setVisible(true);
    slots[slot]->setColor(kGrey);
    slotPictures[slot]->loadTexture(slotPicture(type));
    slotPictures[slot]->setOpacity(64);
}

void ItemListLayer::emptySlot(size_t slot) {
    slots[slot]->setTag(0);
    slots[slot]->setVisible(false);
}

void ItemListLayer::refill() {
    for (size_t i = 0; i < slots.size(); ++i) emptySlot(i);
    CsvData* table = CsvManager::getInstance()->getCsvData(CsvConstants::FileName::ITEM);
    if (!table) return;
    size_t next = 0;
    for (const std::string& id : table->getValues(CsvConstants::Keys::ID)) {
        Item* item = Item::createWithId(id);
        int type = item->getItemId();
        if (!item->isGet() || item->isUse() || type > LAST_BAR_ITEM) continue;
        if (next >= slots.size()) break;
        fillSlot(next++, type);
    }
}

void ItemListLayer::setVisible(ItemManager::ItemType type, bool visible) {
    for (engine::Button* slot : slots)
        if (slot->getTag() == type && type != 0) slot->setVisible(visible);
    if (type == currentItem) resetCurrentItem();
}

int ItemListLayer::getCurrentItemCount() const {
    int n = 0;
    for (engine::Button* slot : slots)
        if (slot->getTag() != 0) ++n;
    return n;
}

void ItemListLayer::showItemViewLayer(ItemManager::ItemType type) {
    GameScene* game = SceneManager::getInstance()->getGameScene();
    if (!game) return;
    if (ItemViewLayer* view = ItemViewLayer::createWithItemType(type)) game->addChild(view, 150);
}

void ItemListLayer::loadTexture() {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i]->getTag() != 0) slotPictures[i]->loadTexture(slotPicture(slots[i]->getTag()));
}

engine::Vec2 ItemListLayer::getItemPosition(ItemManager::ItemType type) const {
    for (engine::Button* slot : slots)
        if (slot->getTag() == type && type != 0) return slot->getPosition();
    return getPosition();
}

void ItemListLayer::closeItemViewLayer() {
    GameScene* game = SceneManager::getInstance()->getGameScene();
    if (!game) return;
    if (engine::Node* view = game->getChildByName("ItemViewLayer")) view->removeFromParent();
}

void ItemListLayer::resetCurrentItem() {
    for (size_t i = 0; i < slots.size(); ++i) {
        slotPictures[i]->setOpacity(64);
        slots[i]->setColor(kGrey);
    }
    currentItem = 0;
}

void ItemListLayer::hidden(bool visible) {
    for (engine::Button* slot : slots)
        if (slot->getTag() != 0) slot->setVisible(visible);
}
