/*
 * Builds the phone's screen and ties what it shows to two saved facts: whether the phone is
 * unlocked and whether the store password was entered. init() loads the nodes, adds a lock screen
 * if needed, binds the icons and then calls loadLayer(), which starts the install animation when
 * the password is in but the second icon is not yet white. The icon's colour is itself the
 * installed state, read by the tap handler and by loadLayer(). While the phone is locked, touches
 * and closing are also passed to the lock screen.
 */
#include "MiniGame/SmartPhoneLayer.h"

#include "Common/Common.h"
#include "Common/Constants.h"
#include "Common/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "MiniGame/GameLayer.h"
#include "MiniGame/PassCodeDisplay.h"
#include "MiniGame/StoreInput.h"
#include "Screen/SceneLoader.h"
#include "Shell/NativeBridge.h"
#include "engine/Action.h"
#include "engine/ImageView.h"
#include "engine/ProgressBar.h"
#include "engine/Text.h"

namespace {
constexpr int FIRST_GAME = 1;
constexpr int SECOND_GAME = 2;
const std::string ICON = "icon";
const std::string LABEL = "label";
const std::string GAUGE = "gauge";
const std::string PERCENT = "%";

std::string front(const std::string& path) { return ObjectConstants::ObjectName::FRONT + "/" + path; }
std::string icon(int number) { return ICON + Tessel::Common::to_string(number); }

// Builds the delayed step only; nothing happens until a node runs the returned action.
engine::Action* after(float seconds, const std::function<void()>& step) {
    return engine::Sequence::create({engine::DelayTime::create(seconds), engine::CallFunc::create(step)});
}
}  // namespace

const std::string SmartPhoneLayer::LAYER_NAME = "SmartPhoneLayer.csb";
const std::string SmartPhoneLayer::STATUS_BAR = "StatusBar.csb";
const std::vector<std::string> SmartPhoneLayer::SCENE_NODES = {
    ObjectConstants::ObjectName::FRONT, front(icon(2)),           front(icon(2) + "/" + LABEL),
    front(icon(3)),                     front(icon(3) + "/" + LABEL), front(GAUGE),
    front(GAUGE + "/" + PERCENT),       front(GAUGE + "/" + GAUGE)};

namespace {
const SceneLoader::Registration contract(SmartPhoneLayer::LAYER_NAME, SmartPhoneLayer::SCENE_NODES);
const SceneLoader::Registration statusBar(SmartPhoneLayer::STATUS_BAR, {});
}  // namespace

SmartPhoneLayer* SmartPhoneLayer::create() {
    return engine::createAutoreleased<SmartPhoneLayer>(engine::Rect(0, 0, 640, 736));
}

SmartPhoneLayer::~SmartPhoneLayer() {
    // Pairs with the retain() in init(). The pointer is null when the phone was already unlocked
    // at creation.
    if (lockScreen) lockScreen->release();
}

bool SmartPhoneLayer::init(const engine::Rect& rect) {
    if (!ObjectLayer::init(rect)) return false;
    engine::Node* root = SceneLoader::loadInto(this, LAYER_NAME);
    if (!filesSound()) return false;
    auto* panel = sceneNodeOr<engine::Widget>(root, ObjectConstants::ObjectName::FRONT, LAYER_NAME, root);
    directionList.pushBack(panel);
    if (!PassCodeDisplay::isUnlocked()) {
        lockScreen = PassCodeDisplay::create();
        if (lockScreen) {
            // The extra reference keeps the pointer valid after the lock screen leaves its parent,
            // since close() and the touch methods still read it.
            lockScreen->retain();
            addChild(lockScreen);
        }
    }
    // The icon numbers are one ahead of the games: icon 2 opens game 1 and icon 3 opens game 2.
    firstGameIcon = sceneNodeOr<engine::ImageView>(panel, icon(2), LAYER_NAME, panel);
    secondGameIcon = sceneNodeOr<engine::ImageView>(panel, icon(3), LAYER_NAME, panel);
    installGauge = sceneNodeOr<engine::Widget>(panel, GAUGE, LAYER_NAME, panel);
    gaugeText = sceneNodeOr<engine::Text>(installGauge, PERCENT, LAYER_NAME, installGauge);
    gaugeBar = sceneNodeOr<engine::ProgressBar>(installGauge, GAUGE, LAYER_NAME, installGauge);
    gaugeBar->setPercent(0);
    if (!NativeBridge::isJapan()) {
        auto* first = sceneNodeOr<engine::ImageView>(firstGameIcon, LABEL, LAYER_NAME, firstGameIcon);
        first->loadTexture(Constants::ImageFileName::GAME_TITLE_EN_1);
        first->setScale(0.44f);
        auto* second = sceneNodeOr<engine::ImageView>(secondGameIcon, LABEL, LAYER_NAME, secondGameIcon);
        second->loadTexture(Constants::ImageFileName::GAME_TITLE_EN_2);
        second->setScale(0.35f);
    }
    setupIcons();
    createStatusBar();
    scheduleUpdate();
    // This has to follow setupIcons(), which whitens the icon for a password entered earlier. In
    // the other order the install would play again each time the phone is opened.
    loadLayer();
    show();
    return true;
}

bool SmartPhoneLayer::locked() const { return !PassCodeDisplay::isUnlocked(); }

bool SmartPhoneLayer::isSecondGameInstalled() const {
    // Grey shades during the install do not count, so the game opens only after the animation's
    // last step.
    return secondGameIcon && secondGameIcon->getColor() == engine::Color3B::WHITE;
}

void SmartPhoneLayer::setupIcons() {
    // A password entered before this phone was made has installed the game already.
    if (StoreInput::isPasswordEntered()) secondGameIcon->setColor(engine::Color3B::WHITE);
    setWidgetEvent(firstGameIcon, [] { showNextLayer(GameLayer::createWithItemType(FIRST_GAME)); });
    setWidgetEvent(secondGameIcon, [this] {
        if (isSecondGameInstalled()) {
            showNextLayer(GameLayer::createWithItemType(SECOND_GAME));
            return;
        }
        // Over the phone, not on the view stack.
        if (StoreInput* password = StoreInput::create()) addChild(password);
    });
}

void SmartPhoneLayer::createStatusBar() {
    statusBar = SceneLoader::loadInto(this, STATUS_BAR);
    // In a view 736 points high the bar is placed at 706.
    statusBar->setPositionY(getContentSize().height - 30);
    statusBar->setOpacity(0);
    statusBar->runAction(engine::FadeIn::create(0.2f));
}

void SmartPhoneLayer::loadLayer() {
    if (StoreInput::isPasswordEntered() && !isSecondGameInstalled() && !installing) startInstall();
}

void SmartPhoneLayer::startInstall() {
    if (installing) return;
    // The flag is never cleared, so refreshes during the animation cannot start a second one.
    installing = true;
    auto* label = sceneNodeOr<engine::ImageView>(secondGameIcon, LABEL, LAYER_NAME, secondGameIcon);
    label->setOpacity(0);
    runAction(after(0.5f, [this] {
        GameManager::getInstance()->beginIgnoringInteractionEvents(5.0f);
        secondGameIcon->setColor(engine::Color3B(128, 128, 128));
        secondGameIcon->runAction(engine::ScaleTo::create(0.2f, 0.8f));
        installGauge->runAction(engine::Sequence::create({engine::DelayTime::create(0.5f), engine::FadeIn::create(0.2f)}));
        // All 100 steps are queued at once, each with its own copy of i. The first, showing 1%,
        // waits 0.7 s because the gauge needs 0.5 + 0.2 s to appear.
        for (int i = 0; i < 100; ++i) {
            runAction(after(0.7f + 0.04f * static_cast<float>(i), [this, i] {
                gaugeText->setString(Tessel::Common::to_string(i + 1) + PERCENT);
                gaugeBar->setPercent(static_cast<float>(i + 1));
            }));
        }
    }));
    runAction(after(5.0f, [this, label] {
        installGauge->setVisible(false);
        // The level runs from 128, the grey set above, to 127 + 128 = 255. The last step must
        // reach exactly 255, because isSecondGameInstalled() accepts only pure white.
        for (int i = 0; i < 128; ++i) {
            runAction(after(0.01f * static_cast<float>(i), [this, label, i] {
                auto level = static_cast<uint8_t>(i + 128);
                secondGameIcon->setColor(engine::Color3B(level, level, level));
                secondGameIcon->setOpacity(level);
                label->setOpacity(static_cast<uint8_t>(2 * i));
            }));
        }
    }));
}

void SmartPhoneLayer::close(std::function<void()> callback) {
    statusBar->runAction(engine::FadeOut::create(0.2f));
    // An unlocked phone may still hold a lock screen that has left the view, so its parent and the
    // lock are both checked before it is closed.
    if (lockScreen && lockScreen->getParent() && locked()) lockScreen->close();
    ObjectLayer::close(std::move(callback));
}

void SmartPhoneLayer::touch(const engine::Vec2& p) {
    // The lock is asked about on each touch, so forwarding ends as soon as the phone is unlocked,
    // although the pointer stays set.
    if (locked() && lockScreen) lockScreen->touch(p);
}

void SmartPhoneLayer::touchMoved(const engine::Vec2& p) {
    if (locked() && lockScreen) lockScreen->touchMoved(p);
}

void SmartPhoneLayer::touchEnded(const engine::Vec2& p) {
    if (locked() && lockScreen) lockScreen->touchEnded(p);
}
