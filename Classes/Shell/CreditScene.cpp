#include "Shell/CreditScene.h"

CreditScene* CreditScene::create() { return engine::createAutoreleased<CreditScene>(); }

bool CreditScene::init() { return Tessel::Scene::init(); }
