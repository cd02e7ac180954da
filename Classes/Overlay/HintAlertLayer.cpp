/*
 * Shows an alert whose pictures follow from the message text. The text is matched against a table
 * to give a kind, and a second table ties the frame's pictures to kinds, so callers pass only a
 * message. The constructor shuts the memo and hides the native movie, initWithText builds and
 * shows the frame, and runAnimation(false), reached from all three buttons, undoes this and
 * removes the alert. setMessage can be called again to change text and pictures while the alert is
 * open.
 */
#include "Overlay/HintAlertLayer.h"

#include "Common/Constants.h"
#include "Common/MessageConstants.h"
#include "Manager/AdManager.h"
#include "Manager/GameManager.h"
#include "Manager/MemoManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SentenceManager.h"
#include "Manager/SoundManager.h"
#include "Screen/FrameLayer.h"
#include "Screen/SceneLoader.h"
#include "Screen/Scene.h"
#include "Shell/NativeLauncher.h"
#include "engine/Action.h"
#include "engine/Button.h"
#include "engine/Device.h"
#include "engine/Director.h"
#include "engine/ImageView.h"
#include "engine/Text.h"

namespace {
using Kind = HintAlertLayer::MessageKind;
namespace Message = MessageConstants::FrameLayer;

bool japanese() { return engine::Device::getCurrentLanguage() == engine::LanguageType::JAPANESE; }

/// Each kind in Japanese, in English and as the sentence that says it in the current language.
struct KindText {
    Kind kind;
    const std::string& ja;
    const std::string& en;
    int sentence;
};
// OTHER has no row: it is what kindOf returns when nothing here matches. A new kind needs a row
// here and, to show anything of its own, at least one in PICTURES.
const KindText KINDS[] = {
    {Kind::HINT_MOVIE, Message::HINT_MOVIE, Message::EN_HINT_MOVIE, 2},
    {Kind::NOT_HINT_MOVIE, Message::NOT_HINT_MOVIE, Message::EN_NOT_HINT_MOVIE, 3},
    {Kind::ITEM_MAX, Message::ITEM_MAX, Message::EN_ITEM_MAX, 4},
    {Kind::GINGER, Message::GINGER, Message::EN_GINGER, 10},
    {Kind::NEW_GAME, Message::NEW_GAME, Message::EN_NEW_GAME, 13},
};

/// The frame's pictures and the kind each one stands for.
struct Picture {
    const char* path;
    Kind kind;
};
// Several pictures may share a kind; HINT_MOVIE has three, two of them inside the Yes and No
// buttons.
const Picture PICTURES[] = {{"Yes/hint", Kind::HINT_MOVIE}, {"No/hint", Kind::HINT_MOVIE}, {"hint", Kind::HINT_MOVIE},
                            {"restart", Kind::NEW_GAME},   {"item", Kind::ITEM_MAX},     {"movie", Kind::NOT_HINT_MOVIE},
                            {"bonus", Kind::GINGER}};

const std::string& FRAME = Constants::FrameLayer::FRAME;

// Joins the fixed nodes with every path of PICTURES, so a picture added to that table is expected
// in the scene file as well.
std::vector<std::string> sceneNodes() {
    std::vector<std::string> nodes = {FRAME, FRAME + "/" + Constants::FrameLayer::TEXT,
                                      FRAME + "/" + Constants::FrameLayer::IMAGE, FRAME + "/Yes", FRAME + "/No",
                                      FRAME + "/close", FRAME + "/ad", FRAME + "/Yes/image", FRAME + "/No/image"};
    for (const Picture& picture : PICTURES) nodes.push_back(FRAME + "/" + picture.path);
    return nodes;
}
}  // namespace

const std::string HintAlertLayer::EN_YES = "Yes";
const std::string HintAlertLayer::EN_NO = "No";
const std::string HintAlertLayer::EN_OK = "OK";
const std::string HintAlertLayer::BORING = "Boring";
const std::vector<std::string> HintAlertLayer::SCENE_NODES = sceneNodes();

namespace {
const SceneLoader::Registration contract(HintAlertLayer::SCENE_FILE, HintAlertLayer::SCENE_NODES);
}  // namespace

// An empty message returns early, so it cannot match a row whose sentence happens to be empty. The
// sentence is fetched at each call and therefore follows the language in use.
HintAlertLayer::MessageKind HintAlertLayer::kindOf(const std::string& message) {
    if (message.empty()) return Kind::OTHER;
    SentenceManager* sentences = SentenceManager::getInstance();
    for (const KindText& k : KINDS)
        if (message == k.ja || message == k.en || message == sentences->getSentence(k.sentence)) return k.kind;
    return Kind::OTHER;
}

HintAlertLayer* HintAlertLayer::createWithText(const std::string& message, const std::string& image) {
    return engine::createAutoreleasedWith<HintAlertLayer>(
        [&](HintAlertLayer& layer) { return layer.initWithText(message, image); });
}

// The memo's permission is read before it is cleared. In the other order memoWasAllowed would hold
// false every time, and closing would leave the memo shut.
HintAlertLayer::HintAlertLayer() : DialogLayer(EN_OK) {
    AdManager::getInstance()->hideNativeMovie();
    MemoManager* memo = MemoManager::getInstance();
    memoWasAllowed = memo->enabled;
    memo->enabled = false;
}

// Closing through runAnimation has already made this call; here it also covers an alert destroyed
// without being closed.
HintAlertLayer::~HintAlertLayer() { AdManager::getInstance()->showPanelView(); }

bool HintAlertLayer::initWithText(const std::string& message, const std::string& image) {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    engine::Node* root = SceneLoader::loadOrEmpty(SCENE_FILE);
    panel = sceneNodeOr<engine::Widget>(root, FRAME, SCENE_FILE, root);
    messageText = sceneNodeOr<engine::Text>(panel, Constants::FrameLayer::TEXT, SCENE_FILE, panel);
    setPositionY(NativeLauncher::isTablet() ? 0 : 124.5f);
    fillDownToTheEdge();
    auto* icon = sceneNodeOr<engine::ImageView>(panel, Constants::FrameLayer::IMAGE, SCENE_FILE, panel);
    if (!image.empty()) icon->loadTexture(image);
    // Has to come before runAnimation and setMessage, which both use the buttons found here.
    createButtons();
    setup();
    setOpacity(255);
    runAnimation(true);
    adoptPanel();
    show();

    // Set before setMessage, whose fitting step may replace this scale when the text is too wide.
    if (kindOf(message) == Kind::GINGER) messageText->setScale(1.2f);
    if (engine::Node* ad = panelPart("ad")) ad->setVisible(message == "ad");
    // The pictures say the message on a Japanese device, where the text stays empty, so they
    // are chosen here as well as for every later message.
    setMessage(message);
    return true;
}

// Every button closes the alert; Yes differs from No and close only in its sound.
void HintAlertLayer::createButtons() {
    findButtons(SCENE_FILE);
    setWidgetEvent(yesButton, [this] {
        runAnimation(false);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, 0.5f);
    });
    for (engine::Button* button : {noButton, closeButton}) {
        setWidgetEvent(button, [this] {
            runAnimation(false);
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::NO_BTN, 0.5f);
        });
    }
    if (!japanese()) {
        yesButton->setTitleText(EN_YES);
        noButton->setTitleText(EN_NO);
    }
}

void HintAlertLayer::setMessage(const std::string& message) {
    bool ja = japanese();
    messageText->setString(ja ? "" : message);
    yesButton->setTitleText(ja ? "" : EN_YES);
    noButton->setTitleText(ja ? "" : EN_NO);
    // Taken from the message and not from the text on screen, which is empty in Japanese. GINGER
    // shows only "bonus" of the pictures, HINT_MOVIE shows its three, and OTHER hides them all.
    // The plain Yes and No images appear on Japanese devices, except for HINT_MOVIE, which brings
    // its own.
    Kind kind = kindOf(message);
    for (const Picture& picture : PICTURES)
        if (engine::Node* node = panelPart(picture.path)) node->setVisible(kind == picture.kind);
    bool hintShown = kind == Kind::HINT_MOVIE;
    for (const char* path : {"Yes/image", "No/image"})
        if (engine::Node* node = panelPart(path)) node->setVisible(ja && !hintShown);
    // Too wide for the window: scaled down to fit it, never to nothing.
    float width = messageText->getContentSize().width;
    float window = engine::Director::getInstance().getVisibleSize().width;
    // A text 800 wide in a window of 640 gets the scale 0.8. A text that fits keeps the scale it
    // has.
    if (width > window && window > 0) messageText->setScale(window / width);
}

void HintAlertLayer::runAnimation(bool open) {
    // A second tap while the alert is closing ends here, so the closing sequence is started only
    // once.
    if (!open && closing) return;
    GameManager::getInstance()->createTouchBlockLayer(0);
    yesButton->setTouchEnabled(open);
    noButton->setTouchEnabled(open);
    if (open) {
        panel->runAction(engine::FadeTo::create(0, 255));
        return;
    }
    closing = true;
    closeButton->setTouchEnabled(false);
    MemoManager::getInstance()->enabled = memoWasAllowed;
    // The removal runs as the last step of an action, after the frame has gone transparent, and it
    // comes last in the callback because it may free the alert.
    panel->runAction(engine::Sequence::create({engine::FadeTo::create(0, 0), engine::CallFunc::create([this] {
                                                   AdManager::getInstance()->showPanelView();
                                                   removeFromParent();
                                               })}));
}
