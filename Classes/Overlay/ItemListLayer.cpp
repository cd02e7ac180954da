/*
 * Keeps the bar's twelve slots in step with the item records and turns touches on them into
 * selecting, zooming or dropping. init fills parallel vectors of buttons, pictures and home
 * places, all addressed by one slot index, then loads the records before setItems puts the held
 * items back. From there addItem and removeItem rewrite the slot tags, and the tag alone says what
 * a slot holds. A touch runs through onSlotTouch to release, which ends in drop, a flight home or
 * showButton.
 */
#include "Overlay/ItemListLayer.h"

#include "Common/Constants.h"
#include "Common/CsvConstants.h"
#include "Common/CsvManager.h"
#include "Manager/GameManager.h"
#include "Manager/Item.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Overlay/ItemViewLayer.h"
#include "Overlay/MenuLayer.h"
#include "Screen/GameScene.h"
#include "Screen/SceneLoader.h"
#include "Shell/NativeLauncher.h"
#include "Tutorial/TutorialSentence.h"
#include "engine/Action.h"
#include "engine/Button.h"
#include "engine/ImageView.h"
#include "engine/Log.h"

namespace {
const engine::Color3B kNotSelected(128, 128, 128);
constexpr uint8_t kPictureNotSelected = 64;
constexpr uint8_t kPictureSelected = 255;
constexpr float kDragStart = 20;     // points down or sideways before a touch becomes a drag
constexpr float kFloatAbove = 200;   // the dragged icon floats this far above the finger
constexpr float kDragScale = 2.0f;
constexpr int kDragOrder = 111;
constexpr int kTutorialCombineStep = 4;  // the screwdriver is put together; the zoom stays
const std::string kEmptyPicture = "clear.png";

/// The bar's picture of an item: its file with " 2" before the last four characters.
std::string slotPicture(ItemManager::ItemType type) {
    std::string file = ItemManager::getItemFileName(type);
    // "Driver.jpg" has ten characters, so it is cut after six and becomes "Driver 2.jpg". A name
    // shorter than four is returned as it is, because the unsigned size() - 4 would wrap to a huge
    // position.
    if (file.size() < 4) return file;
    return file.substr(0, file.size() - 4) + " 2" + file.substr(file.size() - 4);
}

GameScene* gameScene() { return SceneManager::getInstance()->getGameScene(); }
}  // namespace

const std::string ItemListLayer::TABLET_NAME = "ItemListLayer_Tablet.csb";

// One path for the list, one for the menu and two for each slot make 26. It is defined ahead of
// the registrations that use it, since statics in one source file are initialised from top to
// bottom.
const std::vector<std::string> ItemListLayer::SCENE_NODES = [] {
    const std::string list = Constants::ItemListLayer::ITEMLIST + "/";
    std::vector<std::string> paths = {Constants::ItemListLayer::ITEMLIST, list + Constants::ItemListLayer::MENU};
    for (int n = 1; n <= SLOT_COUNT; ++n) {
        paths.push_back(list + Constants::ItemListLayer::ITEM(n));
        paths.push_back(list + Constants::ItemListLayer::ITEM(n) + "/" + Constants::ItemListLayer::IMAGE);
    }
    return paths;
}();

namespace {
const SceneLoader::Registration contract(Constants::ItemListLayer::NAME, ItemListLayer::SCENE_NODES);
// The tablet's bar looks up the same nodes.
const SceneLoader::Registration tabletContract(ItemListLayer::TABLET_NAME, ItemListLayer::SCENE_NODES);
}  // namespace

ItemListLayer* ItemListLayer::create() {
    return engine::createAutoreleased<ItemListLayer>(engine::Color4B(0, 0, 100, 0));
}

bool ItemListLayer::init(const engine::Color4B& color) {
    if (!BaseLayer::init(color)) return false;
    setOpacity(100);
    const std::string& file = NativeLauncher::isTablet() ? TABLET_NAME : Constants::ItemListLayer::NAME;
    engine::Node* root = SceneLoader::loadOrEmpty(file);
    itemList = sceneNodeOr<engine::Node>(root, Constants::ItemListLayer::ITEMLIST, file, root);
    setContentSize(engine::Size(0, 0));
    addChild(root);

    for (int n = 1; n <= slotCount; ++n) {
        auto* slot = sceneNodeOr<engine::Button>(itemList, Constants::ItemListLayer::ITEM(n), file, itemList);
        auto* image = sceneNodeOr<engine::ImageView>(slot, Constants::ItemListLayer::IMAGE, file, slot);
        // The tag is read as the item held, so a number left in the scene file would make the slot
        // look taken: addItem would pass it over and getCurrentItemCount would count it.
        if (slot->getTag() != 0) {
            engine::log("ItemListLayer: %s gives slot %d the item %d; slots start empty", file.c_str(), n,
                        slot->getTag());
            slot->setTag(0);
        }
        image->setOpacity(kPictureNotSelected);
        slotButtons.push_back(slot);
        slotImages.push_back(image);
        slot->setColor(kNotSelected);
        homePositions.push_back(slot->getPosition());
        homeScales.push_back(engine::Vec2(slot->getScaleX(), slot->getScaleY()));
    }

    menuButton = sceneNodeOr<engine::Button>(itemList, Constants::ItemListLayer::MENU, file, itemList);
    setWidgetEvent(menuButton, [] {
        engine::Node* screen = SceneManager::getInstance()->currentScene;
        if (!screen) return;
        if (MenuLayer* menu = MenuLayer::create()) screen->addChild(menu);
    });

    // The order counts: setItems walks the records made by setupItemObjects and writes into the
    // slot vectors filled above.
    setupItemObjects();
    setItems();
    return true;
}

void ItemListLayer::setupItemObjects() {
    items.clear();
    CsvData* table = CsvManager::getInstance()->getCsvData(CsvConstants::FileName::ITEM);
    if (!table) {
        engine::log("ItemListLayer: no %s; the bar stays empty", CsvConstants::FileName::ITEM.c_str());
        return;
    }
    for (const std::string& id : table->getValues(CsvConstants::Keys::ID))
        if (Item* item = Item::createWithId(id)) items.pushBack(item);
}

Item* ItemListLayer::record(ItemManager::ItemType type) const {
    // A record is found by its row, not by a search, so the table must list consecutive ids from
    // FIRST_ITEM on: item FIRST_ITEM + 3 is read from index 3. The signed subtraction turns a
    // smaller number negative, so it is refused instead of wrapping.
    long index = static_cast<long>(type) - ItemManager::FIRST_ITEM;
    if (index >= 0 && index < static_cast<long>(items.size())) return items.at(static_cast<size_t>(index));
    engine::log("ItemListLayer: item %d is not in %s; ignored", type, CsvConstants::FileName::ITEM.c_str());
    return nullptr;
}

void ItemListLayer::setItems() {
    // By index: an added item may open a zoom view whose model changes the bar again.
    for (size_t i = 0; i < items.size(); ++i) {
        Item* item = items.at(i);
        int id = item->getItemId();
        if (!item->isGet() || item->isUse() || id > LAST_REFILL_ITEM) continue;
        engine::log("%d", id);
        addItem(id, false);
    }
}

void ItemListLayer::addItem(ItemManager::ItemType type, bool show) {
    Item* item = record(type);
    if (!item) return;
    item->obtainItem();
    CsvManager::getInstance()->saveAll();
    // Filled slots stand without gaps from the first one on, because removeItem empties the whole
    // bar before refilling it. This lets one pass do both jobs: a matching tag is met before the
    // first empty slot. With a gap, an item further along would be shown twice.
    for (size_t i = 0; i < slotButtons.size(); ++i) {
        engine::Button* slot = slotButtons[i];
        if (slot->getTag() == type) return;
        if (slot->getTag() != 0) continue;
        slot->setTag(type);
        slot->setVisible(true);
        slot->setColor(kNotSelected);
        slotImages[i]->setOpacity(kPictureNotSelected);
        slotImages[i]->loadTexture(slotPicture(type));
        if (show && !GameManager::getInstance()->isItemViewLayer()) {
            showItemViewLayer(type);
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::ITEM_GET, 1.0f);
        }
        // Bound when the slot is filled, not in init. An emptied slot keeps its handler, which is
        // why onSlotTouch has to deal with tag 0.
        setupItemBtn(static_cast<int>(i));
        return;
    }
}

void ItemListLayer::removeItem(ItemManager::ItemType type, bool use) {
    for (size_t i = 0; i < slotButtons.size(); ++i) {
        // The item is marked used before the refill below, which skips used items, so it stays
        // away. With use false nothing is marked, and a got item up to LAST_REFILL_ITEM returns in
        // the same call.
        if (use && type != 0 && slotButtons[i]->getTag() == type) {
            if (Item* item = record(type)) item->use();
            CsvManager::getInstance()->saveAll();
        }
        slotButtons[i]->setVisible(false);
        slotButtons[i]->setTag(0);
        slotImages[i]->loadTexture(kEmptyPicture);
        drawNotSelected(i);
    }
    if (currentItemType == type) currentItemType = 0;
    // Refilling closes the gap: with slots 1, 2 and 3 filled and the second item used, the other
    // two end in slots 1 and 2. A slot index kept from before a removal may therefore mean another
    // item, or none.
    setItems();
}

void ItemListLayer::drawNotSelected(size_t index) {
    slotImages[index]->setOpacity(kPictureNotSelected);
    slotButtons[index]->setColor(kNotSelected);
}

void ItemListLayer::resetCurrentItem() {
    for (size_t i = 0; i < slotButtons.size(); ++i) drawNotSelected(i);
    currentItemType = 0;
}

int ItemListLayer::getCurrentItemCount() const {
    int n = 0;
    for (engine::Button* slot : slotButtons)
        if (slot->getTag() != 0) ++n;
    return n;
}

engine::Vec2 ItemListLayer::getItemPosition(ItemManager::ItemType type) const {
    // Empty slots carry tag 0, so a search for item 0 would match the first empty one; the test
    // sends it to the menu button instead.
    if (type != 0)
        for (engine::Button* slot : slotButtons)
            if (slot->getTag() == type) return slot->getPosition();
    return menuButton->getPosition();
}

void ItemListLayer::hidden(bool visible) {
    for (engine::Button* slot : slotButtons)
        if (slot->getTag() > 999) slot->setVisible(visible);
}

void ItemListLayer::setVisible(ItemManager::ItemType type, bool visible) {
    // Item 0 would match every empty slot, and would equal currentItemType whenever nothing is
    // selected.
    if (type == 0) return;
    for (engine::Button* slot : slotButtons)
        if (slot->getTag() == type) slot->setVisible(visible);
    if (type == currentItemType) resetCurrentItem();
}

void ItemListLayer::loadTexture() {
    for (size_t i = 0; i < slotButtons.size(); ++i)
        if (slotButtons[i]->getTag() != 0) slotImages[i]->loadTexture(slotPicture(slotButtons[i]->getTag()));
}

engine::Button* ItemListLayer::getSlot(int index) const {
    if (index < 0 || index >= static_cast<int>(slotButtons.size())) return nullptr;
    return slotButtons[static_cast<size_t>(index)];
}

ItemViewLayer* ItemListLayer::getItemViewLayer() const {
    if (!GameManager::getInstance()->isItemViewLayer()) return nullptr;
    // Only the view this bar opened last counts; a view that has gone is never looked at.
    ItemViewLayer* open = ItemViewLayer::getOpenView();
    return open && open == itemViewLayer ? open : nullptr;
}

void ItemListLayer::showItemViewLayer(ItemManager::ItemType type) {
    GameScene* game = gameScene();
    if (!game || !game->itemViewNode) {
        engine::log("ItemListLayer: no game scene to zoom item %d in", type);
        return;
    }
    ItemViewLayer* view = ItemViewLayer::createWithItemType(type);
    if (!view) return;
    itemViewLayer = view;
    game->itemViewNode->addChild(view);
}

void ItemListLayer::closeItemViewLayer() {
    if (ItemViewLayer* view = getItemViewLayer()) view->close();
}

// The index must be that of an existing slot, as it is used unchecked after the loop. showButton
// later recognises the selected slot by the picture opacity set here.
void ItemListLayer::select(int index, float volume) {
    for (size_t j = 0; j < slotButtons.size(); ++j) {
        if (static_cast<int>(j) != index) {
            drawNotSelected(j);
            continue;
        }
        slotImages[j]->setOpacity(kPictureSelected);
        slotButtons[j]->setColor(engine::Color3B::WHITE);
    }
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, volume);
    currentItemType = slotButtons[static_cast<size_t>(index)]->getTag();
}

void ItemListLayer::showButton(int index) {
    engine::Button* slot = getSlot(index);
    if (!slot || slot->getTag() == 0) return;
    // A tap on an unselected slot only selects it. A selected one is zoomed if no view is open; if
    // the open view already shows that item, nothing happens; otherwise the view is closed and the
    // new item follows. So changing the zoomed item takes two taps.
    if (slotImages[static_cast<size_t>(index)]->getOpacity() != kPictureSelected) {
        select(index, 0.5f);
        return;
    }
    ItemViewLayer* open = getItemViewLayer();
    if (!open) {
        currentItemType = slot->getTag();
        showItemViewLayer(currentItemType);
        return;
    }
    if (open->getItemType() == currentItemType || TutorialSentence::count == kTutorialCombineStep) return;
    GameManager::getInstance()->createTouchBlockLayer(0.5f);
    open->close();
    // The wait equals the 0.2 s that ItemViewLayer::close needs to fly its panel away, and the 0.5
    // s touch block outlasts it. The old view may still be there when the call comes, so a closing
    // view does not stop the new one.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.2f), engine::CallFunc::create([this, index] {
             // Another zoom may have opened meanwhile, or the slot may have been emptied.
             ItemViewLayer* now = getItemViewLayer();
             if (now && !now->isClosing()) return;
             ItemManager::ItemType type = slotButtons[static_cast<size_t>(index)]->getTag();
             if (type == 0) return;
             currentItemType = type;
             showItemViewLayer(type);
         })}));
}

void ItemListLayer::setupItemBtn(int index) {
    engine::Button* slot = getSlot(index);
    if (!slot) return;
    slot->addTouchEventListener([this, index](engine::Ref*, engine::Widget::TouchEventType phase) {
        onSlotTouch(index, phase);
    });
}

void ItemListLayer::onSlotTouch(int index, engine::Widget::TouchEventType phase) {
    using Phase = engine::Widget::TouchEventType;
    engine::Button* slot = slotButtons[static_cast<size_t>(index)];
    const engine::Vec2& p = GameManager::getInstance()->getLastTouchPoint();
    if (slot->getTag() == 0) {
        // The slot was emptied under the finger: the touch ends here, so the flags never stick.
        if ((phase == Phase::ENDED || phase == Phase::CANCELED) && touchInProgress) {
            if (dragging) goHome(index);
            dragging = false;
            touchCurrent = engine::Vec2::ZERO;
            touchInProgress = false;
        }
        return;
    }
    switch (phase) {
    case Phase::BEGAN:
        touchStart = touchCurrent = p;
        touchInProgress = true;
        return;
    case Phase::MOVED: {
        touchCurrent = p;
        // y grows upwards, so dy is positive for a finger moving down: from 500 to 479 gives 21
        // and starts a drag, while 480 gives 20 and does not. Once begun, a drag follows the
        // finger in any direction.
        float dy = touchStart.y - touchCurrent.y;
        float dx = touchStart.x - touchCurrent.x;
        if ((dy > kDragStart || dx > kDragStart || dx < -kDragStart) && !dragging) {
            dragging = true;
            if (slot->getColor() != engine::Color3B::WHITE) select(index, 1.0f);
        }
        if (dragging) {
            GameScene* game = gameScene();
            engine::Node* header = game ? game->getHeader() : getParent();
            float h = header ? header->getPositionY() : 0;
            // The header's height is taken off because the slot is placed inside the header. With
            // the header at y 1100 and the finger at 700, the slot gets 700 - 1100 + 200 = -200;
            // if the list sits at the header's origin, that is 900 on the screen, 200 above the
            // finger.
            slot->setPosition(touchCurrent.x, touchCurrent.y - h + kFloatAbove);
            slot->setScale(kDragScale);
            slot->setLocalZOrder(kDragOrder);
        }
        return;
    }
    case Phase::ENDED:
    case Phase::CANCELED:
        // Runs while touchInProgress is still set, because ObjectLayer::isFingerOnTarget reads
        // that flag; clearing it earlier could change whether the top view accepts the item.
        release(index);
        touchCurrent = engine::Vec2::ZERO;
        touchInProgress = false;
        return;
    }
}

// Picks one of three endings, in this order: a fit wins even without a drag, a dragged icon that
// fits nowhere flies home, and what is left counts as a tap. While a zoom view is open it alone is
// asked, so the view beneath it cannot take the item.
void ItemListLayer::release(int index) {
    engine::Button* slot = slotButtons[static_cast<size_t>(index)];
    ItemViewLayer* open = getItemViewLayer();
    bool fits = false;
    if (dropping) {
        // One drop at a time: the icon of the first is still on its way.
        fits = false;
    } else if (open) {
        fits = open->canMix();
    } else if (GameScene* game = gameScene()) {
        ObjectLayer* top = game->getCurrentObjectLayer();
        fits = top && top->canMix();
    }
    if (fits) {
        drop(index, open != nullptr);
        return;
    }
    if (dragging) {
        // Input is held for the same 0.2 s as the flight, so the icon cannot be grabbed halfway.
        GameManager::getInstance()->beginIgnoringInteractionEvents(0.2f);
        const engine::Vec2& scale = homeScales[static_cast<size_t>(index)];
        slot->runAction(engine::EaseInOut::create(engine::ScaleTo::create(0.2f, scale.x, scale.y), 2));
        slot->runAction(engine::EaseInOut::create(
            engine::MoveTo::create(0.2f, homePositions[static_cast<size_t>(index)]), 2));
        slot->setLocalZOrder(1);
        touchCurrent = engine::Vec2::ZERO;
        dragging = false;
        return;
    }
    showButton(index);
}

void ItemListLayer::goHome(int index) {
    engine::Button* slot = slotButtons[static_cast<size_t>(index)];
    const engine::Vec2& scale = homeScales[static_cast<size_t>(index)];
    slot->setPosition(homePositions[static_cast<size_t>(index)]);
    slot->setScale(scale.x, scale.y);
    slot->setLocalZOrder(1);
}

void ItemListLayer::drop(int index, bool onItemView) {
    // The 0.5 s flight and the 0.2 s pause below add up to these 0.7 s, so the three numbers have
    // to change together.
    GameManager::getInstance()->beginIgnoringInteractionEvents(0.7f);
    touchCurrent = engine::Vec2::ZERO;
    dragging = false;
    dropping = true;
    // Held (not merely pointed at) until the mix, which then runs only if the view is still open.
    engine::Vector<BaseLayer*> target;
    if (onItemView)
        target.pushBack(getItemViewLayer());
    else if (GameScene* game = gameScene())
        target.pushBack(game->getCurrentObjectLayer());
    engine::Button* slot = slotButtons[static_cast<size_t>(index)];
    slot->runAction(engine::EaseInOut::create(engine::MoveBy::create(0.5f, dropOffset), 2));
    slot->runAction(engine::Sequence::create(
        {engine::EaseInOut::create(engine::ScaleTo::create(0.5f, 0), 2), engine::DelayTime::create(0.2f),
         engine::CallFunc::create([this, index, target] {
             // Cleared whatever the outcome below; left set, it would make release refuse each
             // later drop.
             dropping = false;
             BaseLayer* held = target.front();
             if (auto* zoom = dynamic_cast<ItemViewLayer*>(held)) {
                 if (zoom == getItemViewLayer() && !zoom->isClosing())
                     zoom->mix();
                 else
                     engine::log("ItemListLayer: the zoom view closed before the drop's mix; nothing mixed");
             } else if (auto* view = dynamic_cast<ObjectLayer*>(held)) {
                 GameScene* game = gameScene();
                 if (game && game->getCurrentObjectLayer() == view && !view->isClosing())
                     view->mix();
                 else
                     engine::log("ItemListLayer: the view of the drop left before its mix; nothing mixed");
             }
                  // Runs whether or not anything was mixed. The button is now at scale 0 and away
                  // from its place, and the mix may have put another item into this same slot,
                  // which would otherwise stay invisible.
                  goHome(index);
         })}));
}
