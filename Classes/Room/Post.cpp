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
                    {ConditionId::POST_SOLVED, ConditionId::POST_OPENED, ConditionId::BONUS_POST_SOLVED,
                     ConditionId::BONUS_POST_OPENED, opens<PostInput>(), opens<PostInput2>()},
                    LockedBox::Contents{closedBox, openBox, ItemId::SPRAY, spray, ItemId::BASKET, basket,
                                        SoundManager::fileName::OPEN_RANGE});
    setItemEvent(ItemId::SPRAY, spray);
    setItemEvent(ItemId::BASKET, basket);
    // Only the open box shows what lies inside.
    spray->setVisible(false);
    basket->setVisible(false);
    addRules({{man, Show::VISIBLE, [] { return Story::used(ItemId::SPANNER); }}});
    return finishView("Post");
}

void Post::loadLayer() {
    box.refresh();
    ObjectLayer::loadLayer();
}

void Post::open() { box.open(); }
