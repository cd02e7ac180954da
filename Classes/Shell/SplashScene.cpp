#include "Shell/SplashScene.h"

SplashScene* SplashScene::create() { return engine::createAutoreleased<SplashScene>(); }

bool SplashScene::init() { return Tessel::Scene::init(); }
