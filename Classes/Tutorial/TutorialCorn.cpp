/*
 * Runs one use of an item as a chain: the target set in init() calls unscrew(), whose fade ends in
 * close(), which waits and then leaves through closeNow().
 */
#include "Tutorial/TutorialCorn.h"

#include "Manager/SoundManager.h"
#include "Manager/SceneManager.h"
#include "Screen/GameScene.h"
#include "Tutorial/TutorialSentence.h"
#include "engine/Action.h"

namespace {
constexpr int USE_STEP = 5;
constexpr int USE_SENTENCE = 44;
}  // namespace

const std::string TutorialCorn::LAYER_NAME = "TutorialCorn.csb";

namespace {
const ObjectLayer::Registration registration("TutorialCorn", TutorialCorn::LAYER_NAME,
                                             [] { return TutorialCorn::create(); });
}  // namespace

TutorialCorn* TutorialCorn::create() { return createView<TutorialCorn>(); }

bool TutorialCorn::init() {
    if (!initView(LAYER_NAME)) return false;
    screw = need<engine::Widget>("obj");
    setItemTarget(screw, {{{ItemId::SCREWDRIVER}, [this](ItemManager::ItemType) { unscrew(); }}});
    // The instruction is shown only over a view whose nodes were all found.
    if (isComplete()) showLayer();
    return finishView("TutorialCorn");
}

void TutorialCorn::showLayer() {
    if (TutorialSentence::count != USE_STEP) return;
    ItemManager::getInstance()->resetCurrentItemType();
    TutorialSentence::present(USE_SENTENCE);
}

void TutorialCorn::unscrew() {
    // The 1.5 s match the chain that follows: 0.5 s of fade and the 1 s wait in close().
    runTimeline(1.5f, {});
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::SCWREW, 1.0f);
    screw->runAction(engine::Sequence::create(
        {engine::FadeOut::create(0.5f), engine::CallFunc::create([this] { close(); })}));
}

void TutorialCorn::close() {
    runSteps({{1.0f, [this] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::FALL, 1.0f);
        GameScene* game = SceneManager::getInstance()->getGameScene();
        // With room, box and screw on the stack, 3 - 2 leaves the room; opened from the room, 2 -
        // 1 does. No game scene also gives 1.
        closeNow(game && game->getObjectLayers().size() == 3 ? 2 : 1);
    }}});
}
