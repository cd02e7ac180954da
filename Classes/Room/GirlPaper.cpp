/*
 * Draws the list and strikes the wares newly put in the basket. init decides for each line between
 * a full stroke, no stroke and a growing one, and schedules a single close if any grows. When
 * nothing new is struck, no close is scheduled.
 */
#include "Room/GirlPaper.h"

#include "Manager/Story.h"
#include "engine/Action.h"
#include "engine/Text.h"

const std::string GirlPaper::LAYER_NAME = "GirlPaper.csb";

namespace {
const ObjectLayer::Registration registration("GirlPaper", GirlPaper::LAYER_NAME, [] { return GirlPaper::create(); });
// The stroke picture is 10 points wide: a text of width w is struck at a scale of w / 10.
constexpr float STROKE_PICTURE = 10;
}  // namespace

GirlPaper* GirlPaper::create() { return createView<GirlPaper>(); }

bool GirlPaper::init() {
    if (!initView(LAYER_NAME)) return false;
    bool striking = false;
    std::vector<ShoppingList::Line> lines = ShoppingList::lookUp(this, directionList.front());
    for (int i = 0; i < ShoppingList::WARES; ++i) {
        const ShoppingList::Line& line = lines[static_cast<size_t>(i)];
        // A text 80 points wide gives a scale of 8.
        float stroke = ShoppingList::fill(line, i) / STROKE_PICTURE;
        line.bar->setScaleX(ShoppingList::isStruck(i) ? stroke : 0);
        if (!ShoppingList::isInBasket(i) || ShoppingList::isStruck(i)) continue;
        line.bar->runAction(engine::Sequence::create(
            {engine::DelayTime::create(STRIKE_DELAY),
             engine::EaseIn::create(engine::ScaleTo::create(STRIKE_SECONDS, stroke, 1.0f), 2)}));
        // Recorded at opening, after both isStruck tests above, so this opening animates the
        // stroke and the next shows it in full.
        ProgressManager::getInstance()->complateCondition(ShoppingList::struck(i));
        striking = true;
    }
    // Outside the loop, so several strokes share one close at 2 + 0.5 + 1.5 = 4 s.
    if (striking) runSteps({{STRIKE_DELAY + STRIKE_SECONDS + CLOSE_DELAY, [this] { close(); }}});
    return finishView("GirlPaper");
}

void GirlPaper::close() {
    fadeClose([] { return Story::done(ConditionId::ERRAND_DONE) ? 3 : 1; });
}
