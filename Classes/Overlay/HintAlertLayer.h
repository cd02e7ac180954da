#pragma once
// A modal alert of its own scene file for hint and game messages: a frame with an icon, the
// message, Yes, No and close, and pictures in the frame chosen by the kind of message (the hint
// video, a new game, a full inventory, a failed video, the bonus stage), whichever language the
// message is written in. On a Japanese device the text is empty and the pictures carry the
// message. A message wider than the window is scaled down to fit it.
//
// While it is open the memo stays shut; closing gives the memo back the permission it had.
// Nothing in the game opens it.
#include <string>
#include <vector>
#include "Screen/DialogLayer.h"
#include "Screen/FrameLayer.h"

namespace engine {
class Button;
}  // namespace engine

class HintAlertLayer : public DialogLayer {
public:
    /// The icon pictures: the message dialog's own.
    using fileName = FrameLayer::fileName;
    static const std::string EN_YES;
    static const std::string EN_NO;
    static const std::string EN_OK;
    static const std::string BORING;
    static constexpr const char* SCENE_FILE = "HintAlertLayer.csb";
    /// The nodes the alert looks up in its file (checked by the scene lint).
    static const std::vector<std::string> SCENE_NODES;

    /// The kinds of message that bring pictures of their own.
    enum class MessageKind { OTHER, HINT_MOVIE, NEW_GAME, ITEM_MAX, NOT_HINT_MOVIE, GINGER };
    /// The kind of the message: its Japanese or English text, or its sentence in the current
    /// language.
    static MessageKind kindOf(const std::string& message);

    /// The alert with the message and the icon picture, shown on the current screen at z 100;
    /// null when it cannot be made.
    static HintAlertLayer* createWithText(const std::string& message, const std::string& image);
    HintAlertLayer();
    ~HintAlertLayer() override;
    bool initWithText(const std::string& message, const std::string& image);
    std::string getTypeName() const override { return "HintAlertLayer"; }

    void setMessage(const std::string& message);
    /// Open: Yes and No take touches and the frame shows. Closed: the buttons stop, the frame
    /// goes, the memo gets its permission back and the alert leaves the screen.
    void runAnimation(bool open) override;
    void setup() {}

    engine::Button* getYesButton() const { return yesButton; }
    engine::Button* getNoButton() const { return noButton; }
    engine::Node* getFrame() const { return panel; }

private:
    void createButtons();

    bool memoWasAllowed = false;
    bool closing = false;
};
