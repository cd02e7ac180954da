#pragma once
// A text entry box that types through the platform keyboard: on the desktop the computer's
// keyboard, headless the test hook (insertText and closeKeyboard, which the driver calls).
//
// Contracts:
// - At most one field edits at a time. openKeyboard() makes this field the editing one (a field
//   that was editing ends first) and tells the delegate editBoxEditingDidBegin; closeKeyboard()
//   ends editing and tells editBoxEditingDidEnd. A call that would change nothing does nothing.
// - A tap on the field opens the keyboard (touch is enabled at creation), as does
//   touchDownAction with ENDED: the way code opens it from a button of its own. A hidden field
//   can be opened from code.
// - The text holds at most maxLength characters (UTF-8 characters, not bytes; 0 is no limit):
//   setText and insertText drop what lies beyond. A change made while editing is told to the
//   delegate through editBoxTextChanged; setText never tells it.
// - A field that leaves the stage while editing ends its editing first (the delegate is told).
//   The delegate is not held: its owner clears it before it goes.
// - Drawn (window only) as its background picture stretched over the content rect at the field's
//   own opacity, then its text (or the placeholder while the text is empty) from the top-left
//   corner, wrapped to the content width, at the opacity of the field's parent.
#include <string>
#include <vector>
#include "engine/Widget.h"

namespace engine {

class Text;
class TextField;

/// What a field tells its owner. Every notification does nothing unless overridden.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual void editBoxEditingDidBegin(TextField* field) { (void)field; }
    virtual void editBoxEditingDidEnd(TextField* field) { (void)field; }
    virtual void editBoxTextChanged(TextField* field, const std::string& text) {
        (void)field;
        (void)text;
    }
    /// The keyboard's own "done" key: told just before editing ends that way.
    virtual void editBoxReturn(TextField* field) { (void)field; }
};

class TextField : public Widget {
public:
    /// A field of the size (design points) on the background picture (bare file name, may be "").
    static TextField* create(const Size& size, const std::string& background = "");
    bool init() override;
    virtual bool init(const Size& size, const std::string& background);
    ~TextField() override;
    std::string getTypeName() const override { return "TextField"; }

    /// The field being edited, or null.
    static TextField* getEditing();
    bool isEditing() const { return getEditing() == this; }
    void openKeyboard();
    void closeKeyboard();
    /// ENDED opens the keyboard; the other phases do nothing.
    void touchDownAction(Ref* sender, TouchEventType type);

    void setText(const std::string& text);
    const std::string& getText() const { return _text; }
    /// Appends at the end (the keyboard's typing), within maxLength.
    void insertText(const std::string& text);
    /// Removes the last character.
    void deleteBackward();
    /// The "done" key: the delegate's editBoxReturn, then closeKeyboard.
    void pressReturn();

    void setPlaceHolder(const std::string& text) { _placeholder = text; }
    const std::string& getPlaceHolder() const { return _placeholder; }
    void setMaxLength(int characters) { _maxLength = characters < 0 ? 0 : characters; }
    int getMaxLength() const { return _maxLength; }
    void setFontName(const std::string& font) { _font = font; }
    const std::string& getFontName() const { return _font; }
    void setFontSize(float size) { _fontSize = size; }
    float getFontSize() const { return _fontSize; }
    void setFontColor(const Color3B& c) { _fontColor = c; }
    const Color3B& getFontColor() const { return _fontColor; }
    void setPlaceholderFontColor(const Color3B& c) { _placeholderColor = c; }
    const Color3B& getPlaceholderFontColor() const { return _placeholderColor; }
    void setBackgroundFile(const std::string& file) { _background = file; }
    const std::string& getBackgroundFile() const { return _background; }
    void setDelegate(TextFieldDelegate* delegate) { _delegate = delegate; }
    TextFieldDelegate* getDelegate() const { return _delegate; }

    /// The lines as drawn: the text (or the placeholder) split at "\n" and wrapped to the width.
    const std::vector<std::string>& getRenderLines() const;

    void onExit() override;

    /// Number of UTF-8 characters in the text (a lead byte starts each).
    static size_t characterCount(const std::string& text);

protected:
    void onTouchEnded(Touch* touch) override;

private:
    /// The text cut to maxLength characters.
    std::string limited(const std::string& text) const;
    std::string _text, _placeholder, _font, _background;
    float _fontSize = 20;
    int _maxLength = 0;
    Color3B _fontColor, _placeholderColor;
    TextFieldDelegate* _delegate = nullptr;
    Text* _layout = nullptr;  // retained; lays the lines out like a text widget with an area
};

}  // namespace engine
