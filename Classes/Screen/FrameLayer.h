#pragma once
// The modal message dialog: the panel "frame" of "FrameLayer.csb" with a message, a picture and up
// to three buttons, laid over the current screen at z 100. It swallows every touch while attached.
// In Japanese the message is shown as a pre-drawn caption picture chosen by the sentence it equals.
#include <string>
#include <vector>
#include "Screen/DialogLayer.h"

namespace engine {
class Sprite;
}  // namespace engine

class FrameLayer : public DialogLayer {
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

    void setMessage(const std::string& message);
    void close();
    /// Open: yes and no take touches, the frame is opaque. Closed: the buttons stop, the frame is
    /// transparent, the ad panel comes back and the dialog detaches itself.
    void runAnimation(bool open) override;

    void createButtons();
    void setup();

    FrameType getFrameType() const { return frameType; }
    /// The panel "frame" (always a sprite: a logged stand-in one when the file lacks it).
    engine::Sprite* getFrameSprite() const;

    using DialogLayer::noButton;
    using DialogLayer::yesButton;

protected:
    FrameType frameType = MESSAGE;
};
