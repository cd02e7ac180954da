#pragma once
// The places of the bonus pieces of the second run. A place's number is the item number of the
// piece found there, so its record says whether the piece was found. The view base shows and
// reports a piece by its place (ObjectLayer::setBonusGameItem) and the bonus list strikes the
// finds off (BonusListLayer, which names this type BonusListLayer::LocationType).
#include "Common/ContentIds.h"

namespace BonusPlaces {

enum LocationType {
    DUSTBIN = ItemId::CANDY_1,          // TrashView
    PICNIC_MAT = ItemId::CANDY_2,       // PicnicView
    MOLE_CONE = ItemId::CANDY_3,        // MoleCone
    WELL = ItemId::CANDY_4,             // Well, found with the fishing rod
    TRAP = ItemId::CANDY_5,             // Trap
    POT_DONUTS_TREE = ItemId::CANDY_6,  // PotDonutsTree
    BED_GRANDMOTHER = ItemId::CANDY_7,  // BedGrandmother
    TENT = ItemId::CANDY_8,             // Tent
};

}  // namespace BonusPlaces
