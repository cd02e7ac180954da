/*
 * Builds the message dialog and attaches it to the current screen in a single call. initWithText
 * loads the panel, binds the buttons, hides those the type does not use and then sets the message.
 * Each button closes through runAnimation(false), which detaches the dialog and brings the ad
 * panel back. In Japanese the text is blanked and pictures matched by sentence take its place.
 */
#include "Screen/FrameLayer.h"

#include "Common/Constants.h"
#include "Manager/AdManager.h"
#include "Manager/SentenceManager.h"
#include "Manager/SoundManager.h"
#include "Screen/SceneLoader.h"
#include "Shell/NativeLauncher.h"
#include "engine/Button.h"
#include "engine/Device.h"
#include "engine/ImageView.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

namespace {
constexpr int CLOSE_TITLE = 38;
// setMessage compares these two literally and shows them as text in Japanese too, so their wording
// has to stay identical to what callers pass.
const char* const HOW_TO_PLAY = "あそびかたを見る？";
const char* const TAP_THE_SIGNAL = "信号をタップしてスタート位置を決めよう！";

bool japanese() { return engine::Device::getCurrentLanguage() == engine::LanguageType::JAPANESE; }

/// The Japanese captions and the sentence each one stands for.
struct Caption {
    const char* path;
    int sentence;
};
// Paths start below the panel, whereas SCENE_NODES starts at the root; a new caption needs an
// entry in both. Sentence 2 has three nodes, which are switched together.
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

namespace {
// Has to stay below the two definitions it reads: statics in one file are initialised from top to
// bottom.
const SceneLoader::Registration contract(FrameLayer::SCENE_FILE, FrameLayer::SCENE_NODES);
}  // namespace

FrameLayer* FrameLayer::createWithText(FrameType type, const std::string& message,
                                       const std::string& picture) {
    return engine::createAutoreleasedWith<FrameLayer>(
        [&](FrameLayer& layer) { return layer.initWithText(type, message, picture); });
}

FrameLayer::FrameLayer() : DialogLayer(EN_OK) { AdManager::getInstance()->hideNativeMovie(); }

// Also covers a dialog that goes away with its screen and was never closed.
FrameLayer::~FrameLayer() { AdManager::getInstance()->showPanelView(); }

bool FrameLayer::initWithText(FrameType type, const std::string& message, const std::string& picture) {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    engine::Node* root = SceneLoader::loadOrEmpty(SCENE_FILE);
    panel = sceneNodeOr<engine::Sprite>(root, Constants::FrameLayer::FRAME, SCENE_FILE, root);
    frameType = type;
    messageText = sceneNodeOr<engine::Text>(panel, Constants::FrameLayer::TEXT, SCENE_FILE, panel);
    engine::ImageView* image = sceneNodeOr<engine::ImageView>(panel, Constants::FrameLayer::IMAGE, SCENE_FILE, panel);
    // With an empty name the picture set in the scene file stays.
    if (!picture.empty()) image->loadTexture(picture);

    // The buttons have to be found before setup, which hides or moves them.
    createButtons();
    setup();
    runAnimation(true);
    adoptPanel();
    setMessage(message);
    show();
    if (engine::Node* ad = panelPart("ad")) ad->setVisible(message == "ad");
    // The new font can change the width of the lines, so the fit made inside setMessage no longer
    // holds and is repeated.
    messageText->setFontName(SentenceManager::getInstance()->getFontName());
    fitMessage();
    return true;
}

void FrameLayer::createButtons() {
    findButtons(SCENE_FILE);
    SentenceManager::getInstance()->showSentence(closeButton->getChildByName<engine::Text>("label"), CLOSE_TITLE);
    // The shift is relative, from 40 to 164.5 for example, so a second call of createButtons would
    // raise the button again.
    if (!NativeLauncher::isTablet()) closeButton->setPositionY(closeButton->getPositionY() + 124.5f);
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
    // In Japanese the titles are blanked by setMessage, so their font does not matter there.
    if (!japanese()) {
        std::string font = SentenceManager::getInstance()->getFontName();
        yesButton->setTitleFontName(font);
        noButton->setTitleFontName(font);
    }
}

void FrameLayer::setup() {
    // A MESSAGE dialog keeps no button that could close it, so its owner has to call close().
    // YES_NO matches neither case and keeps all three.
    if (frameType == MESSAGE)
        hiddenButtons();
    else if (frameType == OK)
        hiddenNoButton();
}

void FrameLayer::setMessage(const std::string& message) {
    bool ja = japanese();
    messageText->setString(ja ? "" : message);
    if (message == HOW_TO_PLAY || message == TAP_THE_SIGNAL) messageText->setString(message);
    // Placed before the early return so that the text is fitted in both languages.
    fitMessage();
    if (!ja) return;
    yesButton->setTitleText("");
    noButton->setTitleText("");
    SentenceManager* sentences = SentenceManager::getInstance();
    // Every node is set on each call, so a changed message also hides the previous picture. A
    // message equal to sentence 13 shows "restart" and hides the nodes of the other sentences; one
    // that equals no listed sentence hides them all.
    for (const Caption& caption : CAPTIONS)
        if (engine::Node* node = panelPart(caption.path))
            node->setVisible(message == sentences->getSentence(caption.sentence));
}

// The cast holds because initWithText looks the panel up as a Sprite; change both together.
engine::Sprite* FrameLayer::getFrameSprite() const { return static_cast<engine::Sprite*>(panel); }

void FrameLayer::close() { runAnimation(false); }

void FrameLayer::runAnimation(bool open) {
    yesButton->setTouchEnabled(open);
    noButton->setTouchEnabled(open);
    panel->setOpacity(open ? 255 : 0);
    if (open) return;
    // The close button stops too: a detached dialog must not fire again.
    closeButton->setTouchEnabled(false);
    AdManager::getInstance()->showPanelView();
    // Comes last, because losing the parent's reference may destroy the dialog.
    removeFromParent();
}
