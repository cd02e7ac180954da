/*
 * Holds editable UTF-8 text, with at most one field in the program being edited at a time, the one
 * in g_editing. A tap opens a field and closes the one open before; pressing return or leaving the
 * stage closes it again. Typed input comes through insertText and deleteBackward, which tell the
 * delegate about changes made while editing. For drawing, a private Text wraps the text, or the
 * placeholder when there is none, to the field's width.
 */
#include "engine/TextField.h"

#include <algorithm>

#include "engine/Text.h"
#include "engine/Touch.h"

namespace engine {

namespace {
// A bare pointer without a reference of its own, so the destructor has to clear it.
TextField* g_editing = nullptr;

/// Bytes of the UTF-8 character whose lead byte is c (a stray continuation byte counts as one).
size_t characterBytes(unsigned char c) { return c < 0xC0 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4; }
}  // namespace

TextField* TextField::create(const Size& size, const std::string& background) {
    return createAutoreleased<TextField>(size, background);
}

bool TextField::init() { return init(Size::ZERO, ""); }

bool TextField::init(const Size& size, const std::string& background) {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    setContentSize(size);
    _background = background;
    _fontColor = Color3B::BLACK;
    _placeholderColor = Color3B::GRAY;
    _layout = Text::create();
    if (!_layout) return false;
    // The layout is not added as a child here, so the field needs its own reference, given back in
    // the destructor.
    _layout->retain();
    return true;
}

TextField::~TextField() {
    if (g_editing == this) g_editing = nullptr;
    if (_layout) _layout->release();
}

TextField* TextField::getEditing() { return g_editing; }

void TextField::openKeyboard() {
    if (g_editing == this) return;
    // The other field's delegate hears its end before this field's delegate hears the beginning.
    if (g_editing) g_editing->closeKeyboard();
    g_editing = this;
    retain();  // a delegate may remove the field while it is told
    if (_delegate) _delegate->editBoxEditingDidBegin(this);
    release();
}

void TextField::closeKeyboard() {
    if (g_editing != this) return;
    // Cleared before the delegate is told, so a closeKeyboard from inside the callback returns at
    // once and the end is not told twice.
    g_editing = nullptr;
    retain();
    if (_delegate) _delegate->editBoxEditingDidEnd(this);
    release();
}

void TextField::touchDownAction(Ref*, TouchEventType type) {
    if (type == TouchEventType::ENDED) openKeyboard();
}

void TextField::onTouchEnded(Touch* touch) {
    // Decided before the base handler runs, because its callbacks may hide, disable, move or
    // remove the field.
    bool inside = _touchEnabled && _enabled && isVisibleInTree() && hitTest(touch->getLocation());
    retain();
    Widget::onTouchEnded(touch);
    if (inside) openKeyboard();
    release();
}

size_t TextField::characterCount(const std::string& text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); i += characterBytes(static_cast<unsigned char>(text[i]))) ++n;
    return n;
}

// Limits characters, not bytes: with _maxLength 2, "éab" keeps the three bytes of "éa". A limit of
// zero or less means none.
std::string TextField::limited(const std::string& text) const {
    if (_maxLength <= 0) return text;
    size_t i = 0;
    for (int n = 0; i < text.size() && n < _maxLength; ++n) i += characterBytes(static_cast<unsigned char>(text[i]));
    return text.substr(0, std::min(i, text.size()));
}

void TextField::setText(const std::string& text) { _text = limited(text); }

void TextField::insertText(const std::string& text) {
    std::string before = _text;
    _text = limited(_text + text);
    // In a full field the limit cuts the new text off again, so nothing has changed and the
    // delegate is not called.
    if (_text != before && isEditing() && _delegate) _delegate->editBoxTextChanged(this, _text);
}

void TextField::deleteBackward() {
    if (_text.empty()) return;
    size_t start = _text.size() - 1;
    // Back over continuation bytes to the character's lead byte.
    while (start > 0 && (static_cast<unsigned char>(_text[start]) & 0xC0) == 0x80) --start;
    _text.erase(start);
    if (isEditing() && _delegate) _delegate->editBoxTextChanged(this, _text);
}

void TextField::pressReturn() {
    if (!isEditing()) return;
    retain();
    if (_delegate) _delegate->editBoxReturn(this);
    // Does nothing if the delegate has already closed this field or opened another one.
    closeKeyboard();
    release();
}

const std::vector<std::string>& TextField::getRenderLines() const {
    // Only what changed is set, so the layout keeps its lines between frames.
    const std::string& shown = _text.empty() ? _placeholder : _text;
    // A positive width makes Text wrap. A field without width passes a zero area, so its lines
    // break just at newlines.
    Size area(getContentSize().width > 0 ? getContentSize().width : 0, getContentSize().width > 0 ? 1e6f : 0);
    if (_layout->getFontName() != _font) _layout->setFontName(_font);
    if (_layout->getFontSize() != _fontSize) _layout->setFontSize(_fontSize);
    if (_layout->getTextAreaSize() != area) _layout->setTextAreaSize(area);
    if (_layout->getString() != shown) _layout->setString(shown);
    return _layout->getRenderLines();
}

void TextField::onExit() {
    // The delegate hears the end of editing before the base class takes the touch listener away.
    closeKeyboard();
    Widget::onExit();
}

}  // namespace engine
