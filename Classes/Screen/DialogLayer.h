#pragma once
// What the modal message layers share (the message dialog, the hint alert): a panel taken out of
// its scene file with a text and the buttons Yes, No and close, laid over the current screen at
// z 100. Each layer loads its own file, names its own titles and opens and closes its own way.
#include <functional>
#include <string>
#include "Screen/BaseLayer.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class DialogLayer : public BaseLayer {
public:
    /// Yes: the yes sound, the action, then the dialog closes.
    void setTouchEvent(const std::function<void()>& action);
    /// No: the yes sound and the action; the dialog stays open.
    void setTouchEventNo(const std::function<void()>& action);
    /// Only a centred Yes is left, with the dialog's OK title.
    void hiddenNoButton();
    /// No buttons at all; the text moves to the middle of the panel and its inner frame goes.
    void hiddenButtons();
    /// Attaches the dialog to the current screen at z 100 unless it is attached already.
    void show();
    /// Open: the buttons take touches and the panel shows. Closed: they stop and the dialog
    /// leaves the screen.
    virtual void runAnimation(bool open) = 0;
    /// The action runs when a touch ends on the button; the button then rests for 1 s, so a
    /// double tap fires once. Ignores GameManager::isTouch.
    static void setWidgetEvent(engine::Button* button, const std::function<void()>& action);

    /// The smallest font size a message is shrunk to (fitMessage).
    static constexpr float MIN_MESSAGE_SIZE = 14;

    engine::Text* getMessageText() const { return messageText; }
    engine::Button* getCloseButton() const { return closeButton; }

protected:
    /// The title Yes takes when it is left alone (hiddenNoButton).
    explicit DialogLayer(const std::string& okTitle) : okTitle(okTitle) {}

    /// Yes, No and close of the panel, looked up in the file (logged stand-ins when missing).
    void findButtons(const std::string& file);
    /// Takes the panel out of its loaded file (the rest is dropped) and makes it the dialog's own.
    void adoptPanel();
    /// The node at the path below the panel, or null.
    engine::Node* panelPart(const std::string& path) const;
    /// Fits the message into its text area (a text without one is left as it is): the font
    /// starts from the size the scene file gives and drops, down to MIN_MESSAGE_SIZE, until the
    /// wrapped lines fit, so a long message in any language stays inside the panel and above
    /// its buttons. Call it after every change of the message or its font.
    void fitMessage();

    engine::Node* panel = nullptr;
    engine::Text* messageText = nullptr;
    engine::Button* yesButton = nullptr;
    engine::Button* noButton = nullptr;
    engine::Button* closeButton = nullptr;

private:
    std::string okTitle;
    float messageSize = 0;  // the scene file's size of the message, taken at the first fit
};
