#pragma once
// The bonus hunt of the second playthrough: a counter of the bonus items found and a panel of
// eight entries ("BonusListLayer.csb") that slides in from the left at each find, strikes the
// entry through and slides away again. The eighth find saves the game and goes to the clear
// scene. A place's number is the item number of its bonus item; entry n belongs to place 1100 + n.
//
// Timeline of a find, from addGinger: slide in 0 to 1 s, strike at 2 s (0.2 s long), slide out
// 3.5 to 4.5 s, then the counter is updated and the input block of the find ends. At the eighth
// the panel stays, and the clear scene is asked for 0.5 s after the strike's pause (at 4 s).
#include <string>
#include <vector>
#include "Common/BonusPlaces.h"
#include "Screen/BaseLayer.h"

namespace engine {
class ImageView;
class Node;
}  // namespace engine

class BonusListLayer : public BaseLayer {
public:
    /// The places of the pieces (DUSTBIN, TRAP, ...): Common/BonusPlaces.h.
    using LocationType = BonusPlaces::LocationType;
    using enum BonusPlaces::LocationType;
    static constexpr int FIRST_PIECE = ItemId::CANDY_1;
    static constexpr int LAST_PIECE = 1199;
    /// Entries of the list; the hunt ends when this many are found.
    static constexpr int ENTRY_COUNT = 8;
    /// Every node the list looks up in its scene file (checked by the scene lint).
    static const std::vector<std::string> SCENE_NODES;

    static BonusListLayer* create();
    bool init(const engine::Color4B& color) override;
    std::string getTypeName() const override { return "BonusListLayer"; }

    /// Records the find (got, saved) and plays the list animation; ends the hunt at the eighth.
    /// A place outside 1101 to 1108 is logged and ignored, and the find's input block ends.
    void addGinger(LocationType location);
    /// The list animation of the place and what follows it.
    void checkList(LocationType location);
    /// Bonus items found: items 1101 to 1199 of the item table whose record reads as got.
    static int getGingerCount();

    engine::ImageView* getCounter() const { return counter; }
    engine::Node* getList() const { return list; }

private:
    void finish();
    void updateCounter();
    int entryCount = ENTRY_COUNT;
    engine::ImageView* counter = nullptr;
    engine::Node* list = nullptr;
};
