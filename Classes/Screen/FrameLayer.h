#pragma once
// The modal message dialog: a framed panel with a message, a picture and up to three buttons,
// laid over the current screen at z 100. It swallows every touch while attached.
#include <functional>
#include <string>
#include "Screen/BaseLayer.h"

namespace engine {
class Button;
class ImageView;
class Sprite;
class Text;
}  // namespace engine

class FrameLayer : public BaseLayer {
public:
    enum FrameType { MESSAGE = 0, OK = 1, YES_NO = 2 };

    struct fileName {
        static const std::string ESCAPE;
        static const std::string HINT;
        static const std::string WARNING;
        static const std::string CLEAR;
    };
    static const std::string EN_OK;

    /// A dialog already attached to the current screen and open; null when it cannot be made.
    static FrameLayer* createWithText(FrameType type, const std::string& message,
                                      const std::string& picture);
    bool initWithText(FrameType type, const std::string& message, const std::string& picture);
    ~FrameLayer() override;
    std::string getTypeName() const override { return "FrameLayer"; }

    /// Yes: the sound, the callback, then the dialog closes.
    void setTouchEvent(const std::function<void()>& callback);
    /// No: the sound, then the callback; the dialog stays open.
    void setTouchEventNo(const std::function<void()>& callback);
    void setMessage(const std::string& message);
    /// Attaches the dialog to the current screen at z 100 unless it is attached already.
    void show();
    void close();
    /// Open: the buttons take touches, the frame is opaque. Closed: the reverse, and the dialog
    /// detaches itself.
    void runAnimation(bool open);
    /// The callback runs when a touch ends on the button; the button then rests for 1 s.
    static void setWidgetEvent(engine::Button* button, const std::function<void()>& callback);

    FrameType getFrameType() const { return frameType; }
    engine::Text* getMessageText() const { return messageText; }

    engine::Button* yesButton = nullptr;
    engine::Button* noButton = nullptr;

protected:
    void createButtons();
    void setup();
    engine::Button* closeButton = nullptr;
    engine::Sprite* frameSprite = nullptr;
    FrameType frameType = MESSAGE;
    engine::Text* messageText = nullptr;
};
