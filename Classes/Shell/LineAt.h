#pragma once
// The one-time invitation to follow the maker's account: a framed picture that opens the
// account's page, and a close button. Creating it records that it has been shown.
#include <string>
#include <vector>
#include "Screen/BaseLayer.h"

namespace engine {
class Button;
class ImageView;
}  // namespace engine

class LineAt : public BaseLayer {
public:
    static const std::string LAYER_NAME;
    static const std::vector<std::string> SCENE_NODES;
    /// The account page that the picture opens.
    static const std::string URL;

    static LineAt* create();
    bool init() override;
    using BaseLayer::init;
    std::string getTypeName() const override { return "LineAt"; }
    /// true opens (0.5 s, input blocked), false closes (0.7 s block) and removes the layer.
    void runAnimation(bool open);
    /// Adds the layer to the current screen at z 100.
    void show();

    engine::ImageView* getFrame() const { return frame; }
    engine::Button* getCloseButton() const { return closeButton; }
    engine::ImageView* getImage() const { return image; }

private:
    engine::ImageView* frame = nullptr;
    engine::Button* closeButton = nullptr;
    engine::ImageView* image = nullptr;
};
