#include "Room/SignView.h"

#include "Manager/Story.h"
#include "Room/HouseDoor.h"
#include "Room/Post.h"
#include "Room/Sign.h"
#include "Room/TaxiNumber.h"

const std::string SignView::LAYER_NAME = "SignView.csb";

namespace {
const ObjectLayer::Registration registration("SignView", SignView::LAYER_NAME, [] { return SignView::create(); });
}  // namespace

SignView* SignView::create() { return createView<SignView>(); }

bool SignView::init() {
    if (!initView(LAYER_NAME)) return false;
    auto* taxi = need<engine::Widget>("taxi");
    auto* sign = need<engine::Widget>("sign");
    auto* yellow = need<engine::Widget>("yellow");
    auto* mark = need<engine::Widget>("mark");
    auto* post = need<engine::Widget>("post");
    auto* way = need<engine::Widget>("touch");
    auto* man = need<engine::Widget>("man");

    bindOpen(sign, opens<Sign>());
    // The way past the taxi: the house door once the taxi has gone; while it waits, its number
    // plate in the second run, and nothing in the first.
    bindRoutes(way, {{[taxi] { return taxi->isVisible() && Story::isSecondRun(); }, opens<TaxiNumber>()},
                     {[taxi] { return !taxi->isVisible(); }, opens<HouseDoor>()}});
    bindOpen(post, opens<Post>());  // shown, and so tappable, only while the taxi is gone
    addRules({
        {mark, Show::OPACITY, [] { return Sign::isMarked(); }},
        {taxi, Show::VISIBLE, [mark] { return mark->getOpacity() == 0; }},
        {post, Show::VISIBLE, [taxi] { return !taxi->isVisible(); }},
        {yellow, Show::VISIBLE, [taxi] { return !Story::isSecondRun() && taxi->isVisible(); }},
        {man, Show::VISIBLE, [] { return Story::used(ItemId::SPANNER); }},
    });
    return finishView("SignView");
}
