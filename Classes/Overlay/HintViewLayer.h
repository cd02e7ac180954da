#pragma once
// The overlay that shows a hint's text. While it exists the hint-view flag of GameManager is set.
#include "Screen/BaseLayer.h"

class Hint;
namespace engine { class Text; }

class HintViewLayer : public BaseLayer {
public:
    static HintViewLayer* create(Hint* hint);
    bool initWithHint(Hint* hint);
    HintViewLayer();
    ~HintViewLayer() override;
    std::string getTypeName() const override { return "HintViewLayer"; }
    engine::Text* getHintText() const { return hintText; }
    /// A tap anywhere closes the hint, so the game never stays covered.
    void onTouchEnded(engine::Touch* touch) override;

private:
    engine::Text* hintText = nullptr;
};
