#include "Shell/TitleScene.h"

#include "Manager/MemoManager.h"

TitleScene* TitleScene::create() { return engine::createAutoreleased<TitleScene>(); }

bool TitleScene::init() {
    if (!Tessel::Scene::init()) return false;
    MemoManager::getInstance()->enabled = false;
    return true;
}
