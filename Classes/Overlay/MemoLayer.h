#pragma once
// The player's notepad: a sheet that slides in from the right over the game scene, on which the
// finger draws and where one note is typed through the keyboard. The game scene holds at most one,
// named "MemoLayer", at z 200; closing only hides it, so strokes and note stay until the scene
// goes. Only the sheet's opacity is stored (178 or 255; 178 on a fresh installation).
//
// Drawing: a touch that moves leaves a line of segment pieces, one that does not leaves a dot;
// the pieces of stroke k carry the tag k, so undo takes the whole last stroke. While the keyboard
// is up (and 0.1 s after) a touch draws nothing but still counts as a stroke.
#include <string>
#include <vector>
#include "Screen/BaseLayer.h"
#include "engine/TextField.h"

namespace engine {
class Button;
class Text;
class Widget;
}  // namespace engine

class MemoLayer : public BaseLayer, public engine::TextFieldDelegate {
public:
    static constexpr const char* NAME = "MemoLayer";
    static constexpr const char* SCENE_FILE = "MemoLayer.csb";
    /// The nodes the memo looks up in its file (checked by the scene lint).
    static const std::vector<std::string> SCENE_NODES;
    static constexpr int DIM_OPACITY = 178;
    static constexpr int FULL_OPACITY = 255;
    static constexpr int NOTE_LIMIT = 1000;      // characters
    static constexpr float NOTE_HEIGHT = 936;    // points at size 30; a taller note is scaled to fit
    static constexpr int STROKE_Z = 20;
    static constexpr int EDIT_BOX_TAG = -2;

    /// Builds the memo and opens it; the memo service adds it to the screen at z 200.
    static MemoLayer* create();
    ~MemoLayer() override;
    bool init(const engine::Color4B& color) override;
    using BaseLayer::init;
    std::string getTypeName() const override { return NAME; }

    /// Slides the memo in; nothing while it is visible.
    void show();
    /// Slides the memo out, then hides it.
    void close();
    /// Undo: takes away the last stroke.
    void remove();
    /// Clears the note and every stroke.
    void removeAll();
    void createEditBox();

    void editBoxEditingDidBegin(engine::TextField* field) override;
    void editBoxEditingDidEnd(engine::TextField* field) override;

    /// Takes a touch only while visible.
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    engine::Widget* getSheet() const { return sheet; }
    engine::TextField* getEditBox() const { return editBox; }
    engine::Text* getTextDisplay() const { return textDisplay; }
    int getStrokeCount() const { return strokeCount; }
    float getStrokeRadius() const { return strokeRadius; }
    bool isEditing() const { return editing; }

private:
    void toggleOpacity();
    /// Removes the sheet's pieces of one stroke.
    void removeStroke(int tag);

    engine::Node* root = nullptr;
    engine::Widget* panel = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Button* whiteButton = nullptr;
    engine::Button* trashButton = nullptr;
    engine::Button* undoButton = nullptr;
    engine::Widget* sheet = nullptr;
    engine::Button* writeButton = nullptr;
    engine::Text* textDisplay = nullptr;
    engine::Widget* editCover = nullptr;
    engine::TextField* editBox = nullptr;
    engine::Color4F strokeColor{0, 0, 0, 1};
    float strokeRadius = 3;
    bool editing = false;
    engine::Vec2 startPoint;
    // (0, 0): the stroke has no point yet.
    engine::Vec2 previousPoint;
    float strokeLength = 0;
    int strokeCount = 0;
};
