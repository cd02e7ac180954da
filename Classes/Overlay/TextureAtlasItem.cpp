/*
 * Picks the scene file of an item model by looking its type up in one table. createWithItemType
 * leads to initWithItemType, which passes the file from getNodeName to initModel. getNodeNames
 * reads the same table for the file checks, so a new item's file is entered in one place.
 */
#include "Overlay/TextureAtlasItem.h"

#include <map>
#include <set>
#include "Screen/SceneLoader.h"
#include "engine/Log.h"

namespace {
const std::map<int, std::string>& files() {
    // A function-local static is built on first use, so the table is ready even when asked for
    // while other globals are being initialised.
    static const std::map<int, std::string> table = {
        {ItemId::SCOOP, "Scoop.csb"},              {ItemId::SPRAY, "Spray.csb"},
        {ItemId::FISH, "Fish.csb"},                {ItemId::SPANNER, "Spanner.csb"},
        {ItemId::BREAD, "Bread.csb"},              {ItemId::WINE, "Wine.csb"},
        {ItemId::WHISTLE, "Whistle.csb"},          {ItemId::AX, "Ax.csb"},
        {ItemId::CARROT, "Carrot.csb"},            {ItemId::CUTTER, "Cutter.csb"},
        {ItemId::BRANCH, "Branch.csb"},            {ItemId::GLUE, "Bond.csb"},
        {ItemId::TONGS, "Tong.csb"},               {ItemId::SWEET_POTATO, "SweetPotato.csb"},
        {ItemId::PICKAXE, "Pickel.csb"},           {ItemId::HAMMER, "Hammer.csb"},
        {ItemId::TOY_HAMMER, "PikoHammer.csb"},    {ItemId::TAPE, "Tape.csb"},
        {ItemId::SECOND_SPANNER, "Spanner.csb"},
    };
    return table;
}
}  // namespace

std::string TextureAtlasItem::getNodeName(ItemManager::ItemType type) {
    auto it = files().find(type);
    if (it != files().end()) return it->second;
    engine::log("TextureAtlasItem: no scene file for item %d", type);
    return "";
}

std::vector<std::string> TextureAtlasItem::getNodeNames() {
    // The set drops repeated files and sorts the names: the two spanners share Spanner.csb, so 19
    // entries give 18 names.
    std::set<std::string> names;
    for (const auto& entry : files()) names.insert(entry.second);
    return std::vector<std::string>(names.begin(), names.end());
}

namespace {
// The plain item models look nothing up; their files must be there all the same.
const SceneLoader::Registration contracts([] {
    std::vector<SceneLoader::Contract> list;
    for (const std::string& file : TextureAtlasItem::getNodeNames()) list.push_back({file, {}});
    return list;
});
}  // namespace

TextureAtlasItem* TextureAtlasItem::createWithItemType(ItemManager::ItemType type) {
    return createModel<TextureAtlasItem>(type);
}

bool TextureAtlasItem::initWithItemType(ItemManager::ItemType type) {
    return initModel(type, getNodeName(type), PICTURE);
}
