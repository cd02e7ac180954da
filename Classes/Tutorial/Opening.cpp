#include "Tutorial/Opening.h"

#include "Manager/GameManager.h"
#include "Manager/MemoManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SentenceManager.h"
#include "Manager/SoundManager.h"
#include "Screen/GameScene.h"
#include "Screen/SentenceLayer.h"
#include "engine/Action.h"
#include "engine/Widget.h"

namespace {
constexpr int OPENING_DONE = 2009;
constexpr int OPENING_STORY = 50;
}  // namespace

Opening* Opening::create() { return engine::createAutoreleased<Opening>(engine::Rect(0, 0, 640, 736)); }

bool Opening::init(const engine::Rect& rect) {
    if (!ObjectLayer::init(rect)) return false;
    engine::Panel* panel = engine::Panel::create();
    panel->setName("front");
    panel->setContentSize(engine::Size(640, 736));
    addChild(panel);
    directionList.pushBack(panel);
    sentenceLayer = SentenceLayer::createWithText(
        SentenceManager::getInstance()->getSentence(OPENING_STORY), "", "*");
    if (sentenceLayer) {
        sentenceLayer->retain();
        sentenceLayer->setPositionY(-300);
        addChild(sentenceLayer);
    }
    return true;
}

Opening::~Opening() {
    if (sentenceLayer) sentenceLayer->release();
}

void Opening::nextScene() {
    int from = sceneCount++;
    if (from == 0) SoundManager::getInstance()->soundEffect(SoundManager::fileName::SLEEP_MAN, 1.0f, 2.0f);
}

void Opening::close() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GIRL_SMILE, 1.0f);
    ProgressManager::getInstance()->complateCondition(OPENING_DONE);
    GameManager::getInstance()->beginIgnoringInteractionEvents(12.0f);
    if (engine::Widget* first = directionList.front())
        first->runAction(engine::EaseIn::create(engine::ScaleTo::create(4.0f, 2.0f), 6));
    // The closing step: the view leaves and the field comes back with its bars, music and memo.
    runAction(engine::Sequence::create({engine::DelayTime::create(2.0f), engine::CallFunc::create([] {
        GameScene* game = SceneManager::getInstance()->getGameScene();
        if (!game) return;
        game->removeObjectLayer();
        GameManager::getInstance()->showButtons();
        game->setVisibleAds();
        SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
        MemoManager::getInstance()->enabled = true;
    })}));
}

void Opening::touch(const engine::Vec2& p) {
    if (sentenceLayer && sentenceLayer->getParent()) {
        sentenceLayer->onTouchBegan();
        return;
    }
    ObjectLayer::touch(p);
}
