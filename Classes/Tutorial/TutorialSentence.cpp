/*
 * Puts one tutorial instruction on the screen and takes it away again at a tap. present checks the
 * sentence and the screen, then makes a layer; init loads the panels, raises the shared step
 * counter and places the hints by the game scene's bars. showLayer turns the sentence into a panel
 * and hands it to reveal, at once or after a delay that depends on the step. A tap leads to
 * dismiss, which fades the panel and removes the layer. The dismissed flag, once set, turns later
 * calls of reveal and dismiss into no-ops.
 */
#include "Tutorial/TutorialSentence.h"

#include "Common/Common.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SentenceManager.h"
#include "Overlay/ItemListLayer.h"
#include "Screen/GameScene.h"
#include "Screen/SceneLoader.h"
#include "Shell/NativeLauncher.h"
#include "engine/Action.h"
#include "engine/Button.h"
#include "engine/ImageView.h"
#include "engine/Log.h"
#include "engine/Text.h"

namespace {
const std::string LABEL = "label";
const std::string FADE = "fade";
const std::string HANDLE = "handle";
const std::string HAND = "hand";
constexpr int COMBINE_STEP = 4;  // the step whose panel waits for the item zoom view

std::vector<std::string> sceneNodes() {
    std::vector<std::string> nodes;
    // Panel k adds its own path and its label's, "1" and "1/label" for the first. With the six
    // extra parts of panels "2", "4" and "5" below, the list has 16 paths.
    for (int k = 1; k <= TutorialSentence::PANEL_COUNT; ++k) {
        std::string panel = Tessel::Common::to_string(k);
        nodes.push_back(panel);
        nodes.push_back(panel + "/" + LABEL);
    }
    for (const char* path : {"2/fade", "4/fade", "4/handle", "4/hand", "5/fade", "5/hand"}) nodes.push_back(path);
    return nodes;
}

engine::Node* part(engine::Node* panel, const std::string& name) { return panel->getChildByName(name); }
}  // namespace

const std::string TutorialSentence::LAYER_NAME = "TutorialSentence.csb";
// Depends on LABEL above and is needed by the registration below. Objects of one source file are
// initialized from top to bottom, so these definitions must keep their order.
const std::vector<std::string> TutorialSentence::SCENE_NODES = sceneNodes();

namespace {
const SceneLoader::Registration contract(TutorialSentence::LAYER_NAME, TutorialSentence::SCENE_NODES);
}  // namespace

int TutorialSentence::count = 0;

namespace {
// Only a fresh start of the services counts the steps from 0 again; the game resets keep it.
const ProgressManager::ResetRegistration reset([](ProgressManager::Reset occasion) {
    if (occasion == ProgressManager::Reset::NEW_PROCESS) TutorialSentence::count = 0;
});
}  // namespace

TutorialSentence* TutorialSentence::create() {
    return engine::createAutoreleased<TutorialSentence>(engine::Color4B(0, 0, 0, 0));
}

bool TutorialSentence::init(const engine::Color4B& color) {
    if (!BaseLayer::init(color)) return false;
    setName("TutorialSentence");
    engine::Node* root = SceneLoader::loadInto(this, LAYER_NAME);
    // Raised only once the base layer has been set up, and before showLayer reads it: the first
    // layer after a count of 0 sees step 1, the fourth sees COMBINE_STEP.
    ++count;
    for (int k = 1; k <= PANEL_COUNT; ++k) {
        std::string name = Tessel::Common::to_string(k);
        bool inFile = root->getChildByName(name) != nullptr;
        auto* panel = sceneNodeOr<engine::ImageView>(root, name, LAYER_NAME, root);
        // A panel that the file lacks starts invisible, so that it does not show before reveal
        // fades it in.
        if (!inFile) panel->setOpacity(0);
        // Panels take no touch until reveal turns it on, so a panel that is not shown cannot be
        // tapped away.
        panel->setTouchEnabled(false);
        sceneNodeOr<engine::Text>(panel, LABEL, LAYER_NAME, panel);
        // The order of the pushes fixes the index: panel k sits at k - 1, which placeHints and
        // showLayer both count on.
        panels.pushBack(panel);
        setWidgetEvent(panel, [this, panel] { dismiss(panel); });
    }
    placeHints();
    return true;
}

void TutorialSentence::placeHints() {
    GameScene* game = SceneManager::getInstance()->getGameScene();
    ItemListLayer* bar = game ? game->getItemListLayer() : nullptr;
    // Without the slots there is nothing to align to. Leaving here also skips demonstrateDrag, so
    // the hands do not move.
    if (!game || !bar || !bar->getSlot(0) || !bar->getSlot(1)) {
        engine::log("TutorialSentence: no game scene with an inventory bar; the hints stay where the file puts them");
        return;
    }
    engine::Vec2 first = bar->getSlot(0)->getPosition();
    engine::Vec2 second = bar->getSlot(1)->getPosition();
    float headerY = game->getHeader()->getPositionY();
    float footerY = game->getFooter()->getPositionY();
    float scale = NativeLauncher::isTablet() ? 0.75f : 1.0f;

    // Index 1 is panel "2". Only the height changes: with the footer at y 80 the highlight goes to
    // y 230, and its x stays as loaded.
    if (engine::Node* fade = part(panels.at(1), FADE)) {
        fade->setPositionY(footerY + 150);
        fade->setScale(game->getLeftButton()->getScale());
    }
    engine::ImageView* combine = panels.at(3);
    if (engine::Node* fade = part(combine, FADE)) {
        fade->setPosition(first.x, headerY - 150);
        fade->setScale(scale);
    }
    if (engine::Node* handle = part(combine, HANDLE)) {
        handle->setPosition(second.x, headerY - 150);
        handle->setScale(scale);
    }
    // Must follow the placing of the highlight, because the hand takes its starting point from
    // there.
    demonstrateDrag(combine, engine::Vec2(320, 692.5f));
    engine::ImageView* use = panels.at(4);
    if (engine::Node* fade = part(use, FADE)) {
        fade->setPosition(first.x, headerY - 150);
        fade->setScale(scale);
    }
    demonstrateDrag(use, engine::Vec2(320, 662.5f));
}

void TutorialSentence::demonstrateDrag(engine::ImageView* panel, const engine::Vec2& to) {
    engine::Node* fade = part(panel, FADE);
    engine::Node* hand = part(panel, HAND);
    if (!fade || !hand) return;
    hand->setPosition(fade->getPosition());
    // One round lasts 3.2 s: 1.5 s of rest, 1.5 s of movement and 0.2 s of fading. The closing
    // call puts the hand back at the highlight and makes it opaque again; without it the next
    // round would start at the target with an invisible hand.
    hand->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::DelayTime::create(1.5f), engine::EaseInOut::create(engine::MoveTo::create(1.5f, to), 2),
         engine::FadeOut::create(0.2f), engine::CallFunc::create([hand, fade] {
             hand->setPosition(fade->getPosition());
             hand->setOpacity(255);
         })})));
}

void TutorialSentence::showLayer(int sentence) {
    int step = count;
    // The block outlasts the opening. Normally the text is fully there after 1.2 s and the block
    // ends at 1.5 s; at step 4 everything comes 1 s later, so the text is there at 2.2 s and the
    // block ends at 2.5 s.
    GameManager::getInstance()->createTouchBlockLayer(step == COMBINE_STEP ? 2.5f : 1.5f);
    int index = sentence - FIRST_SENTENCE;
    // Sentence 43 gives index 3, panel "4". Sentences 39 and 45 give -1 and 5, which are turned
    // away before they can be used as an index.
    if (index < 0 || index >= static_cast<int>(panels.size())) {
        engine::log("TutorialSentence: no panel for sentence %d", sentence);
        removeFromParent();
        dismissed = true;
        return;
    }
    engine::ImageView* panel = panels.at(static_cast<size_t>(index));
    if (step != COMBINE_STEP) {
        reveal(panel, sentence);
        return;
    }
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(1.0f), engine::CallFunc::create([this, panel, sentence] { reveal(panel, sentence); })}));
}

void TutorialSentence::reveal(engine::ImageView* panel, int sentence) {
    // The call delayed by showLayer may come when the layer is already on its way out; a fade-in
    // would then work against the removal.
    if (dismissed) return;
    panel->runAction(engine::EaseOut::create(engine::FadeIn::create(1.0f), 2));
    panel->setTouchEnabled(true);
    SentenceManager* sentences = SentenceManager::getInstance();
    // The cast gives null for a missing label as well as for a node that is not a text; the panel
    // then appears without words.
    if (auto* label = dynamic_cast<engine::Text*>(part(panel, LABEL))) {
        label->setString(sentences->getSentence(sentence));
        label->setFontName(sentences->getFontName());
        label->setOpacity(0);
        label->runAction(engine::Sequence::create({engine::DelayTime::create(1.0f), engine::FadeIn::create(0.2f)}));
    }
    if (engine::Node* fade = part(panel, FADE)) {
        // The endless blinking is started from a call because a sequence needs steps that end.
        // Each blink lasts 1 s, half out and half in.
        fade->runAction(engine::Sequence::create({engine::DelayTime::create(1.0f), engine::CallFunc::create([fade] {
            fade->runAction(engine::RepeatForever::create(
                engine::Sequence::create({engine::FadeOut::create(0.5f), engine::FadeIn::create(0.5f)})));
        })}));
    }
}

void TutorialSentence::dismiss(engine::ImageView* panel) {
    // A second tap during the fade-out must not start another fade and another removal.
    if (dismissed) return;
    dismissed = true;
    GameManager::getInstance()->createTouchBlockLayer(0.5f);
    panel->setTouchEnabled(false);
    // Ends the blinking, or the delay before it if the tap came early, so that the highlight only
    // follows its panel out.
    if (engine::Node* fade = part(panel, FADE)) fade->stopAllActions();
    // The order matters: the layer is removed only after the 0.5 s fade, the same time the touch
    // block above lasts.
    panel->runAction(engine::Sequence::create(
        {engine::EaseOut::create(engine::FadeOut::create(0.5f), 2), engine::Hide::create(),
         engine::CallFunc::create([this] { removeFromParent(); })}));
}

TutorialSentence* TutorialSentence::present(int sentence) {
    // This check and the one for the screen come before create, because making a layer raises the
    // step even if nothing is shown afterwards.
    if (sentence < FIRST_SENTENCE || sentence >= FIRST_SENTENCE + PANEL_COUNT) {
        engine::log("TutorialSentence: no panel for sentence %d", sentence);
        return nullptr;
    }
    engine::Node* screen = SceneManager::getInstance()->currentScene;
    if (!screen) {
        engine::log("TutorialSentence: no screen for sentence %d", sentence);
        return nullptr;
    }
    TutorialSentence* layer = create();
    if (!layer) return nullptr;
    layer->showLayer(sentence);
    if (layer->dismissed) return nullptr;
    screen->addChild(layer);
    return layer;
}
