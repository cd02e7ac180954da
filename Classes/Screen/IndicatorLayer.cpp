/*
 * Prepares the effect once while the layer is built; from then on a start or stop toggles its
 * visibility, fades the layer's own opacity and switches GameManager's input block. Both calls
 * rely on an init that got as far as creating the effect.
 */
#include "Screen/IndicatorLayer.h"

#include "Manager/GameManager.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/ParticleSystem.h"

const std::string IndicatorLayer::PARTICLE_FILE = "indicator.plist";

IndicatorLayer* IndicatorLayer::create() {
    return engine::createAutoreleased<IndicatorLayer>(engine::Color4B(0, 0, 0, 0));
}

bool IndicatorLayer::init(const engine::Color4B& color) {
    if (!BaseLayer::init(color)) return false;
    setSwallowTouches(false);
    // The effect is kept for the layer's whole life rather than removing itself when it ends,
    // so a later start or stop never reaches a freed node.
    indicatorParticle = engine::ParticleSystem::create(PARTICLE_FILE);
    // A reference of the layer's own, besides the one the child list holds; the destructor gives
    // it back.
    indicatorParticle->retain();
    indicatorParticle->resetSystem();
    indicatorParticle->setName(PARTICLE_FILE);
    engine::Size visible = engine::Director::getInstance().getVisibleSize();
    indicatorParticle->setPosition(visible.width / 2, visible.height / 2);
    indicatorParticle->setScale(0.5f);
    indicatorParticle->setVisible(false);
    addChild(indicatorParticle, 100);
    return true;
}

IndicatorLayer::~IndicatorLayer() {
    // The pointer is still null if init returned early.
    if (indicatorParticle) indicatorParticle->release();
}

void IndicatorLayer::startAnimation() {
    indicatorParticle->setVisible(true);
    // 204 of 255 is the 80 % dimming.
    runAction(engine::FadeTo::create(0.5f, 204));
    isAnimating = true;
    GameManager::getInstance()->beginIgnoringInteractionEvents();
}

void IndicatorLayer::stopAnimation() {
    indicatorParticle->setVisible(false);
    // A fade-in still running would otherwise keep pulling the opacity towards 204.
    stopAllActions();
    runAction(engine::FadeOut::create(0.5f));
    isAnimating = false;
    GameManager::getInstance()->endIgnoringInteractionEvents();
}
