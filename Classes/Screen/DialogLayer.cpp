/*
 * Gives the modal panels their shared behaviour. A subclass loads its scene file and sets panel
 * and messageText; findButtons then picks the buttons out of the panel, and adoptPanel moves the
 * panel under the dialog. The other helpers use these pointers mostly unchecked, so that setup has
 * to come first.
 */
#include "Screen/DialogLayer.h"

#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Screen/Scene.h"
#include "Screen/SceneLoader.h"
#include "engine/Action.h"
#include "engine/Button.h"
#include "engine/Text.h"

namespace {
const std::string INNER_FRAME = "frame";
}  // namespace

void DialogLayer::setTouchEvent(const std::function<void()>& action) {
    // The action runs while the dialog is still attached; only then does runAnimation(false) take
    // it off the screen.
    setWidgetEvent(yesButton, [this, action] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, 0.5f);
        if (action) action();
        runAnimation(false);
    });
}

void DialogLayer::setTouchEventNo(const std::function<void()>& action) {
    setWidgetEvent(noButton, [action] {
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, 0.5f);
        if (action) action();
    });
}

void DialogLayer::hiddenNoButton() {
    noButton->setVisible(false);
    closeButton->setVisible(false);
    yesButton->setPositionX(panel->getContentSize().width / 2);
    yesButton->setTitleText(okTitle);
}

void DialogLayer::hiddenButtons() {
    yesButton->setVisible(false);
    noButton->setVisible(false);
    closeButton->setVisible(false);
    if (engine::Node* inner = panel->getChildByName(INNER_FRAME)) inner->setVisible(false);
    messageText->setPositionY(panel->getContentSize().height / 2);
}

void DialogLayer::show() {
    // A node can have only one parent, so a repeated call does nothing. Without a current screen
    // the dialog stays unattached.
    if (getParent()) return;
    if (Tessel::Scene* screen = SceneManager::getInstance()->currentScene) screen->addChild(this, 100);
}

void DialogLayer::setWidgetEvent(engine::Button* button, const std::function<void()>& action) {
    if (!button) return;
    button->addTouchEventListener([button, action](engine::Ref*, engine::Widget::TouchEventType type) {
        if (type != engine::Widget::TouchEventType::ENDED) return;
        if (action) action();
        button->setTouchEnabled(false);
        button->runAction(engine::Sequence::create(
            {engine::DelayTime::create(1.0f), engine::CallFunc::create([button] { button->setTouchEnabled(true); })}));
    });
}

void DialogLayer::findButtons(const std::string& file) {
    yesButton = sceneNodeOr<engine::Button>(panel, "Yes", file, panel);
    noButton = sceneNodeOr<engine::Button>(panel, "No", file, panel);
    closeButton = sceneNodeOr<engine::Button>(panel, "close", file, panel);
}

void DialogLayer::fitMessage() {
    if (!messageText) return;
    if (messageSize <= 0) messageSize = messageText->getFontSize();
    // Starting again from the stored size lets the text grow back: a message shrunk from 28 to 18
    // points does not leave the next, shorter one at 18.
    messageText->setFontSize(messageSize);
    if (!messageText->shrinkToFit(MIN_MESSAGE_SIZE))
        engine::log("DialogLayer: the message does not fit its panel even at %g points", MIN_MESSAGE_SIZE);
}

void DialogLayer::adoptPanel() {
    // Removal drops the old parent's reference, which may be the last one; the extra reference
    // keeps the panel alive until addChild has taken its own. Passing false for the cleanup keeps
    // the panel's actions and callbacks.
    panel->retain();
    panel->removeFromParentAndCleanup(false);
    addChild(panel);
    panel->release();
}

engine::Node* DialogLayer::panelPart(const std::string& path) const { return SceneLoader::find(panel, path); }
