#pragma once
// The opening story of a new game: a view pushed over the field while condition 2009 is open. It
// shows three lines of text over a picture, closes itself 2 s after it is made, zooms into the
// picture, blacks the screen out, leaves the stack in the dark and, as the screen clears, lays the
// tutorial pictures over the game and starts the game music. The player taps nothing in it: touches
// are blocked for its first 5 s and input is ignored for 12 s from its close.
#include <string>
#include <vector>
#include "Screen/ObjectLayer.h"

class SentenceLayer;

class Opening : public ObjectLayer {
public:
    static const std::string LAYER_NAME;
    /// The nodes the opening looks up in its file (checked by the scene lint).
    static const std::vector<std::string> SCENE_NODES;
    /// The sentence rows of the texts "1", "2" and "3".
    static const int TEXT_SENTENCES[3];

    static Opening* create();
    bool init(const engine::Rect& rect) override;
    std::string getTypeName() const override { return "Opening"; }
    void loadLayer() override {}

    /// One scene further (the sentence box counts its page turns here).
    void nextScene();
    /// Ends the opening; runs once (a second call is ignored).
    void close();
    using ObjectLayer::close;
    /// While a sentence box is attached, every tap goes to it and nowhere else.
    void touch(const engine::Vec2& p) override;

    int getSceneCount() const { return sceneCount; }
    SentenceLayer* getSentenceLayer() const { return sentenceLayer; }
    /// 0 at creation, one more at each nextScene().
    int sceneCount = 0;
    /// A sentence box that serves the opening (not held; it is the view's child); null unless one
    /// is attached.
    SentenceLayer* sentenceLayer = nullptr;

private:
    void startBlackOut();
    bool closeStarted = false;
};
