#pragma once
// The story text box of the opening: a translucent black band that types a text page after page
// ("*" separates the pages), one character at a time, pausing at each "@" and at the end of each
// page until the player taps. It tells the opening view (the view at position 1 of the game
// scene's stack) when a page turns and when the story is over; without an opening there, the box
// removes itself after the last page and the game's buttons come back.
#include <string>
#include "Screen/BaseLayer.h"
#include "engine/Vector.h"

namespace engine {
class Button;
class Layer;
}  // namespace engine
class Opening;
class PageLayer;

class SentenceLayer : public BaseLayer {
public:
    static SentenceLayer* createWithText(const std::string& text, const std::string& unused,
                                         const std::string& separator);
    bool initWithText(const std::string& text, const std::string& unused, const std::string& separator);
    ~SentenceLayer() override;
    std::string getTypeName() const override { return "SentenceLayer"; }

    /// One tap: completes the part being typed, resumes after a pause, or turns the page.
    bool onTouchBegan();
    using BaseLayer::onTouchBegan;
    void setText(const std::string& text, const std::string& unused, const std::string& separator);
    engine::Button* createButton(const engine::Vec2& position, const std::string& title,
                                 const std::function<void()>& callback);
    /// Wipes the current page out and moves to the next.
    void runSlideAnimation();
    void readAgain();
    void close();
    void showKeywordLayer() {}

    /// The typing step, run by the scheduler every typingInterval.
    void typingStep(float dt);
    bool isTyping() const;

    float getTypingInterval() const { return typingInterval; }
    int getPageIndex() const { return pageIndex; }
    size_t getPageCount() const { return pages.size(); }
    PageLayer* getPage(size_t index) const;
    engine::Button* getNextMarker() const { return nextMarker; }

    static const std::string TYPING_KEY;

private:
    /// The opening view at position 1 of the game scene's stack, or null.
    static Opening* openingView();
    void blinkMarker(float fadeIn, float fadeOut);
    void startTyping(float delay);

    float typingInterval = 0.1f;
    float fadeTime = 0.2f;
    int buttonFontSize = 28;
    engine::Size winSize;
    engine::Button* closeButton = nullptr;
    engine::Button* againButton = nullptr;
    engine::Button* nextMarker = nullptr;
    int pageIndex = 0;
    engine::Layer* pagesLayer = nullptr;
    engine::Vector<engine::Node*> pages;  // PageLayer, see PageLayer::release
};
