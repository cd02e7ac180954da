/*
 * Runs the notepad on nodes taken from one scene file. A touch passes through began, moved and
 * ended, which add line pieces to the sheet under the current strokeCount and then raise it; undo
 * and clearing find the pieces again by that number. The note lives in a hidden entry box and is
 * copied to a text node when editing ends. init places the memo off screen before show() slides it
 * in, and the editing flag keeps touches from drawing while the note is typed.
 */
#include "Overlay/MemoLayer.h"

#include "Common/Constants.h"
#include "Common/DataManager.h"
#include "Common/ObjectConstants.h"
#include "Manager/AdManager.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SentenceManager.h"
#include "Manager/SoundManager.h"
#include "Screen/GameScene.h"
#include "Screen/SceneLoader.h"
#include "Shell/NativeLauncher.h"
#include "engine/Action.h"
#include "engine/Button.h"
#include "engine/DrawNode.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Touch.h"

namespace {
using namespace ObjectConstants::ObjectName;
constexpr float SLIDE = 0.3f;
constexpr float SLIDE_DISTANCE = 640;
constexpr int MOST_PIECES = 10000;  // pieces of one stroke removed at most

engine::ActionInterval* eased(engine::ActionInterval* action) { return engine::EaseInOut::create(action, 2); }

GameScene* game() { return SceneManager::getInstance()->getGameScene(); }
}  // namespace

const std::vector<std::string> MemoLayer::SCENE_NODES = {
    BACK, OBJ, LABEL, CLOSE, OBJ + "/" + CLOSE, OBJ + "/" + WHITE, OBJ + "/" + TRASH, OBJ + "/" + BACK,
    OBJ + "/" + LABEL};

namespace {
const SceneLoader::Registration contract(MemoLayer::SCENE_FILE, MemoLayer::SCENE_NODES);
}  // namespace

MemoLayer* MemoLayer::create() { return engine::createAutoreleased<MemoLayer>(engine::Color4B(0, 0, 0, 0)); }

MemoLayer::~MemoLayer() {
    // The box keeps this memo as its delegate, so the link is cut before the memo goes and no late
    // editing call can reach it. The pointer is null when init failed early.
    if (editBox) editBox->setDelegate(nullptr);
}

bool MemoLayer::init(const engine::Color4B& color) {
    if (!BaseLayer::init(color)) return false;
    root = SceneLoader::loadOrEmpty(SCENE_FILE);
    // The same names stand for different nodes on the two levels: BACK, LABEL and CLOSE are the
    // sheet, the note's text and the cover under the root, but the undo, write and close buttons
    // under the panel.
    sheet = sceneNodeOr<engine::Widget>(root, BACK, SCENE_FILE, root);
    panel = sceneNodeOr<engine::Widget>(root, OBJ, SCENE_FILE, root);
    editCover = sceneNodeOr<engine::Widget>(root, CLOSE, SCENE_FILE, root);
    textDisplay = sceneNodeOr<engine::Text>(root, LABEL, SCENE_FILE, root);
    closeButton = sceneNodeOr<engine::Button>(panel, CLOSE, SCENE_FILE, panel);
    whiteButton = sceneNodeOr<engine::Button>(panel, WHITE, SCENE_FILE, panel);
    trashButton = sceneNodeOr<engine::Button>(panel, TRASH, SCENE_FILE, panel);
    undoButton = sceneNodeOr<engine::Button>(panel, BACK, SCENE_FILE, panel);
    writeButton = sceneNodeOr<engine::Button>(panel, LABEL, SCENE_FILE, panel);

    textDisplay->setFontName(SentenceManager::getInstance()->getFontName());
    bool tablet = NativeLauncher::isTablet();
    strokeRadius = tablet ? 2 : 3;
    if (GameScene* scene = game()) panel->setPositionY(scene->getFooter()->getPositionY());
    if (tablet) {
        // The scale falls as the frame-out height grows: twice that height being 249 gives (1385 -
        // 249) / 1136 = 1, and a smaller one enlarges the buttons.
        float s = (1385 - 2 * NativeLauncher::getFrameOutHeight()) / 1136;
        for (engine::Button* button : {closeButton, whiteButton, trashButton, undoButton, writeButton})
            button->setScale(s);
    }
    textDisplay->setTextAreaSize(engine::Size(630, 2770));
    setName(NAME);
    createEditBox();

    setWidgetEvent(closeButton, [this] { close(); });
    setWidgetEvent(whiteButton, [this] { toggleOpacity(); });
    setWidgetEvent(undoButton, [this] { remove(); });
    setWidgetEvent(trashButton, [this] { removeAll(); });
    // The box is invisible until editing begins, so the button hands it the end of a touch in
    // place of the finger.
    setWidgetEvent(writeButton, [this] { editBox->touchDownAction(editBox, engine::Widget::TouchEventType::ENDED); });

    // The memo must be hidden and one slide to the right before show(), which returns at once for
    // a visible layer and only moves it to x 0.
    setPositionX(SLIDE_DISTANCE);
    setVisible(false);
    addChild(root);
    show();
    return true;
}

void MemoLayer::createEditBox() {
    // Without a game scene the box sits where the game's header would be.
    float header = game() ? game()->getHeader()->getPositionY() : 1408;
    // The box hangs down from this height because its anchor is the top left corner. With a header
    // at 1408 it reaches from 1308 down to 1058, and the note's text is placed at 1298.
    float y0 = header - 100;
    editBox = engine::TextField::create(engine::Size(640, 250), "white.jpg");
    editBox->setOpacity(100);
    editBox->setAnchorPoint(engine::Vec2(0, 1));
    editBox->setPosition(0, y0);
    editBox->setMaxLength(NOTE_LIMIT);
    editBox->setFontSize(30);
    editBox->setFontColor(engine::Color3B::BLACK);
    editBox->setPlaceholderFontColor(engine::Color3B::BLACK);
    editBox->setDelegate(this);
    editBox->setTag(EDIT_BOX_TAG);
    editBox->setVisible(false);
    // A phone's entry box is drawn above everything; here it must at least clear the cover.
    editBox->setGlobalZOrder(111);
    sheet->addChild(editBox);
    textDisplay->setPositionY(y0 - 10);
    editCover->setLocalZOrder(110);
    editCover->setGlobalZOrder(110);
}

void MemoLayer::show() {
    if (isVisible()) return;
    // The block layer is asked for the length of the slide, and isTouch stays set until the
    // callback after the move clears it.
    GameManager::getInstance()->createTouchBlockLayer(SLIDE);
    AdManager::getInstance()->hideNativeMovie();
    GameManager::isTouch = true;
    root->setOpacity(0);
    root->runAction(eased(engine::FadeIn::create(SLIDE)));
    DataManager* data = DataManager::getInstance();
    // A stored 0 counts as no choice yet; 178 is saved first, so the read below cannot make the
    // sheet invisible.
    if (data->getMemoOpacity() == 0) data->saveMemoOpacity(DIM_OPACITY);
    sheet->setOpacity(static_cast<uint8_t>(data->getMemoOpacity()));
    setVisible(true);
    runAction(engine::Sequence::create({eased(engine::MoveTo::create(SLIDE, engine::Vec2(0, getPositionY()))),
                                        engine::CallFunc::create([] { GameManager::isTouch = false; })}));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::PAPER, 0.7f);
}

// The layer counts as visible until the callback at the end of the slide, so a show() during these
// 0.3 s does nothing.
void MemoLayer::close() {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::PAPER, 0.7f);
    GameManager::getInstance()->createTouchBlockLayer(SLIDE);
    root->runAction(eased(engine::FadeOut::create(SLIDE)));
    runAction(engine::Sequence::create(
        {eased(engine::MoveTo::create(SLIDE, engine::Vec2(SLIDE_DISTANCE, getPositionY()))),
         engine::CallFunc::create([this] {
             setVisible(false);
             AdManager::getInstance()->showPanelView();
             if (!GameManager::getInstance()->isMenuLayer()) NativeLauncher::showHeaderBanner();
         })}));
}

void MemoLayer::toggleOpacity() {
    // Any value other than 255 becomes 255. The result is saved because show() sets the sheet from
    // the stored value.
    int opacity = sheet->getOpacity() == FULL_OPACITY ? DIM_OPACITY : FULL_OPACITY;
    sheet->setOpacity(static_cast<uint8_t>(opacity));
    DataManager::getInstance()->saveMemoOpacity(opacity);
}

bool MemoLayer::onTouchBegan(engine::Touch* touch) {
    startPoint = touch->getLocation();
    return isVisible();
}

void MemoLayer::onTouchMoved(engine::Touch* touch) {
    engine::Vec2 p = touch->getLocation();
    // The first move of a touch only records its point, so moves to (10, 10), (20, 10) and (30,
    // 10) leave two pieces. A touch with a single move has none and ends as a dot. The point is
    // recorded during editing too.
    if (previousPoint != engine::Vec2(0, 0) && startPoint != p && !editing) {
        engine::DrawNode* piece = engine::DrawNode::create(2);
        piece->setOpacity(216);
        piece->setTag(strokeCount);
        piece->drawSegment(previousPoint, p, strokeRadius, strokeColor);
        sheet->addChild(piece, STROKE_Z);
        // This adds the piece's line width, not the distance drawn; apart from the log, the sum
        // only tells onTouchEnded whether the stroke has a piece.
        strokeLength += piece->getLineWidth();
    }
    previousPoint = p;
}

void MemoLayer::onTouchEnded(engine::Touch* touch) {
    if (strokeLength == 0 && !editing) {
        engine::DrawNode* piece = engine::DrawNode::create(2);
        piece->setTag(strokeCount);
        piece->drawDot(touch->getLocation(), strokeRadius, strokeColor);
        sheet->addChild(piece, STROKE_Z);
    }
    // A touch made while editing uses up a number without pieces, so undoing it takes nothing off
    // the sheet.
    ++strokeCount;
    engine::log("count %d", static_cast<int>(strokeLength));
    engine::log("draw count %d", strokeCount);
    strokeLength = 0;
    previousPoint = engine::Vec2(0, 0);
}

// The lookup gives one child at a time, so it is repeated until no piece with the tag is left. The
// entry box shares the sheet, but its tag -2 never meets a stroke's, which count from 0.
void MemoLayer::removeStroke(int tag) {
    for (int i = 0; i < MOST_PIECES; ++i) {
        engine::Node* piece = sheet->getChildByTag(tag);
        if (!piece) return;
        piece->removeFromParent();
    }
}

void MemoLayer::remove() {
    engine::log("%d", strokeCount);
    if (strokeCount <= 0) return;
    // After three strokes the tags are 0, 1 and 2: undo removes tag 2 and the count falls to 2,
    // which the next stroke takes again.
    removeStroke(strokeCount - 1);
    --strokeCount;
}

void MemoLayer::removeAll() {
    textDisplay->setString("");
    // The box must be emptied along with the display, or the end of the next editing would copy
    // the old note back.
    editBox->setText("");
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::TRASH, 1.0f);
    trashButton->setTouchEnabled(false);
    trashButton->runAction(engine::Sequence::create(
        {engine::DelayTime::create(1.0f), engine::CallFunc::create([this] { trashButton->setTouchEnabled(true); })}));
    engine::log("%d", strokeCount);
    for (int tag = 0; tag < strokeCount; ++tag) removeStroke(tag);
    strokeCount = 0;
}

void MemoLayer::editBoxEditingDidBegin(engine::TextField*) {
    editCover->setVisible(true);
    editCover->setOpacity(0);
    editCover->runAction(engine::FadeIn::create(0.2f));
    editBox->setVisible(true);
    textDisplay->setVisible(false);
    editing = true;
}

void MemoLayer::editBoxEditingDidEnd(engine::TextField*) {
    std::string note = editBox->getText();
    float height = engine::TextMetrics::active().measure(note, "", 30).height;
    editBox->setVisible(false);
    textDisplay->setVisible(true);
    textDisplay->setString(note);
    editCover->setVisible(false);
    // The flag falls 0.1 s late, so a touch that ends the editing and is lifted within that time
    // leaves no mark.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.1f), engine::CallFunc::create([this] { editing = false; })}));
    // A note 1872 points high is shown at 936 / 1872 = 0.5; one of 500 keeps scale 1.
    textDisplay->setScale(height > NOTE_HEIGHT ? NOTE_HEIGHT / height : 1.0f);
}
