/*
 * Shows the icon and polls the consent flag every frame; once it is set, polling ends and three
 * timed sequences start together. Two of them zoom and slide the icon, the third calls leave()
 * after 1.2 s. leave() either fades to the title or, for Chinese without a stored script, fades
 * the icon out and hands over to SentenceManager.
 */
#include "Shell/SplashScene.h"

#include "Common/Constants.h"
#include "Common/DataManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SentenceManager.h"
#include "Screen/SceneLoader.h"
#include "Shell/NativeLauncher.h"
#include "engine/Action.h"
#include "engine/Device.h"
#include "engine/Log.h"

const std::string SplashScene::SCENE_FILE = Constants::SplashScene::NAME;
const std::vector<std::string> SplashScene::SCENE_NODES = {"icon"};

namespace {
const SceneLoader::Registration contract(Constants::SplashScene::NAME, SplashScene::SCENE_NODES);
}  // namespace

SplashScene* SplashScene::create() { return engine::createAutoreleased<SplashScene>(); }

bool SplashScene::init() {
    if (!Tessel::Scene::init()) return false;
    engine::Node* root = SceneLoader::loadInto(this, SCENE_FILE);
    icon = sceneNodeOr<engine::Node>(root, "icon", SCENE_FILE, root);
    scheduleUpdate();
    // This starting scale matters later: the ScaleBy in update() multiplies it, while the ScaleTo
    // after it sets an absolute value.
    if (NativeLauncher::isTablet())
        icon->setScale(0.075f);
    else if (!NativeLauncher::isPhoneX())
        icon->setScale(0.11f);
    return true;
}

void SplashScene::update(float) {
    bool finished = DataManager::getInstance()->personalizeFinished;
    engine::log("update %d", finished ? 1 : 0);
    if (!finished) return;
    // Has to come before the sequences, or each further frame would start them again.
    unscheduleUpdate();
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(1.2f), engine::CallFunc::create([this] { leave(); })}));
    // From 0.11 the icon dips to 0.099 by 1.15 s, rests until 1.3 s and grows to 2.1 by 2.1 s. The
    // slide below waits 1.3 s so that it runs exactly alongside the growth.
    icon->runAction(engine::Sequence::create(
        {engine::DelayTime::create(1.0f), engine::ScaleBy::create(0.15f, 0.9f),
         engine::DelayTime::create(0.15f),
         engine::EaseInOut::create(engine::ScaleTo::create(0.8f, 2.1f), 2.0f)}));
    icon->runAction(engine::Sequence::create(
        {engine::DelayTime::create(1.3f),
         engine::EaseInOut::create(engine::MoveTo::create(0.8f, engine::Vec2(398, -225)), 2.0f)}));
}

void SplashScene::leave() {
    bool chinese = engine::Device::getCurrentLanguage() == engine::LanguageType::CHINESE;
    // A stored value that names no script counts as no choice, as everywhere else.
    if (chinese && SentenceManager::getInstance()->getKey().empty()) {
        icon->runAction(engine::Sequence::create(
            {engine::FadeOut::create(1.0f), engine::DelayTime::create(0.5f),
             engine::CallFunc::create([] { SentenceManager::getInstance()->setupChineseLanguage(); })}));
        // The title is not requested on this path; the callback above takes over after 1.5 s.
        return;
    }
    SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
}
