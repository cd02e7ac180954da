/*
 * Builds the title screen, plays its intro and leads on to the game. init() looks up the scene's
 * widgets through createButtons, which starts the chain fadeImages, introFinished and, at its end,
 * enabling touch on the `fade` image; a tap on that image calls sceneTransition. The warning
 * dialog of showFrameLayer also ends in sceneTransition, after resetting the data. Blocks on input
 * that are opened without a duration have to be ended by a later callback.
 */
#include "Shell/TitleScene.h"

#include <algorithm>
#include "Common/Constants.h"
#include "Common/DataManager.h"
#include "Common/MessageConstants.h"
#include "Common/ObjectConstants.h"
#include "Manager/AdManager.h"
#include "Manager/Animator.h"
#include "Manager/GameManager.h"
#include "Manager/MemoManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SentenceManager.h"
#include "Manager/Story.h"
#include "Screen/BaseLayer.h"
#include "Screen/FrameLayer.h"
#include "Screen/SceneLoader.h"
#include "Shell/LineAt.h"
#include "Shell/NativeLauncher.h"
#include "Screen/ScreenParts.h"
#include "engine/Action.h"
#include "engine/Button.h"
#include "engine/Device.h"
#include "engine/Director.h"
#include "engine/ImageView.h"
#include "engine/KeyValueStore.h"

namespace T = Constants::TitleScene;

const std::vector<std::string> TitleScene::SCENE_NODES = {
    T::NEW_GAME, T::LOAD_GAME, T::CREDIT, T::TITLE, T::TITLE_NAME, T::TITLE_CHANGE,
    T::FADE, T::CHALLENGE, ObjectName::OBJ};

namespace {
// Stays below SCENE_NODES, because the list must be initialised before it is handed over here.
const SceneLoader::Registration contract(Constants::TitleScene::NAME, TitleScene::SCENE_NODES);
}  // namespace

namespace {
bool cleared() {
    return Story::isSecondRun();
}
}  // namespace

TitleScene* TitleScene::create() { return engine::createAutoreleased<TitleScene>(); }

bool TitleScene::init() {
    if (!Tessel::Scene::init()) return false;
    AdManager::getInstance();
    MemoManager::getInstance()->enabled = false;
    // Comes before the title name is scaled and moved below, since this call sets the widget
    // pointers.
    createButtons();
    showSnow();
    NativeLauncher::hideHeaderBanner();
    NativeLauncher::hideFooterBanner();
    engine::KeyValueStore::getInstance().setBoolForKey(DataManager::IS_REVIEW, false);
    float h = NativeLauncher::getFrameOutHeight();
    // Shrinks the name to leave room for the height h at both ends, but never enlarges it. With h
    // = 0 the quotient is about 1.22 and the scale stays 1; with h = 200 it is 985 / 1136, about
    // 0.87.
    titleName->setScale(std::min(1.0f, (1385.0f - 2 * h) / 1136.0f));
    titleName->setPositionY(titleName->getPositionY() - h);
    return true;
}

void TitleScene::createButtons() {
    const std::string& file = T::NAME;
    engine::Node* root = SceneLoader::loadInto(this, file);
    newButton = sceneNodeOr<engine::Button>(root, T::NEW_GAME, file, root);
    loadButton = sceneNodeOr<engine::Button>(root, T::LOAD_GAME, file, root);
    creditButton = sceneNodeOr<engine::Button>(root, T::CREDIT, file, root);
    title = sceneNodeOr<engine::ImageView>(root, T::TITLE, file, root);
    titleName = sceneNodeOr<engine::ImageView>(root, T::TITLE_NAME, file, root);
    titleChange = sceneNodeOr<engine::ImageView>(root, T::TITLE_CHANGE, file, root);
    fade = sceneNodeOr<engine::ImageView>(root, T::FADE, file, root);
    challenge = sceneNodeOr<engine::ImageView>(root, T::CHALLENGE, file, root);
    obj = sceneNodeOr<engine::ImageView>(root, ObjectName::OBJ, file, root);

    bool done = cleared();
    challenge->setVisible(done);
    obj->setVisible(done);

    std::string key = SentenceManager::getInstance()->getKey();
    // Japanese, English and an empty key keep the picture from the scene file. Any other key is
    // put into the file name as it stands, so a matching "title<key>.png" has to exist.
    if (key != "Japanese" && key != "English" && !key.empty())
        titleName->loadTexture("title" + key + ".png");
    // Last, because it uses `fade` and `titleChange` and starts the actions that later touch the
    // other widgets.
    fadeImages();
}

void TitleScene::fadeImages() {
    titleChange->setVisible(cleared());
    // The callback is attached at once, but introFinished enables touch on the image only when the
    // intro is over.
    setWidgetEvent(fade, [this] { sceneTransition(SceneManager::GAME); });
    fade->setOpacity(255);
    // Built while no screen is current only when the title is the first screen.
    float delay = SceneManager::getInstance()->currentScene ? 2.0f : 0.0f;
    // The cover is gone and introFinished runs after 2 s when this is the first screen, otherwise
    // after 4 s, the delay leaving time for the change of screen.
    fade->runAction(engine::Sequence::create({engine::DelayTime::create(delay),
                                              engine::FadeOut::create(2.0f),
                                              engine::CallFunc::create([this] { introFinished(); })}));
}

void TitleScene::introFinished() {
    // Runs in a first game too, where createButtons has hidden the image, so the fade then shows
    // nothing.
    challenge->runAction(
        engine::Sequence::create({engine::DelayTime::create(1.0f), engine::FadeIn::create(2.0f)}));
    // This early answer only sets the length of the pause; the callback asks again before it shows
    // the invitation. Touch is enabled 3.2 s from here if the answer is true, otherwise 3.4 s.
    bool invitationDealtWith = DataManager::getInstance()->isShowLineAt();
    titleName->runAction(engine::Sequence::create(
        {engine::DelayTime::create(1.0f),
         engine::EaseInOut::create(engine::FadeIn::create(2.0f), 2.0f),
         engine::DelayTime::create(invitationDealtWith ? 0.0f : 0.2f),
         engine::CallFunc::create([this] {
             // The returns leave only this callback. The sequence goes on to enable touch, so no
             // language is left with a title that cannot be tapped.
             if (DataManager::getInstance()->isShowLineAt()) return;
             engine::LanguageType lang = engine::Device::getCurrentLanguage();
             if (lang != engine::LanguageType::JAPANESE && lang != engine::LanguageType::KOREAN &&
                 lang != engine::LanguageType::CHINESE)
                 return;
             if (LineAt* invitation = LineAt::create()) addChild(invitation);
         }),
         engine::DelayTime::create(0.2f),
         engine::CallFunc::create([this] { fade->setTouchEnabled(true); })}));
}

void TitleScene::sceneTransition(int type) {
    // One change of screen per visit.
    if (leaving) return;
    leaving = true;
    // The number is cast unchecked, so callers have to pass one of the SceneType values.
    auto sceneType = static_cast<SceneManager::SceneType>(type);
    whiteLayer = BaseLayer::create(engine::Color4B(255, 255, 255, 255));
    whiteLayer->setOpacity(0);
    addChild(whiteLayer);
    // Has no duration, so both paths below must call endIgnoringInteractionEvents before they
    // change the scene.
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    // With the music volume at 0 the movie is left out: the screen turns white over 2 s and the
    // scene changes then.
    if (DataManager::getInstance()->getBgmVolume() == 0) {
        whiteLayer->runAction(engine::Sequence::create(
            {engine::FadeIn::create(2.0f), engine::CallFunc::create([sceneType] {
                 GameManager::getInstance()->endIgnoringInteractionEvents();
                 SceneManager::getInstance()->sceneWithFade(sceneType, 2.0f);
             })}));
        return;
    }
    Animator::getInstance()->showMovie("title.mp4", MOVIE_SECONDS);
    titleName->runAction(engine::FadeOut::create(0.2f));
    BaseLayer* layer = whiteLayer;
    // After 1 s the still transparent white layer becomes opaque black behind the movie. The scene
    // changes 6 s later, 7 s after the tap, with a black fade that matches the layer.
    runAction(engine::Sequence::create({engine::DelayTime::create(1.0f),
                                        engine::CallFunc::create([layer] {
                                            layer->setOpacity(255);
                                            layer->setColor(engine::Color3B::BLACK);
                                        }),
                                        engine::DelayTime::create(6.0f),
                                        engine::CallFunc::create([sceneType] {
                                            GameManager::getInstance()->endIgnoringInteractionEvents();
                                            SceneManager::getInstance()->sceneWithFade(
                                                sceneType, 2.0f, engine::Color3B::BLACK);
                                        })}));
}

// Forwards to the shared tap helper, so the callback runs when a touch ends on the widget and a
// null widget is ignored.
void TitleScene::setWidgetEvent(engine::Widget* widget, const std::function<void()>& callback) {
    ScreenParts::onTouchEnded(widget, callback);
}

void TitleScene::showFrameLayer() {
    // For a second, further taps cannot open another dialog on top of this one.
    GameManager::getInstance()->beginIgnoringInteractionEvents(1.0f);
    std::string message = MessageConstants::FrameLayer::EN_NEW_GAME;
    engine::LanguageType lang = engine::Device::getCurrentLanguage();
    if (lang == engine::LanguageType::JAPANESE)
        message = MessageConstants::FrameLayer::NEW_GAME;
    else if (lang == engine::LanguageType::KOREAN)
        message = "그 동안의 데이터는 사라집니다.\n\n진행하시겠습니까?";
    FrameLayer* dialog =
        FrameLayer::createWithText(FrameLayer::YES_NO, message, FrameLayer::fileName::WARNING);
    if (!dialog) return;
    dialog->setTouchEvent([this] {
        // The data is reset before the transition is requested, so the game scene does not start
        // from the old progress.
        ProgressManager::getInstance()->resetAllData();
        sceneTransition(SceneManager::GAME);
        AdManager::getInstance()->hideNativeMovie();
    });
    dialog->show();
}

void TitleScene::showImage(const std::string& file, bool fadeIn) {
    GameManager* game = GameManager::getInstance();
    // Ended by the sequence below once the image has faded in, so a tap cannot close it half
    // shown.
    game->beginIgnoringInteractionEvents();
    engine::ImageView* image = engine::ImageView::create(file);
    engine::Size visible = engine::Director::getInstance().getVisibleSize();
    engine::Vec2 origin = engine::Director::getInstance().getVisibleOrigin();
    // The visible area need not start at 0, so its origin is added: with origin x 20 and width 600
    // the centre is at x 320.
    image->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
    image->setTouchEnabled(true);
    image->setOpacity(fadeIn ? 0 : 255);
    // Runs even when the image starts opaque, because its last step is what ends the block on
    // input.
    image->runAction(engine::Sequence::create(
        {engine::FadeIn::create(0.5f),
         engine::CallFunc::create([] { GameManager::getInstance()->endIgnoringInteractionEvents(); })}));
    setWidgetEvent(image, [image] {
        GameManager::getInstance()->beginIgnoringInteractionEvents();
        // Input is released before the image is removed, so the image itself must stop taking
        // taps, or a second one could start the closing again.
        image->setTouchEnabled(false);
        // RemoveSelf stands last because the sequence runs on the very image that it removes; the
        // input block has to be lifted before that.
        image->runAction(engine::Sequence::create(
            {engine::FadeOut::create(0.5f), engine::CallFunc::create([] {
                 GameManager::getInstance()->endIgnoringInteractionEvents();
             }),
             engine::RemoveSelf::create()}));
    });
    addChild(image);
}

void TitleScene::fadeLabels() {
    // All times below build on d. With d = 2 the name fades in from 2 to 5 s and the labels from 7
    // to 10 s, taking taps from 10.5 s; with d = 0 the labels run from 3 to 6 s and take taps from
    // 6.5 s.
    float d = SceneManager::getInstance()->currentScene ? 2.0f : 0.0f;
    titleName->runAction(
        engine::Sequence::create({engine::DelayTime::create(d), engine::FadeIn::create(3.0f)}));
    for (engine::ImageView* label : labels) {
        label->runAction(engine::Sequence::create(
            {engine::DelayTime::create(2 * d + 3), engine::FadeIn::create(3.0f),
             engine::DelayTime::create(0.5f),
             engine::CallFunc::create([label] { label->setTouchEnabled(true); })}));
    }
    // 2 * d + 6 is the moment when the labels are fully visible: their delay of 2 * d + 3 plus the
    // 3 s fade.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(2 * d + 6),
         engine::CallFunc::create([] { NativeLauncher::setupNotification(); })}));
}
