#include "Screen/FrameLayer.h"

#include "Common/Constants.h"
#include "Manager/AdManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SentenceManager.h"
#include "Manager/SoundManager.h"
#include "Screen/SceneLoader.h"
#include "Screen/Scene.h"
#include "Shell/NativeLauncher.h"
#include "engine/Action.h"
#include "engine/Button.h"
#include "engine/Device.h"
#include "engine/ImageView.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

namespace {
constexpr int CLOSE_TITLE = 38;
const char* const HOW_TO_PLAY = "あそびかたを見る？";
const char* const TAP_THE_SIGNAL = "信号をタップしてスタート位置を決めよう！";

bool japanese() { return engine::Device::getCurrentLanguage() == engine::LanguageType::JAPANESE; }

/// The Japanese captions and the sentence each one stands for.
struct Caption {
    const char* path;
    int sentence;
};
const Caption CAPTIONS[] = {{"Yes/hint", 2}, {"No/hint", 2}, {"hint", 2},  {"restart", 13},
                            {"item", 4},     {"movie", 3},   {"bonus", 10}, {"title", 8}};
}  // namespace

const std::string FrameLayer::fileName::ESCAPE = "iconmonstr-handshake-6-240.png";
const std::string FrameLayer::fileName::HINT = "iconmonstr-light-bulb-18-240-2.png";
const std::string FrameLayer::fileName::WARNING = "iconmonstr-warning-3-240.png";
const std::string FrameLayer::fileName::CLEAR = "clear.png";
const std::string FrameLayer::EN_OK = "";
const std::string FrameLayer::SCENE_FILE = Constants::FrameLayer::NAME;
const std::vector<std::string> FrameLayer::SCENE_NODES = {
    "frame", "frame/Yes", "frame/No", "frame/close", "frame/close/label", "frame/text", "frame/image",
    "frame/frame", "frame/Yes/hint", "frame/No/hint", "frame/hint", "frame/restart", "frame/item",
    "frame/movie", "frame/bonus", "frame/title", "frame/ad"};

FrameLayer* FrameLayer::createWithText(FrameType type, const std::string& message,
                                       const std::string& picture) {
    return engine::createAutoreleasedWith<FrameLayer>(
        [&](FrameLayer& layer) { return layer.initWithText(type, message, picture); });
}

FrameLayer::FrameLayer() { AdManager::getInstance()->hideNativeMovie(); }

FrameLayer::~FrameLayer() { AdManager::getInstance()->showPanelView(); }

engine::Node* FrameLayer::framePart(const std::string& path) const { return SceneLoader::find(frameSprite, path); }

bool FrameLayer::initWithText(FrameType type, const std::string& message, const std::string& picture) {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    engine::Node* root = SceneLoader::loadOrEmpty(SCENE_FILE);
    frameSprite = sceneNodeOr<engine::Sprite>(root, Constants::FrameLayer::FRAME, SCENE_FILE, root);
    frameType = type;
    messageText = sceneNodeOr<engine::Text>(frameSprite, Constants::FrameLayer::TEXT, SCENE_FILE, frameSprite);

    closeButton = sceneNodeOr<engine::Button>(frameSprite, "close", SCENE_FILE, frameSprite);
    SentenceManager::getInstance()->showSentence(closeButton->getChildByName<engine::Text>("label"), CLOSE_TITLE);
    if (!NativeLauncher::isTablet()) closeButton->setPositionY(closeButton->getPositionY() + 124.5f);
    engine::ImageView* image =
        sceneNodeOr<engine::ImageView>(frameSprite, Constants::FrameLayer::IMAGE, SCENE_FILE, frameSprite);
    if (!picture.empty()) image->loadTexture(picture);

    createButtons();
    setup();
    runAnimation(true);

    // The panel leaves the loaded file (the rest is dropped) and becomes the dialog's own.
    frameSprite->retain();
    frameSprite->removeFromParentAndCleanup(false);
    addChild(frameSprite);
    frameSprite->release();

    setMessage(message);
    show();
    if (engine::Node* ad = framePart("ad")) ad->setVisible(message == "ad");
    messageText->setFontName(SentenceManager::getInstance()->getFontName());
    return true;
}

void FrameLayer::createButtons() {
    yesButton = sceneNodeOr<engine::Button>(frameSprite, "Yes", SCENE_FILE, frameSprite);
    noButton = sceneNodeOr<engine::Button>(frameSprite, "No", SCENE_FILE, frameSprite);
    closeButton = sceneNodeOr<engine::Button>(frameSprite, "close", SCENE_FILE, frameSprite);
    setWidgetEvent(yesButton, [this] {
        close();
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, 0.5f);
    });
    setWidgetEvent(noButton, [this] {
        close();
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::NO_BTN, 0.5f);
    });
    setWidgetEvent(closeButton, [this] {
        close();
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::NO_BTN, 0.5f);
    });
    if (!japanese()) {
        std::string font = SentenceManager::getInstance()->getFontName();
        yesButton->setTitleFontName(font);
        noButton->setTitleFontName(font);
    }
}

void FrameLayer::setup() {
    if (frameType == MESSAGE)
        hiddenButtons();
    else if (frameType == OK)
        hiddenNoButton();
}

void FrameLayer::hiddenButtons() {
    noButton->setVisible(false);
    yesButton->setVisible(false);
    messageText->setPositionY(frameSprite->getContentSize().height / 2);
    closeButton->setVisible(false);
    if (engine::Node* inner = frameSprite->getChildByName("frame")) inner->setVisible(false);
}

void FrameLayer::hiddenNoButton() {
    noButton->setVisible(false);
    yesButton->setPositionX(frameSprite->getContentSize().width / 2);
    yesButton->setTitleText(EN_OK);
    closeButton->setVisible(false);
}

void FrameLayer::setTouchEvent(const std::function<void()>& callback) {
    setWidgetEvent(yesButton, [this, callback] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, 0.5f);
        if (callback) callback();
        runAnimation(false);
    });
}

void FrameLayer::setTouchEventNo(const std::function<void()>& callback) {
    setWidgetEvent(noButton, [callback] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, 0.5f);
        if (callback) callback();
    });
}

void FrameLayer::setMessage(const std::string& message) {
    bool ja = japanese();
    messageText->setString(ja ? "" : message);
    if (message == HOW_TO_PLAY || message == TAP_THE_SIGNAL) messageText->setString(message);
    if (!ja) return;
    yesButton->setTitleText("");
    noButton->setTitleText("");
    SentenceManager* sentences = SentenceManager::getInstance();
    for (const Caption& caption : CAPTIONS)
        if (engine::Node* node = framePart(caption.path))
            node->setVisible(message == sentences->getSentence(caption.sentence));
}

void FrameLayer::show() {
    if (getParent()) return;
    if (Tessel::Scene* screen = SceneManager::getInstance()->currentScene) screen->addChild(this, 100);
}

void FrameLayer::close() { runAnimation(false); }

void FrameLayer::runAnimation(bool open) {
    yesButton->setTouchEnabled(open);
    noButton->setTouchEnabled(open);
    frameSprite->setOpacity(open ? 255 : 0);
    if (open) return;
    // The close button stops too: a detached dialog must not fire again.
    closeButton->setTouchEnabled(false);
    AdManager::getInstance()->showPanelView();
    removeFromParent();
}

void FrameLayer::setWidgetEvent(engine::Button* button, const std::function<void()>& callback) {
    if (!button) return;
    button->addTouchEventListener([button, callback](engine::Ref*, engine::Widget::TouchEventType type) {
        if (type != engine::Widget::TouchEventType::ENDED) return;
        if (callback) callback();
        button->setTouchEnabled(false);
        button->runAction(engine::Sequence::create(
            {engine::DelayTime::create(1.0f),
             engine::CallFunc::create([button] { button->setTouchEnabled(true); })}));
    });
}
