#pragma once
// What a player needs of a message dialog, headless or in the window: the message's lines fit its
// text area, the message lies wholly above the Yes button, and both lie inside the panel.
#include <gtest/gtest.h>
#include "Screen/FrameLayer.h"
#include "engine/Button.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

namespace dialogfit {

inline void expectMessageFitsAboveYes(FrameLayer* dialog) {
    engine::Text* text = dialog->getMessageText();
    const engine::Size area = text->getContentSize();
    const engine::Size lines = text->getRenderSize();
    EXPECT_LE(lines.width, area.width) << text->getFontSize();
    EXPECT_LE(lines.height, area.height) << text->getFontSize() << " points, " << text->getRenderLines().size()
                                         << " lines";
    const engine::Rect textBox = text->getWorldBoundingBox();
    const engine::Rect button = dialog->yesButton->getWorldBoundingBox();
    const engine::Rect panel = dialog->getFrameSprite()->getWorldBoundingBox();
    EXPECT_GE(textBox.getMinY(), button.getMaxY()) << "the text runs into the button";
    for (const engine::Rect& r : {textBox, button}) {
        EXPECT_GE(r.getMinX(), panel.getMinX());
        EXPECT_LE(r.getMaxX(), panel.getMaxX());
        EXPECT_GE(r.getMinY(), panel.getMinY());
        EXPECT_LE(r.getMaxY(), panel.getMaxY());
    }
}

}  // namespace dialogfit
