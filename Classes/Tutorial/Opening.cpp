/*
 * Builds the picture with its three lines, then plays a chain of timed steps that no tap drives:
 * init() schedules close(), close() zooms the front picture, and startBlackOut() hands the rest to
 * a layer of its own on the running scene. That hand-over matters because this view is removed
 * while the black layer goes on to bring in the pictures and the music. The sentence box is a
 * separate path, joined only through touch().
 */
#include "Tutorial/Opening.h"

#include "Common/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SentenceManager.h"
#include "Manager/SoundManager.h"
#include "Overlay/TutorialLayer.h"
#include "Screen/GameScene.h"
#include "Screen/SceneLoader.h"
#include "Screen/SentenceLayer.h"
#include "engine/Action.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Widget.h"

namespace {
const std::string SKIP = "skip";
const std::string TEXTS[3] = {"1", "2", "3"};
}  // namespace

const std::string Opening::LAYER_NAME = "Opening.csb";
const std::vector<std::string> Opening::SCENE_NODES = {
    ObjectConstants::ObjectName::FRONT, ObjectConstants::ObjectName::FRONT + "/" + SKIP,
    ObjectConstants::ObjectName::FRONT + "/" + TEXTS[0], ObjectConstants::ObjectName::FRONT + "/" + TEXTS[1],
    ObjectConstants::ObjectName::FRONT + "/" + TEXTS[2]};

namespace {
// Reads both constants above, so it has to stay below them: objects at file level are initialised
// in the order they are defined.
const SceneLoader::Registration contract(Opening::LAYER_NAME, Opening::SCENE_NODES);
}  // namespace

// Their own rows: the rows after the bonus names (55 to 62), which other screens read as names.
const int Opening::TEXT_SENTENCES[3] = {63, 64, 65};

Opening* Opening::create() { return engine::createAutoreleased<Opening>(engine::Rect(0, 0, 640, 736)); }

bool Opening::init(const engine::Rect& rect) {
    if (!ObjectLayer::init(rect)) return false;
    engine::Node* root = SceneLoader::loadInto(this, LAYER_NAME);
    if (!filesSound()) return false;
    auto* front = sceneNodeOr<engine::Widget>(root, ObjectConstants::ObjectName::FRONT, LAYER_NAME, root);
    // close() zooms the first entry of this list, so the picture has to be in it before the
    // closing step runs.
    directionList.pushBack(front);

    SentenceManager* sentences = SentenceManager::getInstance();
    // The skip button has no action: input is blocked for the opening's whole life.
    auto* skip = sceneNodeOr<engine::Button>(front, SKIP, LAYER_NAME, front);
    skip->setTitleFontName(sentences->getFontName());
    skip->setTitleText(sentences->getSentence(TutorialLayer::SKIP_TITLE));

    loadLayer();
    show();
    adjusumentBarSize("GirlPaper");
    // Node and row share the index: text "1" gets row 63, "2" row 64 and "3" row 65.
    for (int i = 0; i < 3; ++i) {
        auto* text = sceneNodeOr<engine::Text>(front, TEXTS[i], LAYER_NAME, front);
        text->setString(sentences->getSentence(TEXT_SENTENCES[i]));
        text->setFontName(sentences->getFontName());
    }
    // The block outlasts the 2 s until close(), whose 12 s of ignored input then carry on to 14 s
    // after creation.
    GameManager::getInstance()->createTouchBlockLayer(5.0f);
    runSteps({{2.0f, [this] { close(); }}});
    return true;
}

void Opening::nextScene() {
    // The first call finds 0, leaves 1 and plays the sound; the next finds 1 and only counts.
    int from = sceneCount++;
    if (from == 0) SoundManager::getInstance()->soundEffect(SoundManager::fileName::SLEEP_MAN, 1.0f, 2.0f);
}

void Opening::close() {
    if (closeStarted) {
        engine::log("Opening: already closing");
        return;
    }
    closeStarted = true;
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GIRL_SMILE, 1.0f);
    ProgressManager::getInstance()->complateCondition(ConditionId::OPENING_DONE);
    GameManager::getInstance()->beginIgnoringInteractionEvents(12.0f);
    // With no picture to zoom, the black-out starts at once, so the story still goes on.
    engine::Widget* front = directionList.front();
    if (!front) {
        startBlackOut();
        return;
    }
    front->runAction(engine::Sequence::create(
        {engine::EaseIn::create(engine::ScaleTo::create(4.0f, 2.0f), 6), engine::DelayTime::create(2.0f),
         engine::CallFunc::create([this] { startBlackOut(); })}));
}

void Opening::startBlackOut() {
    engine::Node* screen = SceneManager::getInstance()->currentScene;
    if (!screen) {
        engine::log("Opening: no screen for the black-out");
        return;
    }
    // Starts fully transparent; the fades below bring it in and out.
    BaseLayer* black = BaseLayer::create(engine::Color4B(0, 0, 0, 0));
    if (!black) return;
    black->setContentSize(engine::Size(1000, 1800));
    black->setPosition(-100, -300);
    screen->addChild(black);
    // Every step runs on the black layer: the opening itself leaves half-way through.
    black->runAction(engine::Sequence::create(
        {engine::EaseInOut::create(engine::FadeIn::create(3.0f), 2), engine::DelayTime::create(1.0f),
         engine::CallFunc::create([] {
             // Runs 3 + 1 = 4 s into the sequence, when the screen is fully black, so the change
             // of view is not seen.
             if (GameScene* game = SceneManager::getInstance()->getGameScene()) game->removeObjectLayer();
         }),
         engine::EaseInOut::create(engine::FadeOut::create(3.0f), 2), engine::CallFunc::create([black] {
             // Read before the removal: afterwards the layer has no parent, and the pictures go
             // where it was.
             engine::Node* parent = black->getParent();
             black->removeFromParent();
             if (parent) {
                 if (TutorialLayer* pictures = TutorialLayer::create()) parent->addChild(pictures);
             }
             SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
         })}));
}

void Opening::touch(const engine::Vec2& p) {
    // A box without a parent is off the screen, so the tap takes the usual way.
    if (sentenceLayer && sentenceLayer->getParent()) {
        sentenceLayer->onTouchBegan();
        return;
    }
    ObjectLayer::touch(p);
}
