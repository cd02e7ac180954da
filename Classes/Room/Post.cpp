/*
 * Wraps a LockedBox around the post box: init() supplies the widgets, conditions and inputs, and
 * loadLayer() lets the box react to a solved lock. The spray and basket have no visibility rule,
 * so they stay hidden until the box shows them.
 */
#include "Room/Post.h"

#include "Manager/SoundManager.h"
#include "Manager/Story.h"
#include "Room/PostInput.h"
#include "Room/PostInput2.h"

const std::string Post::LAYER_NAME = "Post.csb";

namespace {
const ObjectLayer::Registration registration("Post", Post::LAYER_NAME, [] { return Post::create(); });
}  // namespace

Post* Post::create() { return createView<Post>(); }

bool Post::init() {
    if (!initView(LAYER_NAME)) return false;
    auto* openBox = need<engine::Widget>("open");
    auto* spray = need<engine::Widget>("spray");
    auto* basket = need<engine::Widget>("basket");
    auto* closedBox = need<engine::Widget>("touch");
    auto* man = need<engine::Widget>("man");

    box = LockedBox(this,
                    {.solved1 = ConditionId::POST_SOLVED, .opened1 = ConditionId::POST_OPENED,
                     .solved2 = ConditionId::BONUS_POST_SOLVED, .opened2 = ConditionId::BONUS_POST_OPENED,
                     .input1 = opens<PostInput>(), .input2 = opens<PostInput2>()},
                    {.closed = closedBox, .opened = openBox, .firstItem = ItemId::SPRAY, .first = spray,
                     .secondItem = ItemId::BASKET, .second = basket, .sound = SoundManager::fileName::OPEN_RANGE});
    setItemEvent(ItemId::SPRAY, spray);
    setItemEvent(ItemId::BASKET, basket);
    // Only the open box shows what lies inside.
    spray->setVisible(false);
    basket->setVisible(false);
    // The opposite of the man's rule in PicnicView: he leaves the mat and appears here once
    // SPANNER is used.
    addRules({{man, Show::VISIBLE, [] { return Story::used(ItemId::SPANNER); }}});
    return finishView("Post");
}

void Post::loadLayer() {
    // Running this before the base call is possible because refresh() touches no widget yet: it
    // completes the opened conditions and queues the opening for 1 s later.
    box.refresh();
    ObjectLayer::loadLayer();
}

void Post::open() { box.open(); }
