#pragma once
// The list of bonus pieces found (the gingerbread men). A place's number is the item number of
// its piece.
#include "Screen/BaseLayer.h"

class BonusListLayer : public BaseLayer {
public:
    enum LocationType {
        DUSTBIN = 1101,
        PICNIC_MAT = 1102,
        TRAP = 1105,
        TENT = 1108,
    };
    static constexpr int FIRST_PIECE = 1101;
    static constexpr int LAST_PIECE = 1199;

    static BonusListLayer* create();
    std::string getTypeName() const override { return "BonusListLayer"; }

    /// Marks the piece got, saves, shows it in the list and ends the input block that the view
    /// began before calling.
    void addGinger(LocationType location);
    /// Pieces got: items 1101 to 1199 of "Item.csv" whose record reads as got.
    static int getGingerCount();
};
