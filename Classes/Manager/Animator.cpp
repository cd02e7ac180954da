/*
 * Builds both effects from temporary nodes whose own actions time and remove them, so the
 * singleton keeps no record of a running effect. A movie is a player added to the current screen
 * and removed after the given seconds. The iris is a cover drawn through an inverted clipping
 * node: the circle is the stencil, the cover shows only outside it, and scaling the circle opens
 * or closes the hole.
 */
#include "Manager/Animator.h"

#include <cmath>
#include <vector>
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Screen/BaseLayer.h"
#include "Screen/Scene.h"
#include "Shell/NativeLauncher.h"
#include "engine/Action.h"
#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/Log.h"
#include "engine/VideoPlayer.h"

const engine::Color4B Animator::COVER_COLOR(182, 52, 54, 255);

namespace {
Animator* g_animator = nullptr;
// Degrees to radians with pi taken as 3.14, which shapes the iris the players know.
constexpr double kDegreeToRadian = 0.017444444444444446;
}  // namespace

Animator* Animator::getInstance() {
    if (!g_animator) {
        g_animator = new Animator();
        g_animator->init();
    }
    return g_animator;
}

void Animator::resetInstance() {
    delete g_animator;
    g_animator = nullptr;
}

void Animator::showMovie(const std::string& file, float seconds) {
    engine::Node* screen = SceneManager::getInstance()->currentScene;
    // Checked before the touch block is made, so input is not blocked for a movie that cannot be
    // shown.
    if (!screen) {
        engine::log("Animator::showMovie: no screen for %s", file.c_str());
        return;
    }
    GameManager::getInstance()->createTouchBlockLayer(seconds);
    bool tablet = NativeLauncher::isTablet();
    engine::VideoPlayer* player = engine::VideoPlayer::create();
    player->setContentSize(engine::Size(640, 1385));
    player->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    player->setPosition(tablet ? 320.5f : 320.0f, 692.0f);
    player->setTouchEnabled(false);
    player->setScale(tablet ? 1.001f : 1.0f);
    player->setKeepAspectRatioEnabled(true);
    screen->addChild(player);
    player->setFileName(file);
    player->play();
    // Removal follows the given seconds, not the end of the file, so the caller must pass the
    // movie's real length: a shorter time cuts it off.
    player->runAction(engine::Sequence::create(
        {engine::DelayTime::create(seconds), engine::RemoveSelf::create()}));
    NativeLauncher::createView(seconds);
}

void Animator::clipping(bool open, bool hold, float t, engine::Node* parent) {
    if (!parent) return;
    std::vector<engine::Vec2> points;
    for (int i = 0; i < CIRCLE_POINTS; ++i) {
        // Multiplying before dividing keeps the points spread round the whole circle: i = 4 gives
        // 28, i = 5 gives 36 and i = 49 gives 352. Dividing first would use steps of 7 and end at
        // 343.
        int degrees = i * 360 / CIRCLE_POINTS;  // whole degrees: the steps are 7 or 8
        double radians = degrees * kDegreeToRadian;
        points.emplace_back(static_cast<float>(std::cos(radians) * CIRCLE_RADIUS),
                            static_cast<float>(std::sin(radians) * CIRCLE_RADIUS));
    }
    engine::Size visible = engine::Director::getInstance().getVisibleSize();
    engine::DrawNode* circle = engine::DrawNode::create(2);
    circle->setPosition(visible.width / 2, visible.height / 2);
    circle->drawPolygon(points, engine::Color4F::WHITE, 0, engine::Color4F::WHITE);

    engine::ClippingNode* clip = engine::ClippingNode::create(circle);
    clip->setInverted(true);
    clip->setAlphaThreshold(1);
    parent->addChild(clip);
    // Scale 0 means no hole, so an opening iris starts fully covered; scale 1 is the full radius
    // of 700.
    circle->setScale(open ? 0.0f : 1.0f);

    BaseLayer* cover = BaseLayer::create(COVER_COLOR);
    cover->setPosition(0, 0);
    clip->addChild(cover);

    auto removeClip = engine::CallFunc::create([clip] { clip->removeFromParent(); });
    // The circle is already at scale 0, so the first ScaleTo only passes the time. With t = 0.5
    // the cover stays closed for 1.5 s, opens over 0.5 s and is removed at 2 s.
    if (open && hold) {
        circle->runAction(engine::Sequence::create(
            {engine::ScaleTo::create(t, 0), engine::DelayTime::create(1), engine::ScaleTo::create(t, 1),
             removeClip}));
    } else if (open) {
        circle->runAction(engine::Sequence::create(
            {engine::EaseInOut::create(engine::ScaleTo::create(t, 1), 2), removeClip}));
    } else {
        // Taken whenever open is false, whatever hold says. Nothing removes the clip here, so the
        // cover lasts until parent drops it.
        circle->runAction(engine::EaseInOut::create(engine::ScaleTo::create(t, 0), 2));
    }
}
