/*
 * Shows a framed invitation over the current screen. init() loads the layer, starts the opening
 * animation and records the showing; the close button runs the same animation method in reverse,
 * which finally removes the layer. The caller still has to call show() to put the layer on a
 * screen.
 */
#include "Shell/LineAt.h"

#include "Common/Constants.h"
#include "Common/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Screen/Scene.h"
#include "Screen/SceneLoader.h"
#include "Shell/NativeLauncher.h"
#include "engine/Action.h"
#include "engine/Button.h"
#include "engine/ImageView.h"

const std::string LineAt::LAYER_NAME = "LineAt.csb";
const std::vector<std::string> LineAt::SCENE_NODES = {"frame", "frame/close", "frame/image"};

namespace {
const SceneLoader::Registration contract(LineAt::LAYER_NAME, LineAt::SCENE_NODES);
}  // namespace

const std::string LineAt::URL = "https://line.me/R/ti/p/@viradivizi";

LineAt* LineAt::create() { return engine::createAutoreleased<LineAt>(); }

bool LineAt::init() {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    engine::Node* root = SceneLoader::loadInto(this, LAYER_NAME);
    frame = sceneNodeOr<engine::ImageView>(root, Constants::FrameLayer::FRAME, LAYER_NAME, root);
    closeButton = sceneNodeOr<engine::Button>(frame, "close", LAYER_NAME, frame);
    image = sceneNodeOr<engine::ImageView>(frame, "image", LAYER_NAME, frame);
    // The opening fade needs a frame that starts at opacity 0.
    frame->setOpacity(0);
    setWidgetEvent(closeButton, [this] { runAnimation(false); });
    setWidgetEvent(image, [] { NativeLauncher::jumpUrl(URL); });
    runAnimation(true);
    DataManager::getInstance()->saveLineAt();
    return true;
}

void LineAt::runAnimation(bool open) {
    GameManager::getInstance()->createTouchBlockLayer(open ? 0.5f : 0.7f);
    if (open) {
        frame->setScale(0);
        frame->runAction(engine::EaseInOut::create(engine::FadeIn::create(0.5f), 2));
        frame->runAction(engine::Sequence::create(
            {engine::EaseInOut::create(engine::ScaleTo::create(0.4f, 1.2f), 2),
             engine::EaseInOut::create(engine::ScaleTo::create(0.1f, 1.0f), 2)}));
    } else {
        frame->runAction(engine::Sequence::create(
            {engine::EaseInOut::create(engine::ScaleTo::create(0.1f, 1.2f), 2),
             engine::EaseInOut::create(engine::ScaleTo::create(0.4f, 0.0f), 2)}));
        // removeFromParent() comes last because it may destroy the layer that this callback
        // belongs to.
        frame->runAction(engine::Sequence::create(
            {engine::EaseInOut::create(engine::FadeTo::create(0.5f, 0), 2),
             engine::CallFunc::create([this] {
                 NativeLauncher::setupNotification();
                 removeFromParent();
             })}));
    }
    // While closing, the button is off, so a second tap cannot start another removal.
    closeButton->setTouchEnabled(open);
}

// Without a current screen nothing is added.
void LineAt::show() {
    if (Tessel::Scene* screen = SceneManager::getInstance()->currentScene) screen->addChild(this, 100);
}
