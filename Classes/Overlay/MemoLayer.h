#pragma once
// The memo overlay of the game scene, named "MemoLayer"; it starts hidden and slides in on show.
#include "Screen/BaseLayer.h"

class MemoLayer : public BaseLayer {
public:
    static MemoLayer* create();
    bool init(const engine::Color4B& color) override;
    std::string getTypeName() const override { return "MemoLayer"; }
    /// Nothing while visible; otherwise becomes visible.
    void show();
    int getShowCount() const { return showCount; }
    /// Only a shown memo takes touches; a tap on it puts it away again.
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

private:
    int showCount = 0;
};
