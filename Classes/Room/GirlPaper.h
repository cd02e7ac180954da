#pragma once
// The girl's shopping list, close up. Opening it strikes through every ware that is in the
// basket but not struck yet (completing its condition at once): 2 s later the strokes grow across
// the wares in 0.5 s, and 1.5 s after that the list goes back by itself, once for the opening
// however many wares it struck. Already struck wares show their full stroke at once.
#include <string>
#include <vector>
#include "Room/ShoppingList.h"
#include "Screen/ObjectLayer.h"

class GirlPaper : public ObjectLayer {
public:
    static const std::string LAYER_NAME;

    static GirlPaper* create();
    bool init() override;
    std::string getTypeName() const override { return "GirlPaper"; }
    /// Goes back behind a dip to black: in the dark, three views (past the basket and the girl,
    /// to the laundry line) when the errand is done by then, else one.
    void close();
    using ObjectLayer::close;

    /// The seconds from opening to the strokes starting, and from then to the list going back.
    static constexpr float STRIKE_DELAY = 2.0f;
    static constexpr float STRIKE_SECONDS = 0.5f;
    static constexpr float CLOSE_DELAY = 1.5f;
};
