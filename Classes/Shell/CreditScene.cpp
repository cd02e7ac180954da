/*
 * Shows the credits and leaves them on a tap. createButtons() loads the scene, keeps the credits
 * node untouchable for the first 3 s and attaches the tap handler, which starts the fade to the
 * title.
 */
#include "Shell/CreditScene.h"

#include "Common/Constants.h"
#include "Manager/SceneManager.h"
#include "Screen/SceneLoader.h"
#include "Shell/NativeLauncher.h"
#include "Screen/ScreenParts.h"
#include "engine/Action.h"
#include "engine/Widget.h"

const std::vector<std::string> CreditScene::SCENE_NODES = {Constants::CreditScene::SENTENCE};

namespace {
// The node list is defined above because static objects in one file are built in order, and this
// one is handed the list.
const SceneLoader::Registration contract(Constants::CreditScene::NAME, CreditScene::SCENE_NODES);
}  // namespace

CreditScene* CreditScene::create() { return engine::createAutoreleased<CreditScene>(); }

bool CreditScene::init() {
    if (!Tessel::Scene::init()) return false;
    createButtons();
    NativeLauncher::hideHeaderBanner();
    NativeLauncher::hideFooterBanner();
    return true;
}

void CreditScene::createButtons() {
    const std::string& file = Constants::CreditScene::NAME;
    engine::Node* root = SceneLoader::loadInto(this, file);
    sentence = sceneNodeOr<engine::Widget>(root, Constants::CreditScene::SENTENCE, file, root);
    // Touch is off before the timer starts, so a tap carried over from the previous screen does
    // not skip the credits.
    sentence->setTouchEnabled(false);
    // Both callbacks need just the credits node, so they capture its pointer and not the scene.
    engine::Widget* target = sentence;
    sentence->runAction(engine::Sequence::create(
        {engine::DelayTime::create(3.0f),
         engine::CallFunc::create([target] { target->setTouchEnabled(true); })}));
    setWidgetEvent(sentence, [target] {
        // One change of screen per visit, however often the credits are tapped during the fade.
        target->setTouchEnabled(false);
        SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
    });
}

void CreditScene::setWidgetEvent(engine::Widget* widget, const std::function<void()>& callback) {
    ScreenParts::onTouchEnded(widget, callback);
}
