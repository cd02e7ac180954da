#include "Overlay/HintViewLayer.h"

#include "Common/Constants.h"
#include "Manager/GameManager.h"
#include "Manager/Hint.h"
#include "Manager/SentenceManager.h"
#include "engine/Text.h"

HintViewLayer::HintViewLayer() { GameManager::getInstance()->setHintViewFlg(true); }

HintViewLayer::~HintViewLayer() { GameManager::getInstance()->setHintViewFlg(false); }

void HintViewLayer::onTouchEnded(engine::Touch*) { removeFromParent(); }

HintViewLayer* HintViewLayer::create(Hint* hint) {
    return engine::createAutoreleasedWith<HintViewLayer>(
        [&](HintViewLayer& layer) { return layer.initWithHint(hint); });
}

bool HintViewLayer::initWithHint(Hint* hint) {
    if (!hint || !BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    hintText = engine::Text::create(hint->getDisplayText(), SentenceManager::getInstance()->getFontName(), 28);
    hintText->setName(Constants::HintViewLayer::TEXT);
    addChild(hintText);
    return true;
}
