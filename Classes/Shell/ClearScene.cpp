#include "Shell/ClearScene.h"

ClearScene* ClearScene::create() { return engine::createAutoreleased<ClearScene>(); }

bool ClearScene::init() { return Tessel::Scene::init(); }
