#pragma once
// One page of typed text in the sentence box. Every character is laid out at creation as its own
// hidden label, one row per line of the text (rows start centred on a 640-point band and wrap every
// 600 points); runAnimation reveals one label, runAnimationAll the rest of a part at once. "@" ends
// a part: typing pauses there until the box resumes it.
//
// A page whose last parts are empty (its text ends with "@", or it is empty) counts as finished once
// its last non-empty part is shown, and never reads past its parts.
#include <string>
#include <vector>
#include "Screen/BaseLayer.h"

namespace engine { class Text; }

class PageLayer : public BaseLayer {
public:
    struct Pattern {
        static const std::string SIZE;
        static const std::string COLOR;
        static const std::string BOTH;
        /// Red, Blue, Yellow, Green, White: position i names palette entry i.
        static const std::vector<std::string> COLORS;
    };

    static PageLayer* createWithText(const std::string& text, const std::string& imageSet);
    bool initWithText(const std::string& text, const std::string& imageSet);
    std::string getTypeName() const override { return "PageLayer"; }

    /// Shows the next character, or pauses at the end of a part, or finishes the page.
    void runAnimation();
    /// Shows the rest of the current part at once (0.4 s fade, input blocked meanwhile).
    void runAnimationAll();
    /// Back to the start: every label hidden, the rows where they are.
    void reset();
    /// Forgets the labels (they stay on screen); the page can reveal nothing more.
    /// It hides Ref::release for a PageLayer*: keep pages in containers of a base type
    /// (Vector<Node*>), whose releases then reach the reference count.
    void release();
    std::vector<std::vector<engine::Text*>> getLabel() const { return labels; }
    bool isFinishAnimete() const { return finishAnimete; }
    bool isRunningAnimete() const { return runningAnimete; }

    void initArray(const std::string& text);
    /// UTF-8 characters by their lead byte; a character cut short keeps the bytes that remain.
    static std::vector<std::string> splitString(const std::string& text);
    void createSprite(const std::string&) {}
    /// The whole text matches the ECMAScript pattern.
    static bool match(const std::string& text, const std::string& pattern);
    /// Reads one "$...$" markup tag starting at the index (on its opening "$").
    void customText(const std::vector<std::string>& characters, int* index);
    engine::Color3B customColor(const std::string& tag, int* index);

    int getFontSize() const { return fontSize; }
    const engine::Color3B& getTextColor() const { return textColor; }
    int getPartIndex() const { return partIndex; }
    int getCharIndex() const { return charIndex; }

private:
    /// The last part that holds a label; -1 when none does.
    int lastFilledPart() const;
    std::vector<engine::Color3B> palette = {engine::Color3B(255, 0, 0), engine::Color3B(0, 0, 255),
                                            engine::Color3B(255, 255, 0), engine::Color3B(0, 255, 0),
                                            engine::Color3B(255, 255, 255)};
    int partIndex = 0;
    int charIndex = 0;
    int fontSize = 22;
    engine::Color3B textColor = engine::Color3B(255, 255, 255);
    std::vector<std::vector<engine::Text*>> labels;
    bool finishAnimete = false;
    bool runningAnimete = true;
};
