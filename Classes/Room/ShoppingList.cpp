/*
 * Reads the progress of the three wares from the story's flags and writes the list onto a view
 * that shows it. lookUp collects the pairs of text and bar, and showHeld or fill then write to
 * them. Nothing is kept here between calls, so a changed flag or language shows at the next call.
 */
#include "Room/ShoppingList.h"

#include "Common/Common.h"
#include "Manager/SentenceManager.h"
#include "Manager/Story.h"
#include "engine/Log.h"
#include "engine/Text.h"

bool ShoppingList::isInBasket(int i) { return Story::used(ware(i)); }

bool ShoppingList::isStruck(int i) { return Story::done(struck(i)); }

bool ShoppingList::isComplete() {
    for (int i = 0; i < WARES; ++i)
        if (!isInBasket(i)) return false;
    return true;
}

std::vector<ShoppingList::Line> ShoppingList::lookUp(ObjectLayer* view, engine::Node* under) {
    std::vector<Line> lines;
    for (int i = 0; i < WARES; ++i) {
        auto* text = view->need<engine::Text>(under, Tessel::Common::to_string(i + 1));
        lines.push_back({text, view->need<engine::Widget>(text, "bar")});
    }
    return lines;
}

// The width is read last, after both the string and the font are set, because either of them
// changes it.
float ShoppingList::fill(const Line& line, int i) {
    SentenceManager* sentences = SentenceManager::getInstance();
    line.text->setString(sentences->getSentence(sentence(i)));
    line.text->setFontName(sentences->getFontName());
    return line.text->getContentSize().width;
}

void ShoppingList::showHeld(const std::vector<Line>& lines) {
    for (int i = 0; i < WARES && i < static_cast<int>(lines.size()); ++i) {
        const Line& line = lines[static_cast<size_t>(i)];
        float width = fill(line, i);
        // The bar is stretched by the text's width over its own: a text of 120 on a bar of 40 gets
        // scale 3. A width of 0 would make this a division by zero.
        float barWidth = line.bar->getContentSize().width;
        if (barWidth > 0)
            line.bar->setScaleX(width / barWidth);
        else
            engine::log("ShoppingList: the bar of line %d has no width; it keeps its scale", i + 1);
        line.bar->setVisible(isInBasket(i));
    }
}
