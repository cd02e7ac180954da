#include "Overlay/TutorialLayer.h"

#include "Manager/GameManager.h"

TutorialLayer* TutorialLayer::create() {
    return engine::createAutoreleased<TutorialLayer>(engine::Color4B(0, 0, 0, 0));
}

TutorialLayer::TutorialLayer() { GameManager::getInstance()->setTutorialFlg(true); }

TutorialLayer::~TutorialLayer() { GameManager::getInstance()->setTutorialFlg(false); }
