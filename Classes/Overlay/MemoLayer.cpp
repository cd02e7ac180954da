#include "Overlay/MemoLayer.h"

MemoLayer* MemoLayer::create() {
    return engine::createAutoreleased<MemoLayer>(engine::Color4B(0, 0, 0, 0));
}

bool MemoLayer::init(const engine::Color4B& color) {
    if (!BaseLayer::init(color)) return false;
    setName("MemoLayer");
    setVisible(false);
    show();
    return true;
}

bool MemoLayer::onTouchBegan(engine::Touch* touch) {
    return isVisible() && BaseLayer::onTouchBegan(touch);
}

void MemoLayer::onTouchEnded(engine::Touch*) { setVisible(false); }

void MemoLayer::show() {
    if (isVisible()) return;
    ++showCount;
    setVisible(true);
}
