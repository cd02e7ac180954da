// The mini-games' boards are scene files read by node names and tags: any scene buffer must give
// a board or the list of what makes it unplayable, never a crash; a board said to be playable
// holds together (lights numbered from 1 with one goal, roads between two different lights; a
// full square of tiles with their openings). Seed the fuzzer with the built boards:
//   build/fuzz/tests/fuzz/fuzz_minigame_board CORPUS build/default/Resources/scenes/*GameLayer?.csb
// Input: a first byte that picks the game and level, the rest the scene buffer.
#include <cstdint>
#include <string>
#include "MiniGame/StreetTileBoard.h"
#include "MiniGame/TrafficLightBoard.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/SceneFile.h"
#include "engine/TextureCache.h"

namespace {

bool holdsTogether(const TrafficLightBoard& board) {
    int goals = 0;
    for (size_t i = 0; i < board.lights.size(); ++i) {
        if (board.lights[i].number != int(i) + 1) return false;
        goals += board.lights[i].goal;
    }
    if (goals != 1 || board.goal() == 0) return false;
    for (const TrafficLightBoard::Road& road : board.roads) {
        if (road.a == road.b || road.a < 1 || road.b < 1) return false;
        if (road.a > int(board.lights.size()) || road.b > int(board.lights.size())) return false;
    }
    return true;
}

bool holdsTogether(const StreetTileBoard& board) {
    if (board.tiles.size() != size_t(board.size * board.size)) return false;
    for (size_t i = 0; i < board.tiles.size(); ++i) {
        const StreetTileBoard::Tile& tile = board.tiles[i];
        if (tile.number != int(i) + 1) return false;
        for (int side : StreetTileBoard::getRoute(tile.kind, tile.rotation))
            if (side < 0 || side > 3) return false;
    }
    return board.girl.direction >= 0 && board.girl.direction <= 3;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 65536) return 0;
    engine::LogCapture quiet;
    const int level = 1 + data[0] % 4;
    const bool maze = (data[0] / 4) % 2 == 1;
    engine::Node* root = engine::SceneFile::createNodeWithData(
        std::string(reinterpret_cast<const char*>(data) + 1, size - 1), "board.csb");
    if (root) root->retain();
    if (maze) {
        StreetTileBoard board = StreetTileBoard::read(root, level);
        if (board.isPlayable() && !holdsTogether(board)) __builtin_trap();
    } else {
        TrafficLightBoard board = TrafficLightBoard::read(root);
        if (board.isPlayable() && !holdsTogether(board)) __builtin_trap();
    }
    if (root) root->release();
    engine::ReleasePool::getInstance().drain();
    engine::TextureCache::getInstance().removeAllTextures();
    engine::Files::getInstance().reset();
    return 0;
}
