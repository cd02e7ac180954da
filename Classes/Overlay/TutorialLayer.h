#pragma once
// The tutorial pictures: three pages on swiping, the memo and the hints, shown one at a time over
// the darkened game. A tap on the page area turns to the next page once the current one has
// faded in fully; after the last page, or on "skip", the overlay fades out, removes itself and
// allows the memo. It takes every touch while it exists, so nothing beneath it can be touched.
// While it exists the tutorial flag of GameManager is set; when it goes the game's bars and the
// banner areas come back and its page pictures leave the texture cache.
#include <string>
#include <vector>
#include "Screen/BaseLayer.h"
#include "engine/Vector.h"

namespace engine {
class Button;
class ImageView;
class Widget;
}  // namespace engine

class TutorialLayer : public BaseLayer {
public:
    /// The nodes the overlay looks up in its file (checked by the scene lint).
    static const std::vector<std::string> SCENE_NODES;
    /// The sentence of the first page's text; the others follow it.
    static constexpr int FIRST_PAGE_SENTENCE = 40;
    static constexpr int SKIP_TITLE = 51;

    /// The overlay, not yet added: the caller adds it to the running scene.
    static TutorialLayer* create();
    TutorialLayer();
    ~TutorialLayer() override;
    bool init(const engine::Color4B& color) override;
    using BaseLayer::init;
    std::string getTypeName() const override { return "TutorialLayer"; }

    /// Takes every touch, wherever it begins.
    bool onTouchBegan(engine::Touch* touch) override;

    /// The page texts in the sentence font, in place of the pictured Japanese texts.
    void localize();

    /// The page on show: 0 at creation, the number of pages once the last one has been turned.
    int getPageIndex() const { return pageIndex; }
    const engine::Vector<engine::ImageView*>& getPages() const { return pages; }
    engine::Button* getSkipButton() const { return skipButton; }
    engine::Widget* getTouchArea() const { return touchArea; }

private:
    void skip();
    void turnPage();
    /// Fades the overlay out over the seconds, then removes it and allows the memo. Only the first
    /// call counts.
    void close(float seconds);

    engine::Vector<engine::ImageView*> pages;
    int pageIndex;
    engine::Button* skipButton = nullptr;
    engine::Widget* touchArea = nullptr;
    bool closing = false;
};
