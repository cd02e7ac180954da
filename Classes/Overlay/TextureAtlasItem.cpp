#include "Overlay/TextureAtlasItem.h"

#include <map>
#include <set>
#include "Screen/SceneLoader.h"
#include "engine/Log.h"

namespace {
const std::map<int, std::string>& files() {
    static const std::map<int, std::string> table = {
        {1006, "Scoop.csb"},  {1020, "Spray.csb"},       {1024, "Fish.csb"},       {1025, "Spanner.csb"},
        {1026, "Bread.csb"},  {1028, "Wine.csb"},        {1030, "Whistle.csb"},    {1031, "Ax.csb"},
        {1032, "Carrot.csb"}, {1033, "Cutter.csb"},      {1034, "Branch.csb"},     {1035, "Bond.csb"},
        {1036, "Tong.csb"},   {1037, "SweetPotato.csb"}, {1038, "Pickel.csb"},     {1041, "Hammer.csb"},
        {1045, "PikoHammer.csb"}, {1050, "Tape.csb"},    {1051, "Spanner.csb"},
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
