#include "Room/Post.h"

#include "Manager/SoundManager.h"
#include "Room/PostInput.h"
#include "Room/PostInput2.h"
#include "Room/Story.h"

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

    box = LockedBox(this, {2017, 2018, 2107, 2108, opens<PostInput>(), opens<PostInput2>()},
                    LockedBox::Contents{closedBox, openBox, 1020, spray, 1049, basket, SoundManager::fileName::OPEN_RANGE});
    setItemEvent(1020, spray);
    setItemEvent(1049, basket);
    // Only the open box shows what lies inside.
    spray->setVisible(false);
    basket->setVisible(false);
    addRules({{man, Show::VISIBLE, [] { return Story::used(1025); }}});
    return finishView("Post");
}

void Post::loadLayer() {
    box.refresh();
    ObjectLayer::loadLayer();
}

void Post::open() { box.open(); }
