#pragma once
// The hint of the moment on a card over an opaque black backdrop: its number, its text as the
// player reads it ("#" a comma, "%" or "％" a paragraph break; on an Arabic device each paragraph
// is turned back character by character and "％" stays), and a close button. Each opening counts
// one more hint used. While it exists the hint-view flag of GameManager is set.
#include <string>
#include <vector>
#include "Screen/BaseLayer.h"

class Hint;
namespace engine {
class Button;
class ImageView;
class Text;
}  // namespace engine

class HintViewLayer : public BaseLayer {
public:
    /// The nodes the view looks up in its file (checked by the scene lint).
    static const std::vector<std::string> SCENE_NODES;
    static constexpr int CLOSE_TITLE = 38;

    /// The view of the hint, not yet added; null for a null hint.
    static HintViewLayer* create(Hint* hint);
    bool initWithHint(Hint* hint);
    HintViewLayer();
    ~HintViewLayer() override;
    std::string getTypeName() const override { return "HintViewLayer"; }

    /// Removes the view with the closing sound.
    void close();

    engine::Text* getHintText() const { return hintText; }
    engine::Text* getNumber() const { return number; }
    engine::Button* getCloseButton() const { return closeButton; }

private:
    engine::ImageView* texture = nullptr;
    engine::Node* root = nullptr;
    engine::Text* hintText = nullptr;
    engine::Text* number = nullptr;
    engine::Button* closeButton = nullptr;
};
