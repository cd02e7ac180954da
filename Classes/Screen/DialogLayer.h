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

    engine::Node* panel = nullptr;
    engine::Text* messageText = nullptr;
    engine::Button* yesButton = nullptr;
    engine::Button* noButton = nullptr;
    engine::Button* closeButton = nullptr;

private:
    std::string okTitle;
};
