// A maze board from a damaged or hostile scene file: nodes far off the field, or at no number at
// all, make the board unplayable with a line naming them, and reading it stays well defined.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include "Driver.h"
#include "MiniGame/StreetTileBoard.h"
#include "engine/ImageView.h"

namespace {

bool mentions(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

TEST(HostileBoard, TilesFarOffOrAtNoPositionMakeTheMazeUnplayable) {
    engine::testing::Driver driver;
    engine::Node* root = engine::Node::create();
    for (const char* name : {"girl", "enemy1", "goal", "hint"}) {
        engine::ImageView* node = engine::ImageView::create();
        node->setName(name);
        node->setPosition(50, 50);
        root->addChild(node);
    }
    const float far = 1e30f, none = std::numeric_limits<float>::quiet_NaN();
    for (int k = 1; k <= 25; ++k) {
        engine::ImageView* tile = engine::ImageView::create();
        tile->setName(std::to_string(k));
        const int row = (k - 1) / 5, column = (k - 1) % 5;
        tile->setPosition(50 + 100 * column, 50 + 100 * row);
        if (k == 1) tile->setPosition(far, 50);
        if (k == 2) tile->setPosition(150, far);
        if (k == 3) tile->setPosition(none, 50);
        root->addChild(tile);
    }
    StreetTileBoard board = StreetTileBoard::read(root, 1);
    EXPECT_FALSE(board.isPlayable());
    for (const char* tile : {"tile 1 ", "tile 2 ", "tile 3 "})
        EXPECT_TRUE(mentions(board.problems, tile)) << tile;
    EXPECT_FALSE(mentions(board.problems, "tile 4 "));
    // Far off the field, or at no number, a position falls on the nearest edge cell.
    EXPECT_EQ(StreetTileBoard::cellIndex(far, 1, 5), 4);
    EXPECT_EQ(StreetTileBoard::cellIndex(-far, 1, 5), 0);
    EXPECT_EQ(StreetTileBoard::cellIndex(none, 1, 6), 0);
    EXPECT_EQ(StreetTileBoard::cellIndex(250, 1, 5), 2);
}

}  // namespace
