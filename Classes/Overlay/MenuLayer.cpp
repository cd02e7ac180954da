/*
 * Builds the in-game menu and wires its buttons by name. init fills the button map first, and the
 * setup steps for actions, positions and labels then read from it. Leaving the game scene goes
 * through ask(), whose Yes sets the leaving flag and then runs backToTitle or restart. The
 * constructor and destructor frame the menu's life: what the first switches off, the second gives
 * back, depending on that flag and on the tag.
 */
#include "Overlay/MenuLayer.h"

#include "Common/Constants.h"
#include "Manager/AdManager.h"
#include "Manager/GameManager.h"
#include "Manager/MemoManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SentenceManager.h"
#include "Manager/SoundManager.h"
#include "Overlay/SettingLayer.h"
#include "Screen/FrameLayer.h"
#include "Screen/GameScene.h"
#include "Screen/SceneLoader.h"
#include "Screen/ScreenParts.h"
#include "Screen/Scene.h"
#include "Shell/NativeLauncher.h"
#include "engine/Action.h"
#include "engine/Button.h"
#include "engine/Device.h"
#include "engine/Text.h"
#include "engine/Vector.h"

namespace {
const std::string LINE = "line";
const std::string LABEL = "label";
const std::string& FILE_NAME = Constants::MenuLayer::NAME;
constexpr int BACK_QUESTION = 8;
constexpr int RETRY_QUESTION = 13;
/// Points of a button's box kept free around its label, both ways together.
constexpr float LABEL_MARGIN = 16;

/// The labelled buttons and the sentence each label shows.
struct Label {
    const std::string& button;
    int sentence;
};
const Label LABELS[] = {{Constants::MenuLayer::CLOSE, 38}, {Constants::MenuLayer::BACK, 29},
                        {Constants::MenuLayer::HINT, 32},  {Constants::MenuLayer::RETRY, 31},
                        {Constants::MenuLayer::SETTING, 30}, {LINE, 52}};

// init looks up exactly these names, so a button used by the setup steps must be listed here;
// getButton gives null for one that is not.
const std::vector<std::string> BUTTONS = {
    Constants::MenuLayer::CLOSE, Constants::MenuLayer::BACK,   Constants::MenuLayer::HINT,
    Constants::MenuLayer::OTHER_APP, Constants::MenuLayer::SHARE, Constants::MenuLayer::REVIEW,
    Constants::MenuLayer::RETRY, Constants::MenuLayer::HELP,   Constants::MenuLayer::ABOUT_AS,
    Constants::MenuLayer::SETTING, Constants::MenuLayer::MEMO, LINE};

// Twelve buttons and six label paths such as "line/label" make 18 entries.
std::vector<std::string> sceneNodes() {
    std::vector<std::string> nodes = BUTTONS;
    for (const Label& label : LABELS) nodes.push_back(label.button + "/" + LABEL);
    return nodes;
}

void sound(const char* file) { SoundManager::getInstance()->soundEffect(file, 0.5f); }
}  // namespace

// Globals of one file are initialised from top to bottom, so this must stay below BUTTONS and
// LABELS, which it reads, and above the registration that uses it.
const std::vector<std::string> MenuLayer::SCENE_NODES = sceneNodes();

namespace {
const SceneLoader::Registration contract(Constants::MenuLayer::NAME, MenuLayer::SCENE_NODES);
}  // namespace

MenuLayer* MenuLayer::create() { return engine::createAutoreleased<MenuLayer>(engine::Color4B(0, 0, 0, 0)); }

MenuLayer::MenuLayer() {
    // These switches belong to the object's lifetime rather than to close(), so they are reversed
    // however the menu is removed.
    GameManager::getInstance()->setMenuLayerFlg(true);
    MemoManager::getInstance()->enabled = false;
    AdManager::getInstance()->hideAllPanelView();
}

MenuLayer::~MenuLayer() {
    GameManager::getInstance()->setMenuLayerFlg(false);
    // A menu that took the player off the game scene goes with that scene: the memo stays shut
    // for the screen that follows, which allows it in its own time.
    if (!leaving) MemoManager::getInstance()->enabled = true;
    // Only backToTitle sets LEFT_TAG; after restart the tag is still 100 and the panel is asked
    // for.
    if (getTag() != LEFT_TAG) AdManager::getInstance()->showPanelView();
}

bool MenuLayer::init(const engine::Color4B& color) {
    if (!BaseLayer::init(color)) return false;
    root = SceneLoader::loadOrEmpty(FILE_NAME);
    setTag(SHOWN_TAG);
    setPositionY(NativeLauncher::isTablet() ? 0 : 124.5f);
    fillDownToTheEdge();
    sound(SoundManager::fileName::YES_BTN);

    // This comes before the setup steps, which use the results of getButton without checking for
    // null.
    for (const std::string& name : BUTTONS) buttons[name] = sceneNodeOr<engine::Button>(root, name, FILE_NAME, root);
    root->setOpacity(255);

    AdManager* ads = AdManager::getInstance();
    ads->hideAllPanelView();
    // The remainder runs from 0 to 99 and 0 to 19 pass, so about one opening in five asks for the
    // full-screen ad and the others for the panel.
    if (engine::Random::arc4random() % 100 <= 19)
        ads->showIntersAd(100, true);
    else
        ads->showPanelView();
    // The layer starts with alpha 0 from create() and darkens to 204 / 255, which is 80 % black.
    runAction(engine::FadeTo::create(0.5f, 204));

    setupButtons();
    addChild(root);
    setupBanner();
    setupLanguage();
    return true;
}

engine::Button* MenuLayer::getButton(const std::string& name) const {
    auto found = buttons.find(name);
    return found == buttons.end() ? nullptr : found->second;
}

void MenuLayer::close() { removeFromParent(); }

void MenuLayer::setWidgetEvent(engine::Widget* widget, const std::function<void()>& action) {
    ScreenParts::onTouchEnded(widget, action);
}

void MenuLayer::setupButtons() {
    using namespace Constants::MenuLayer;
    // The action keeps its own copy of the address, since the table it comes from is gone by the
    // time a button is touched.
    auto link = [](const std::string& url) { return [url] { NativeLauncher::jumpUrl(url); }; };
    setWidgetEvent(getButton(CLOSE), [this] {
        sound(SoundManager::fileName::NO_BTN);
        close();
    });
    std::string backQuestion = SentenceManager::getInstance()->getSentence(BACK_QUESTION);
    setWidgetEvent(getButton(BACK), [this, backQuestion] {
        sound(SoundManager::fileName::YES_BTN);
        ask(backQuestion, [](MenuLayer* menu) { menu->backToTitle(); });
    });
    setWidgetEvent(getButton(HINT), [] {
        sound(SoundManager::fileName::YES_BTN);
        ProgressManager::getInstance()->provideIncentive();
    });
    const std::pair<std::string, std::string> links[] = {{OTHER_APP, NativeLauncher::Url::ABOUT_AS},
                                                         {SHARE, NativeLauncher::Url::TWITTER},
                                                         {REVIEW, NativeLauncher::Url::CATALOGUE[1]},
                                                         {ABOUT_AS, NativeLauncher::Url::ABOUT_AS}};
    for (const auto& [name, url] : links) {
        setWidgetEvent(getButton(name), [open = link(url)] {
            open();
            sound(SoundManager::fileName::YES_BTN);
        });
    }
    setWidgetEvent(getButton(RETRY), [this] {
        sound(SoundManager::fileName::YES_BTN);
        ask(SentenceManager::getInstance()->getSentence(RETRY_QUESTION), [](MenuLayer* menu) { menu->restart(); });
    });
    setWidgetEvent(getButton(SETTING), [] {
        AdManager::getInstance()->hideNativeMovie();
        // The card is added to the current scene and not to the menu, so removing the menu does
        // not take the card with it.
        if (Tessel::Scene* screen = SceneManager::getInstance()->currentScene)
            if (SettingLayer* card = SettingLayer::create()) screen->addChild(card);
        sound(SoundManager::fileName::YES_BTN);
    });
    // The memo cannot open over the menu, so its button puts the menu away and opens it.
    setWidgetEvent(getButton(MEMO), [this] {
        // close() may destroy the menu, so nothing after it touches a member. The memo is allowed
        // here as well as in the destructor, because the destructor runs later if something still
        // holds the menu, and show() follows at once.
        close();
        MemoManager* memos = MemoManager::getInstance();
        memos->enabled = true;
        memos->show();
    });
    setWidgetEvent(getButton(LINE), link(NativeLauncher::Url::ABOUT_AS));
}

void MenuLayer::setupBanner() {
    getButton(Constants::MenuLayer::HINT)->setPositionX(HINT_X);
    getButton(LINE)->setPositionX(LINE_X);
}

void MenuLayer::setupLanguage() {
    SentenceManager* sentences = SentenceManager::getInstance();
    for (const Label& entry : LABELS) {
        engine::Button* button = getButton(entry.button);
        auto* label = sceneNodeOr<engine::Text>(button, LABEL, FILE_NAME, button);
        sentences->showSentence(label, entry.sentence);
        const engine::Size box = button->getContentSize();
        // The sentence must be set before the label is fitted. A button of 200 x 80 leaves the
        // label 184 x 64.
        ScreenParts::fitLabel(label, engine::Size(box.width - LABEL_MARGIN, box.height - LABEL_MARGIN));
    }
}

void MenuLayer::ask(const std::string& question, const std::function<void(MenuLayer*)>& step) {
    // Once the player is leaving, no new question opens; one that was already open is stopped by
    // the same check in its answer.
    if (leaving) return;
    FrameLayer* dialog = FrameLayer::createWithText(FrameLayer::YES_NO, question, FrameLayer::fileName::WARNING);
    if (!dialog) return;
    // The answer holds the menu, so a Yes finds it whatever happened to it meanwhile.
    engine::Vector<MenuLayer*> held;
    held.pushBack(this);
    // The action carries its own copy of the holding vector, so the menu lives at least as long as
    // the dialog keeps the action. The step gets the menu as an argument and needs no pointer of
    // its own.
    dialog->setTouchEvent([held, step] {
        MenuLayer* menu = held.front();
        if (menu->leaving) return;
        // Set before the step runs, so a Yes to a second dialog already does nothing while the
        // scene changes, and the destructor leaves the memo shut.
        menu->leaving = true;
        step(menu);
    });
    dialog->show();
}

void MenuLayer::backToTitle() {
    SoundManager::getInstance()->stopMusic(1.0f);
    SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
    AdManager::getInstance()->hideAllPanelView();
    // Without this tag the destructor would ask for the panel that was just hidden.
    setTag(LEFT_TAG);
}

void MenuLayer::restart() {
    // The play record is reset through the game scene, so this needs the scene to be still there;
    // without one the step is skipped. Both resets come before the title is requested.
    if (GameScene* game = SceneManager::getInstance()->getGameScene()) game->resetPlayRecord();
    ProgressManager::getInstance()->resetAllData();
    SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
    SoundManager::getInstance()->stopMusic(1.0f);
}
