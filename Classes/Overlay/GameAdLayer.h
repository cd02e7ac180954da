#pragma once
// A panel that promotes four other games of the maker: four tiles (tags 0 to 3 under "display"),
// each opening its store page outside the game, and a close button. It takes every touch while
// it is up. Nothing in the game opens it.
#include <array>
#include <string>
#include <vector>
#include "Screen/BaseLayer.h"

class GameAdLayer : public BaseLayer {
public:
    static constexpr int TILES = 4;
    /// The nodes the panel looks up in its file (checked by the scene lint).
    static const std::vector<std::string> SCENE_NODES;
    /// The store page of each tile, in tag order (four of the maker's other titles).
    static const std::array<std::string, TILES>& gameLinks();

    /// The panel, not yet added: the caller adds it to the screen.
    static GameAdLayer* create();
    bool init(const engine::Color4B& color) override;
    using BaseLayer::init;
    std::string getTypeName() const override { return "GameAdLayer"; }
    void localize() {}
    /// Takes the panel away with the closing sound.
    void close();

private:
    engine::Node* display = nullptr;
};
