#include "Screen/FrameLayer.h"

#include "Manager/AdManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SentenceManager.h"
#include "Manager/SoundManager.h"
#include "Screen/Scene.h"
#include "engine/Action.h"
#include "engine/Button.h"
#include "engine/ImageView.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

const std::string FrameLayer::fileName::ESCAPE = "iconmonstr-handshake-6-240.png";
const std::string FrameLayer::fileName::HINT = "iconmonstr-light-bulb-18-240-2.png";
const std::string FrameLayer::fileName::WARNING = "iconmonstr-warning-3-240.png";
const std::string FrameLayer::fileName::CLEAR = "clear.png";
const std::string FrameLayer::EN_OK = "";

FrameLayer* FrameLayer::createWithText(FrameType type, const std::string& message,
                                       const std::string& picture) {
    auto* layer = new FrameLayer();
    if (layer->initWithText(type, message, picture)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

FrameLayer::~FrameLayer() { AdManager::getInstance()->showPanelView(); }

bool FrameLayer::initWithText(FrameType type, const std::string& message, const std::string& picture) {
    AdManager::getInstance()->hideNativeMovie();
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    frameType = type;
    frameSprite = engine::Sprite::create();
    frameSprite->setName("frame");
    frameSprite->setContentSize(engine::Size(560, 420));
    frameSprite->setPosition(320, 692);
    addChild(frameSprite);
    messageText = engine::Text::create("", SentenceManager::getInstance()->getFontName(), 28);
    messageText->setName("text");
    messageText->setPosition(280, 260);
    frameSprite->addChild(messageText);
    auto* image = engine::ImageView::create();
    image->setName("image");
    if (!picture.empty()) image->loadTexture(picture);
    frameSprite->addChild(image);
    createButtons();
    closeButton->setTitleText(SentenceManager::getInstance()->getSentence(38));
    setup();
    runAnimation(true);
    setMessage(message);
    show();
    return true;
}

void FrameLayer::createButtons() {
    auto make = [this](const char* name, float x, float y) {
        engine::Button* button = engine::Button::create();
        button->setName(name);
        button->setContentSize(engine::Size(190, 80));
        button->setPosition(x, y);
        frameSprite->addChild(button);
        return button;
    };
    yesButton = make("Yes", 150, 70);
    noButton = make("No", 410, 70);
    closeButton = make("close", 280, 480);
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
}

void FrameLayer::setup() {
    if (frameType == MESSAGE) {
        yesButton->setVisible(false);
        noButton->setVisible(false);
        closeButton->setVisible(false);
        messageText->setPositionY(frameSprite->getContentSize().height / 2);
    } else if (frameType == OK) {
        noButton->setVisible(false);
        yesButton->setPositionX(frameSprite->getContentSize().width / 2);
        yesButton->setTitleText(EN_OK);
        closeButton->setVisible(false);
    }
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

void FrameLayer::setMessage(const std::string& message) { messageText->setString(message); }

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
