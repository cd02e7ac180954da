#pragma once
// The opening story: a view pushed over the field on the first entry after the tutorial. Its
// sentence box types the story; each page turn moves the opening on a scene.
#include "Screen/ObjectLayer.h"

class SentenceLayer;

class Opening : public ObjectLayer {
public:
    static Opening* create();
    bool init(const engine::Rect& rect) override;
    ~Opening() override;
    std::string getTypeName() const override { return "Opening"; }
    void loadLayer() override {}

    /// One scene further.
    void nextScene();
    /// The story is over: the opening is marked done and the view leaves.
    void close();
    using ObjectLayer::close;
    /// Every tap goes to the sentence box while it exists.
    void touch(const engine::Vec2& p) override;

    int getSceneCount() const { return sceneCount; }
    SentenceLayer* getSentenceLayer() const { return sentenceLayer; }

    /// 0 at creation, one more at each nextScene().
    int sceneCount = 0;
    /// The story's sentence box (a child of the view, held), null until made.
    SentenceLayer* sentenceLayer = nullptr;
};
