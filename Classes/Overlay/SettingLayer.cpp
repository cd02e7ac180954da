/*
 * Builds the settings card and keeps its three switches in step with the values DataManager
 * stores. init finds the widgets, binds the close button and hands each switch to setupButton,
 * which shows the stored state and binds tapSwitch. A tap goes through setFlg to the store and is
 * read back with getFlg, so the picture follows what was saved. The widget's node name is the key
 * that ties these steps together.
 */
#include "Overlay/SettingLayer.h"

#include "Common/Constants.h"
#include "Common/DataManager.h"
#include "Manager/AdManager.h"
#include "Manager/SentenceManager.h"
#include "Manager/SoundManager.h"
#include "Screen/SceneLoader.h"
#include "Shell/NativeLauncher.h"
#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/Device.h"
#include "engine/ImageView.h"
#include "engine/Log.h"
#include "engine/Text.h"

namespace {
const std::string PANEL = "panel";
const std::string KNOB = "button";
const std::string IMAGE = "image";
const std::string LABEL = "label";
const std::string ON = "on";
const std::string& FILE_NAME = Constants::SettingLayer::NAME;

// Three nodes of the card plus five for each switch, 18 in all; for the key "bgm" they are
// "panel/bgm" and its four parts, such as "panel/bgm/button".
std::vector<std::string> sceneNodes() {
    std::vector<std::string> nodes = {PANEL, Constants::SettingLayer::CLOSE, Constants::SettingLayer::CLOSE + "/" + LABEL};
    // VIB is a char pointer, so it is turned into a string: the braced list needs a single element
    // type.
    for (const std::string& key : {Constants::SettingLayer::BGM, Constants::SettingLayer::SE, std::string(SettingLayer::VIB)}) {
        nodes.push_back(PANEL + "/" + key);
        for (const std::string& part : {KNOB, IMAGE, LABEL, ON}) nodes.push_back(PANEL + "/" + key + "/" + part);
    }
    return nodes;
}
}  // namespace

// Must stay below the string constants and above the registration, since objects in one source
// file are initialised from top to bottom.
const std::vector<std::string> SettingLayer::SCENE_NODES = sceneNodes();

namespace {
const SceneLoader::Registration contract(Constants::SettingLayer::NAME, SettingLayer::SCENE_NODES);
}  // namespace

SettingLayer* SettingLayer::create() { return engine::createAutoreleased<SettingLayer>(engine::Color4B(0, 0, 0, 0)); }

SettingLayer::SettingLayer() { AdManager::getInstance()->hideNativeMovie(); }

SettingLayer::~SettingLayer() { AdManager::getInstance()->showPanelView(); }

bool SettingLayer::init(const engine::Color4B& color) {
    if (!BaseLayer::init(color)) return false;
    root = SceneLoader::loadInto(this, FILE_NAME);
    setPositionY(NativeLauncher::isTablet() ? 0 : 124.5f);
    root->setOpacity(255);
    engine::Node* panel = sceneNodeOr<engine::Widget>(root, PANEL, FILE_NAME, root);
    panel->setScale(NativeLauncher::isTablet() ? 0.8f : 1.0f);
    se = sceneNodeOr<engine::Widget>(panel, Constants::SettingLayer::SE, FILE_NAME, panel);
    bgm = sceneNodeOr<engine::Widget>(panel, Constants::SettingLayer::BGM, FILE_NAME, panel);
    vib = sceneNodeOr<engine::Widget>(panel, VIB, FILE_NAME, panel);

    auto* close = sceneNodeOr<engine::Button>(root, Constants::SettingLayer::CLOSE, FILE_NAME, root);
    SentenceManager::getInstance()->showSentence(sceneNodeOr<engine::Text>(close, LABEL, FILE_NAME, close), CLOSE_TITLE);
    setWidgetEvent(close, [this, close] {
        // The button is switched off first so that a second tap cannot run this again, and removal
        // comes last because the card may be destroyed by it.
        close->setTouchEnabled(false);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::NO_BTN, 0.5f);
        removeFromParent();
    });
    AdManager::getInstance()->hideNativeMovie();
    // The order picks the labels: count is 0, 1 and 2 here, which gives sentence 45 for the music,
    // 46 for the effects and 47 for vibration.
    for (engine::Widget* button : {bgm, se, vib}) setupButton(button);
    return true;
}

engine::Widget* SettingLayer::getSwitch(const std::string& key) const {
    if (key == Constants::SettingLayer::BGM) return bgm;
    if (key == Constants::SettingLayer::SE) return se;
    if (key == VIB) return vib;
    return nullptr;
}

bool SettingLayer::getFlg(const std::string& key) {
    DataManager* data = DataManager::getInstance();
    if (key == Constants::SettingLayer::BGM) return data->getBgmVolume() == 100;
    if (key == Constants::SettingLayer::SE) return data->getSeVolume() == 100;
    if (key == VIB) return data->isVib();
    return false;
}

void SettingLayer::setFlg(const std::string& key) {
    DataManager* data = DataManager::getInstance();
    if (key == Constants::SettingLayer::BGM) {
        // A stored 50 reads as off in getFlg but is not 0, so one tap stores 0 and the next one
        // 100.
        bool wasOff = data->getBgmVolume() == 0;
        data->saveBgmVolume(wasOff ? 100 : 0);
        // The stored 100 marks the switch as on; the volume the music plays at comes from
        // SoundManager's default.
        engine::Audio::getInstance().setMusicVolume(wasOff ? SoundManager::getInstance()->getDefaultBgmVolume() : 0);
    } else if (key == Constants::SettingLayer::SE) {
        int volume = data->getSeVolume() == 0 ? 100 : 0;
        data->saveSeVolume(volume);
        engine::log("%d", volume);
    } else if (key == VIB) {
        data->saveVibFlg(!data->isVib());
    }
}

void SettingLayer::setupButton(engine::Widget* button) {
    const std::string& key = button->getName();
    engine::Node* knob = sceneNodeOr<engine::ImageView>(button, KNOB, FILE_NAME, button);
    engine::Node* image = sceneNodeOr<engine::ImageView>(button, IMAGE, FILE_NAME, button);
    auto* label = sceneNodeOr<engine::Text>(button, LABEL, FILE_NAME, button);
    engine::Node* on = sceneNodeOr<engine::ImageView>(button, ON, FILE_NAME, button);
    bool isOn = getFlg(key);
    on->setVisible(isOn);
    knob->setPositionX(isOn ? KNOB_ON_X : KNOB_OFF_X);
    bool japanese = engine::Device::getCurrentLanguage() == engine::LanguageType::JAPANESE;
    image->setVisible(japanese);
    label->setVisible(!japanese);
    SentenceManager::getInstance()->showSentence(label, FIRST_LABEL + count);
    button->setTouchEnabled(true);
    setWidgetEvent(button, [this, button] { tapSwitch(button); });
    ++count;
}

void SettingLayer::tapSwitch(engine::Widget* button) {
    const std::string& key = button->getName();
    setFlg(key);
    NativeLauncher::vibration();
    bool isOn = getFlg(key);
    SoundManager::getInstance()->soundEffect(isOn ? SoundManager::fileName::SE_ON : SoundManager::fileName::SE_OFF, 0.5f);
    // The switch rests as long as the knob moves, 0.2 s, so a second tap cannot start another move
    // over this one.
    button->setTouchEnabled(false);
    button->runAction(engine::Sequence::create({engine::DelayTime::create(SWITCH_REST),
                                                engine::CallFunc::create([button] { button->setTouchEnabled(true); })}));
    if (engine::Node* on = button->getChildByName(ON)) on->setVisible(isOn);
    if (engine::Node* knob = button->getChildByName(KNOB)) {
        // setupButton sets the knob's x alone, while this move goes to a full position, so the
        // knob also ends at KNOB_Y.
        knob->runAction(engine::EaseInOut::create(
            engine::MoveTo::create(SWITCH_REST, engine::Vec2(isOn ? KNOB_ON_X : KNOB_OFF_X, KNOB_Y)), 2));
    }
}
