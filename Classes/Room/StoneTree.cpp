/*
 * Breaks the pile one stone per use of the pickaxe and lays the carrot free. breakCount is shared
 * by strike(), which raises it, and isStoneThere(), which pileRules asks for each stone, so views
 * built on these rows agree on the pile. The pickaxe's used flag takes over from the count once
 * the last stone is broken.
 */
#include "Room/StoneTree.h"

#include "Manager/SoundManager.h"
#include "Manager/Story.h"
#include "engine/Action.h"

int StoneTree::breakCount = 0;
const std::string StoneTree::LAYER_NAME = "StoneTree.csb";

namespace {
const ObjectLayer::Registration registration("StoneTree", StoneTree::LAYER_NAME, [] { return StoneTree::create(); });
// The count lives only for the run of the app: every occasion starts it again.
const ProgressManager::ResetRegistration reset([](ProgressManager::Reset) { StoneTree::breakCount = 0; });
}  // namespace

// With breakCount 1, stone 0 is gone and stones 1 and 2 remain. The used flag is needed as well,
// because the count is 0 again after a restart and would bring the whole pile back.
bool StoneTree::isStoneThere(int index) { return !Story::used(ItemId::PICKAXE) && index >= breakCount; }

StoneTree* StoneTree::create() { return createView<StoneTree>(); }

bool StoneTree::init() {
    if (!initView(LAYER_NAME)) return false;
    carrot = need<engine::Widget>("carrot");
    pickel = need<engine::Widget>("pickel");
    touch = need<engine::Widget>("touch");
    particle = need<engine::ParticleSystem>(pickel, "particle");
    particle->stopSystem();
    // The widgets are named from "1" but indexed from 0, so stone 0 is widget "1".
    for (int i = 0; i < STONES; ++i) stones.pushBack(need<engine::Widget>(std::to_string(i + 1)));
    setItemTarget(touch, {{{ItemId::PICKAXE}, [this](int) { strike(); }, Take::BY_VIEW, [] { return breakCount < STONES; }}});
    setItemEvent(ItemId::CARROT, carrot);
    addRules(pileRules(carrot, {stones.begin(), stones.end()}, Show::OPACITY));
    addRules({{touch, Show::VISIBLE, [] { return !Story::used(ItemId::PICKAXE); }}});
    return finishView("StoneTree");
}

// Each condition captures its index by value, since it runs long after the loop variable is gone.
std::vector<ObjectLayer::Rule> StoneTree::pileRules(engine::Node* carrot, const std::vector<engine::Node*>& stones,
                                                    Show show) {
    std::vector<Rule> rules = {{carrot, Show::VISIBLE, [] { return Story::isCarrotFreed(); }}};
    for (size_t i = 0; i < stones.size(); ++i)
        rules.push_back({stones[i], show, [i] { return isStoneThere(static_cast<int>(i)); }});
    return rules;
}

// The stone is picked before the count goes up: the first strike fades stone 0 and leaves the
// count at 1. The third fades stone 2, hides the target, so that it no longer covers the carrot,
// and gives up the pickaxe. The check at the top keeps the index inside the list.
void StoneTree::strike() {
    if (breakCount >= STONES) return;
    engine::Widget* stone = stones.at(static_cast<size_t>(breakCount));
    stone->runAction(engine::FadeOut::create(1.0f));
    int broken = ++breakCount;
    pickel->setOpacity(255);
    pickel->setPosition(stone->getPosition());
    pickel->runAction(engine::Sequence::create({engine::DelayTime::create(1.0f), engine::FadeOut::create(0.5f)}));
    // Shown now, but still under the stones that are left and the target over them.
    carrot->setVisible(true);
    particle->resetSystem();
    touch->setVisible(broken < STONES);
    runTimeline(1.5f, {});
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::PICKEL, 1.0f);
    if (broken == STONES) ItemManager::getInstance()->removeItem(ItemId::PICKAXE);
}
