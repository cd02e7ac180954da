#pragma once
// The modal message dialog: the panel "frame" of "FrameLayer.csb" with a message, a picture and up
// to three buttons, laid over the current screen at z 100. It swallows every touch while attached.
// In Japanese the message is shown as a pre-drawn caption picture chosen by the sentence it equals.
#include <functional>
#include <string>
#include <vector>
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
    static const std::string SCENE_FILE;
    /// Every node the dialog looks up in its file (checked by the scene lint).
    static const std::vector<std::string> SCENE_NODES;

    /// A dialog already attached to the current screen and open; null when it cannot be made.
    static FrameLayer* createWithText(FrameType type, const std::string& message,
                                      const std::string& picture);
    FrameLayer();
    ~FrameLayer() override;
    bool initWithText(FrameType type, const std::string& message, const std::string& picture);
    std::string getTypeName() const override { return "FrameLayer"; }

    /// Yes: the yes sound, the callback, then the dialog closes.
    void setTouchEvent(const std::function<void()>& callback);
    /// No: the yes sound, then the callback; the dialog stays open.
    void setTouchEventNo(const std::function<void()>& callback);
    void setMessage(const std::string& message);
    /// Attaches the dialog to the current screen at z 100 unless it is attached already.
    void show();
    void close();
    /// Open: yes and no take touches, the frame is opaque. Closed: the buttons stop, the frame is
    /// transparent, the ad panel comes back and the dialog detaches itself.
    void runAnimation(bool open);
    /// The callback runs when a touch ends on the button; the button then rests for 1 s, so a
    /// double tap fires once. Ignores GameManager::isTouch.
    static void setWidgetEvent(engine::Button* button, const std::function<void()>& callback);

    void createButtons();
    void setup();
    void hiddenButtons();
    void hiddenNoButton();

    FrameType getFrameType() const { return frameType; }
    engine::Text* getMessageText() const { return messageText; }
    engine::Button* getCloseButton() const { return closeButton; }
    engine::Sprite* getFrameSprite() const { return frameSprite; }

    engine::Button* yesButton = nullptr;
    engine::Button* noButton = nullptr;

protected:
    engine::Button* closeButton = nullptr;
    engine::Sprite* frameSprite = nullptr;
    FrameType frameType = MESSAGE;
    engine::Text* messageText = nullptr;

private:
    engine::Node* framePart(const std::string& path) const;
};
