/*
 * Plays the story's ending once the axe is dropped on the hand. startEnding runs a timed sequence
 * that branches at 9 s into showMovie or startGIF, and both finish in toClearScene. The ending
 * flag guards the start, and the input block is sized from the same constants as the steps, so a
 * changed duration carries through to both.
 */
#include "Room/GirlHand.h"

#include "Common/Common.h"
#include "Common/DataManager.h"
#include "Manager/Animator.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Manager/Story.h"
#include "Screen/GameScene.h"
#include "Screen/Scene.h"
#include "Shell/NativeLauncher.h"
#include "engine/Action.h"
#include "engine/ImageView.h"
#include "engine/Log.h"

const std::string GirlHand::LAYER_NAME = "GirlHand.csb";
const std::string GirlHand::MOVIE = "mov_ending_fade.mp4";

namespace {
const ObjectLayer::Registration registration("GirlHand", GirlHand::LAYER_NAME, [] { return GirlHand::create(); });
}  // namespace

GirlHand* GirlHand::create() { return createView<GirlHand>(); }

bool GirlHand::init() {
    if (!initView(LAYER_NAME, {"front", "right"})) return false;
    auto* touch = need<engine::Widget>("touch");
    ax = need<engine::Widget>("ax");
    // The panels follow the order of the names given to initView, so index 1 is "right".
    right = directionList.at(1);
    odoroki = need<engine::Widget>(right, "odoroki");
    image = need<engine::ImageView>(sceneRoot, "image");
    // "right" lies over "front", transparent until the ending fades it in.
    right->setVisible(true);
    // With Take::BY_VIEW the axe stays in the inventory until toClearScene removes it; the last
    // function refuses a drop once the ending runs.
    setItemTarget(touch, {{{ItemId::AX}, [this](int) { startEnding(); }, Take::BY_VIEW, [this] { return !ending; }}});
    addRules({{ax, Show::OPACITY, [] { return Story::used(ItemId::AX); }}});
    if (!finishView("GirlHand")) return false;
    if (NativeLauncher::getFrameOutHeight() < 125) {
        // The bars are looked up without need, so a missing one is only logged and the view still
        // opens.
        auto* top = right->getChildByName<engine::ImageView>(TOP_BAR);
        auto* bottom = right->getChildByName<engine::ImageView>(BOTTOM_BAR);
        if (top && bottom) {
            top->loadTexture("_Action 3.jpg");
            bottom->loadTexture("_Action 4.jpg");
        } else {
            engine::log("%s: \"right\" lacks %s or %s; its bars stay as they are", LAYER_NAME.c_str(),
                        TOP_BAR.c_str(), BOTTOM_BAR.c_str());
        }
    }
    engine::Widget* front = directionList.front();
    // The overlay takes the front panel's scale, so the two pictures stay aligned when it fades
    // in.
    right->setScale(front->getScaleX(), front->getScaleY());
    return true;
}

void GirlHand::startEnding() {
    // Set before anything else, so the drop test already refuses a second axe during the first
    // step.
    ending = true;
    // Read once and captured, so the block's length and the branch at 9 s agree even if the volume
    // changes in between.
    bool silent = DataManager::getInstance()->getBgmVolume() == 0;
    NativeLauncher::hideFooterBanner();
    NativeLauncher::hideHeaderBanner();
    runTimeline((silent ? STILLS_ENDING_SECONDS : MOVIE_ENDING_SECONDS) + CLEAR_FADE_SECONDS, {
        {0, [this] { ax->runAction(engine::FadeIn::create(1.0f)); }},
        {2, [this] { right->runAction(engine::FadeIn::create(1.0f)); }},
        {4, [this] { odoroki->setVisible(true); }},
        {6, [this] {
             SoundManager::getInstance()->stopMusic();
             // The tint runs from 6 s to 8 s, leaving the panel black for a second before the
             // finale.
             right->runAction(engine::EaseInOut::create(engine::TintTo::create(2.0f, 0, 0, 0), 2));
         }},
        {FINALE_START_SECONDS, [this, silent] {
             if (silent)
                 startGIF();
             else
                 showMovie();
         }},
    });
}

void GirlHand::showMovie() {
    Animator::getInstance()->showMovie(MOVIE, MOVIE_SECONDS);
    // Darkening starts 7 s into the movie and takes 1 s, so the view is dark a second before the
    // scene changes.
    runSteps({{MOVIE_SECONDS - DARKEN_LEAD_SECONDS, [this] { darken(1.0f, 0); }},
              {MOVIE_SECONDS, [this] { toClearScene(); }}});
}

void GirlHand::startGIF() {
    image->setVisible(true);
    engine::ImageView* stills = image;
    // The pictures change at 0, 0.7, 1.4, 2.1 and 2.8 s; the fifth then stays until the scene
    // changes at 7 s. The file name is captured by value because it ends with each pass of the
    // loop.
    for (int i = 0; i < STILLS; ++i) {
        std::string file = "Ending" + Tessel::Common::to_string(i + 1) + ".jpg";
        stills->runAction(engine::Sequence::create({engine::DelayTime::create(static_cast<float>(i) * STILL_SECONDS),
                                                    engine::CallFunc::create([stills, file] { stills->loadTexture(file); })}));
    }
    // Here the darkening fills the whole lead, from 5 s to 7 s.
    runSteps({{STILLS_SHOWN_SECONDS - DARKEN_LEAD_SECONDS, [this] { darken(2.0f, 2); }},
              {STILLS_SHOWN_SECONDS, [this] { toClearScene(); }}});
    // The first picture at once, without waiting for the next frame.
    image->loadTexture("Ending1.jpg");
    image->setTouchEnabled(true);
}

void GirlHand::escape() {
    ending = true;
    directionList.front()->runAction(engine::ScaleTo::create(5.0f, 2.0f));
    leaveThroughWhite(SceneManager::CLEAR, 5.0f);
}

void GirlHand::toClearScene() {
    ItemManager::getInstance()->removeItem(ItemId::AX);
    SceneManager::getInstance()->sceneWithFade(SceneManager::CLEAR, CLEAR_FADE_SECONDS, engine::Color3B::BLACK);
}

void GirlHand::darken(float seconds, float easeRate) {
    // Without the cascade the tint would stay on the layer itself and not reach its panels.
    setCascadeColorEnabled(true);
    engine::ActionInterval* tint = engine::TintTo::create(seconds, 0, 0, 0);
    // A rate of 0 leaves the tint linear.
    runAction(easeRate > 0 ? static_cast<engine::FiniteTimeAction*>(engine::EaseInOut::create(tint, easeRate)) : tint);
}
