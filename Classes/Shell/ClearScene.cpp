/*
 * Builds the end-of-story screen and drives it as a chain of timed actions and taps. init() stores
 * the gingerbread result once in allGingers, and createButtons() turns it into panel and logo, the
 * pair the later steps work on. runAnimation() ends by making the logo touchable; its tap goes
 * through reviewTap() to showNextLayer(), which either opens the panel for a tap to leave or goes
 * on to showFrameLayer(), which enables the title button at its end. Both endings leave through
 * sceneTransition(). The touch flags keep these steps in order, so a change of timing has to move
 * the matching flag too.
 */
#include "Shell/ClearScene.h"

#include "Common/Common.h"
#include "Common/Constants.h"
#include "Common/CsvManager.h"
#include "Common/DataManager.h"
#include "Common/ObjectConstants.h"
#include "Manager/AdManager.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SentenceManager.h"
#include "Manager/SoundManager.h"
#include "Overlay/BonusListLayer.h"
#include "Screen/FrameLayer.h"
#include "Screen/SceneLoader.h"
#include "Shell/NativeLauncher.h"
#include "Screen/ScreenParts.h"
#include "engine/Action.h"
#include "engine/Button.h"
#include "engine/Device.h"
#include "engine/ImageView.h"
#include "engine/Text.h"

namespace C = Constants::ClearScene;

const std::vector<std::string> ClearScene::SCENE_NODES = {
    C::BACKGROUND, C::FRAME, C::REVIEW, C::GINGER, C::SENTENCE, "frame/hand",
    "frame/title", "review/title", "review/review", "review/label", ObjectName::IMAGE,
    "frame/hand/item_1", "frame/hand/item_2", "frame/hand/item_3", "frame/hand/item_4",
    "frame/hand/item_5", "frame/hand/item_6", "frame/hand/item_7", "frame/hand/item_8"};

namespace {
// Static objects of one file are built from top to bottom, so SCENE_NODES has to stay above this
// registration, which is handed the list.
const SceneLoader::Registration contract(Constants::ClearScene::NAME, ClearScene::SCENE_NODES);
}  // namespace

const std::string ClearScene::EN_REVIEW_MESSAGE = "";

namespace {
bool japanese() { return engine::Device::getCurrentLanguage() == engine::LanguageType::JAPANESE; }
}  // namespace

ClearScene* ClearScene::create() { return engine::createAutoreleased<ClearScene>(); }

bool ClearScene::init() {
    if (!Tessel::Scene::init()) return false;
    // Exactly 8 selects the complete ending. The count is read before createButtons(), which picks
    // panel and logo from it, and before resetGingerBread() further down.
    allGingers = BonusListLayer::getGingerCount() == 8;
    createButtons();
    NativeLauncher::hideHeaderBanner();
    NativeLauncher::hideFooterBanner();
    SoundManager::getInstance()->stopMusic();
    GameManager::getInstance()->clearButtonsHidden();
    // The recorded clear and the gingerbread reset come before saveAll(), so the save is made with
    // both already applied.
    ProgressManager::getInstance()->complateCondition(ConditionId::STORY_CLEARED);
    ProgressManager::getInstance()->resetGingerBread();
    CsvManager::getInstance()->saveAll();
    // The clear music starts 2 s after the old music stops, which is also when the background
    // begins to shrink in runAnimation().
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(2.0f), engine::CallFunc::create([] {
             SoundManager::getInstance()->play(SoundManager::fileName::BGM_STAGE_CLEAR,
                                               SoundManager::BGM_CLEAR_VOLUME);
         })}));
    // The item texts hang under the hand of the frame panel, so they are filled only when panel is
    // frame.
    if (!allGingers) setupItemList();
    // Needs createButtons() first, which sets both logo and frameOutHeight. showFrameLayer() later
    // takes the same height off the normal ending's logo: with a height of 40 it waits at y 40 and
    // ends at y 0.
    logo->setPositionY(frameOutHeight);
    return true;
}

// Looks up the nodes of both endings, then narrows them to the chosen panel and logo. localize()
// and runAnimation() come last because they use panel, logo, titleButton and background.
void ClearScene::createButtons() {
    const std::string& file = C::NAME;
    root = SceneLoader::loadInto(this, file);
    background = sceneNodeOr<engine::Node>(root, C::BACKGROUND, file, root);
    frame = sceneNodeOr<engine::Widget>(root, C::FRAME, file, root);
    review = sceneNodeOr<engine::Widget>(root, C::REVIEW, file, root);
    ginger = sceneNodeOr<engine::ImageView>(root, C::GINGER, file, root);
    // The logo of the normal ending is a node of its own over the panels, like "ginger": inside
    // the panel it would share the panel's opacity, which stays 0 until the second tap.
    sentence = sceneNodeOr<engine::ImageView>(root, C::SENTENCE, file, root);

    // The picture name is built from the language key: a key such as "French" would give
    // "clearFrench.png". Japanese, English and an empty key share the English picture. Both logos
    // load it, so this does not depend on the ending.
    std::string key = SentenceManager::getInstance()->getKey();
    std::string logoFile = (key == "Japanese" || key == "English" || key.empty())
                               ? std::string("clearEnglish.png")
                               : "clear" + key + ".png";
    ginger->loadTexture(logoFile);
    sentence->loadTexture(logoFile);

    panel = allGingers ? review : frame;
    logo = allGingers ? ginger : sentence;
    titleButton = sceneNodeOr<engine::Button>(panel, C::TITLE, file, panel);
    image = sceneNodeOr<engine::Node>(root, ObjectName::IMAGE, file, root);

    // The hand is lowered by half the height outside the canvas, so 40 moves it down by 20.
    // Without a platform host the height is 0 and the hand stays where the scene file put it.
    frameOutHeight = NativeLauncher::getFrameOutHeight();
    if (engine::Node* hand = SceneLoader::require(frame, "hand", file))
        hand->setPositionY(hand->getPositionY() - frameOutHeight / 2);

    // The logo's handler is attached now, but runAnimation() enables its touch later. The title
    // button and the panel share one exit, so either of them leads to the title once it is
    // enabled.
    setWidgetEvent(logo, [this] { reviewTap(); });
    setWidgetEvent(titleButton, [this] { sceneTransition(); });
    setWidgetEvent(panel, [this] { sceneTransition(); });
    if (!japanese()) localize();
    runAnimation();
}

// Changes text only in the complete ending, where panel is the review panel. If the label is
// missing or is not a text node, the title button keeps its own text as well, because the return
// comes before both.
void ClearScene::localize() {
    auto* label = dynamic_cast<engine::Text*>(SceneLoader::find(panel, C::LABEL));
    if (!label || !allGingers) return;
    SentenceManager* sentences = SentenceManager::getInstance();
    std::string font = sentences->getFontName();
    label->setFontName(font);
    label->setString(sentences->getSentence(18));
    titleButton->setTitleFontName(font);
    titleButton->setTitleText(sentences->getSentence(36));
}

// Counted from the start, the background shrinks from 2 s to 10 s and then jumps in 0.2 s to a
// spot and scale chosen by the ending. The logo fades in from 12 s to 13 s, and its touch is
// enabled at 13 s. The 3 s delay is therefore the logo's 2 s wait plus its 1 s fade; if one
// changes, the other must follow.
void ClearScene::runAnimation() {
    background->runAction(engine::Sequence::create(
        {engine::DelayTime::create(2.0f), engine::ScaleTo::create(8.0f, 0.5f),
         engine::CallFunc::create([this] {
             engine::Vec2 to = allGingers ? engine::Vec2(1314, -281) : engine::Vec2(123, 1808);
             float scale = allGingers ? 2.084f : 1.973f;
             background->runAction(engine::MoveTo::create(0.2f, to));
             background->runAction(engine::ScaleTo::create(0.2f, scale));
             logo->runAction(engine::Sequence::create(
                 {engine::DelayTime::create(2.0f), engine::FadeIn::create(1.0f)}));
             engine::ImageView* target = logo;
             runAction(engine::Sequence::create(
                 {engine::DelayTime::create(3.0f),
                  engine::CallFunc::create([target] { target->setTouchEnabled(true); })}));
         })}));
}

// Fills item_1 to item_8 with consecutive sentences: item_1 gets sentence 55 and item_8 gets 62.
void ClearScene::setupItemList() {
    SentenceManager* sentences = SentenceManager::getInstance();
    engine::Node* hand = SceneLoader::find(panel, "hand");
    for (int i = 1; i <= 8; ++i) {
        auto* text = dynamic_cast<engine::Text*>(
            hand ? SceneLoader::find(hand, "item_" + Tessel::Common::to_string(i)) : nullptr);
        // One missing text is logged and skipped while the rest are still filled. If the hand
        // itself is missing, all eight are logged.
        if (!text) {
            engine::log("ClearScene: %s has no text item_%d", C::NAME.c_str(), i);
            continue;
        }
        sentences->showSentence(text, 54 + i);
    }
}

// With the review flag unset, the tap saves the flag, shows the review prompt and leaves the logo
// touchable, so the next tap can go on. A player whose flag is already set goes on at the first
// tap.
void ClearScene::reviewTap() {
    DataManager* data = DataManager::getInstance();
    if (!data->isReview()) {
        data->saveReviewFlg();
        NativeLauncher::showReviewAlart();
        return;
    }
    showNextLayer();
}

void ClearScene::showNextLayer() {
    bool reviewed = DataManager::getInstance()->isReview();
    logo->setTouchEnabled(false);
    // The complete ending fades its panel out once the flag is set; otherwise the panel fades in
    // to full opacity. Coming from reviewTap(), the flag has just been seen set, so the ending
    // alone decides.
    uint8_t opacity = (allGingers && reviewed) ? 0 : 255;
    // The follow-up runs 2 s after the tap: 1 s of fading and 1 s of rest. The logo was disabled
    // above, so a second tap cannot start this sequence again.
    panel->runAction(engine::Sequence::create(
        {engine::FadeTo::create(1.0f, opacity), engine::DelayTime::create(1.0f),
         engine::CallFunc::create([this, reviewed] {
             // In the complete ending the faded panel becomes the touch target that leaves the
             // screen. In the normal ending both stay disabled here, and showFrameLayer() enables
             // the title button after its message.
             titleButton->setTouchEnabled(allGingers && !reviewed);
             panel->setTouchEnabled(allGingers);
             if (!allGingers) showFrameLayer();
         })}));
}

// Reached only in the normal ending, where sentence is also the logo: the same node swaps the
// clear logo for the bonus picture. Input is ignored for 2 s, the same time as the delay before
// the message.
void ClearScene::showFrameLayer() {
    GameManager::getInstance()->beginIgnoringInteractionEvents(2.0f);
    std::string key = SentenceManager::getInstance()->getKey();
    std::string bonus = (key == "Japanese" || key.empty()) ? std::string("bonusEnglish.png")
                                                           : "bonus" + key + ".png";
    sentence->loadTexture(bonus);
    sentence->runAction(engine::FadeIn::create(1.0f));
    sentence->setPositionY(sentence->getPositionY() - frameOutHeight);
    sentence->setScale(NativeLauncher::isTablet() ? 0.75f : 1.0f);
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(2.0f), engine::CallFunc::create([this] {
             FrameLayer* dialog = FrameLayer::createWithText(
                 FrameLayer::OK, SentenceManager::getInstance()->getSentence(10),
                 FrameLayer::fileName::WARNING);
             // Enabling the title button stands outside this check, so the player can still leave
             // when no dialog could be made.
             if (dialog) {
                 if (engine::Node* inner = SceneLoader::find(dialog, "frame/frame"))
                     inner->setVisible(false);
                 dialog->show();
             }
             titleButton->setTouchEnabled(true);
         })}));
}

// Both exits are switched off first, so another tap during the fade cannot ask for a second change
// of screen.
void ClearScene::sceneTransition() {
    titleButton->setTouchEnabled(false);
    panel->setTouchEnabled(false);
    SoundManager::getInstance()->stopMusic();
    SceneManager::getInstance()->sceneWithFade(SceneManager::TITLE);
    // The interstitial is asked for by the screen that stays behind, whatever comes next.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(1.0f), engine::CallFunc::create([] {
             AdManager::getInstance()->showIntersAd(1000, false);
         })}));
}

// Shows the review panel with its own two buttons and takes touch away from panel and logo
// meanwhile. Either button may be absent, hence the null checks. The 1 s touch block covers the 1
// s fade.
void ClearScene::showAndroidReview() {
    DataManager::getInstance()->saveReviewFlg();
    engine::Widget* reviewNode = review;
    auto* reviewButton = dynamic_cast<engine::Button*>(SceneLoader::find(reviewNode, "review"));
    auto* backButton = dynamic_cast<engine::Button*>(SceneLoader::find(reviewNode, C::TITLE));
    reviewNode->runAction(engine::FadeIn::create(1.0f));
    if (reviewButton) reviewButton->setTouchEnabled(true);
    if (backButton) backButton->setTouchEnabled(true);
    panel->setTouchEnabled(false);
    logo->setTouchEnabled(false);
    GameManager::getInstance()->createTouchBlockLayer(1.0f);
    if (!japanese()) {
        SentenceManager* sentences = SentenceManager::getInstance();
        std::string font = sentences->getFontName();
        if (reviewButton) {
            reviewButton->setTitleFontName(font);
            reviewButton->setTitleFontSize(30);
            reviewButton->setTitleText(sentences->getSentence(11));
        }
        if (backButton) {
            backButton->setTitleFontName(font);
            backButton->setTitleFontSize(30);
            backButton->setTitleText(sentences->getSentence(36));
        }
        if (auto* label = dynamic_cast<engine::Text*>(SceneLoader::find(reviewNode, C::LABEL)))
            label->setString(sentences->getSentence(18));
    }
    // Closes the review panel and hands touch back to one target: the logo in the normal ending,
    // the panel in the complete one. It is a local object, so the handlers below keep copies of
    // it, which stay valid after this method returns.
    auto leave = [this, reviewNode, reviewButton, backButton] {
        logo->setTouchEnabled(!allGingers);
        panel->setTouchEnabled(allGingers);
        if (reviewButton) reviewButton->setTouchEnabled(false);
        if (backButton) backButton->setTouchEnabled(false);
        reviewNode->runAction(engine::FadeOut::create(1.0f));
        GameManager::getInstance()->createTouchBlockLayer(1.0f);
    };
    setWidgetEvent(backButton, leave);
    setWidgetEvent(reviewButton, [leave] {
        leave();
        NativeLauncher::jumpUrl(NativeLauncher::Url::MIRELLIN);
    });
}

void ClearScene::setWidgetEvent(engine::Widget* widget, const std::function<void()>& callback) {
    ScreenParts::onTouchEnded(widget, callback);
}
