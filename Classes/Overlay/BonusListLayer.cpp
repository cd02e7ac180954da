#include "Overlay/BonusListLayer.h"

#include "Common/Common.h"
#include "Common/CsvConstants.h"
#include "Common/CsvManager.h"
#include "Manager/GameManager.h"
#include "Manager/Item.h"

BonusListLayer* BonusListLayer::create() {
    BonusListLayer* layer = engine::createAutoreleased<BonusListLayer>(engine::Color4B(0, 0, 0, 0));
    // The list only shows; touches pass through to the scene below it.
    if (layer) layer->setSwallowTouches(false);
    return layer;
}

void BonusListLayer::addGinger(LocationType location) {
    if (Item* item = Item::createWithId(Tessel::Common::to_string(location))) item->obtainItem();
    CsvManager::getInstance()->saveAll();
    GameManager::getInstance()->endIgnoringInteractionEvents();
    GameManager::getInstance()->showButtons();  // the view hid them when the piece was tapped
}

int BonusListLayer::getGingerCount() {
    CsvData* table = CsvManager::getInstance()->getCsvData(CsvConstants::FileName::ITEM);
    if (!table) return 0;
    int count = 0;
    for (const std::string& id : table->getValues(CsvConstants::Keys::ID)) {
        Item* item = Item::createWithId(id);
        int n = item->getItemId();
        if (n >= FIRST_PIECE && n <= LAST_PIECE && item->isGet()) ++count;
    }
    return count;
}
