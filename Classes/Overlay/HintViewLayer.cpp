/*
 * Puts one hint on screen and records that it was used. create refuses a null hint; otherwise
 * initWithHint saves the raised count, loads the scene, fills in number and text and wires the
 * close button. The flag in GameManager follows the object's lifetime and not its place on screen:
 * the constructor sets it and the destructor clears it.
 */
#include "Overlay/HintViewLayer.h"

#include "Common/Common.h"
#include "Common/Constants.h"
#include "Common/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/Hint.h"
#include "Manager/SentenceManager.h"
#include "Manager/SoundManager.h"
#include "Screen/SceneLoader.h"
#include "Shell/NativeLauncher.h"
#include "engine/Button.h"
#include "engine/ImageView.h"
#include "engine/Text.h"

namespace {
const std::string NUMBER = "no";
const std::string LABEL = "label";
const std::string& FILE_NAME = Constants::HintViewLayer::NAME;
}  // namespace

// Reads NUMBER and LABEL, which therefore have to be defined above it in this file.
const std::vector<std::string> HintViewLayer::SCENE_NODES = {
    Constants::HintViewLayer::TEXTURE,
    Constants::HintViewLayer::TEXTURE + "/" + Constants::HintViewLayer::TEXT,
    NUMBER,
    Constants::HintViewLayer::CLOSE,
    Constants::HintViewLayer::CLOSE + "/" + LABEL,
};

namespace {
const SceneLoader::Registration contract(Constants::HintViewLayer::NAME, HintViewLayer::SCENE_NODES);
}  // namespace

HintViewLayer::HintViewLayer() { GameManager::getInstance()->setHintViewFlg(true); }

HintViewLayer::~HintViewLayer() { GameManager::getInstance()->setHintViewFlg(false); }

HintViewLayer* HintViewLayer::create(Hint* hint) {
    return engine::createAutoreleasedWith<HintViewLayer>([&](HintViewLayer& layer) { return layer.initWithHint(hint); });
}

bool HintViewLayer::initWithHint(Hint* hint) {
    // The null test comes first, so a failed opening returns before the hint count is touched.
    if (!hint || !BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    DataManager* data = DataManager::getInstance();
    // Saved on every opening, even of the same hint: a count of 4 becomes 5, and opening it again
    // makes 6.
    data->saveHintCount(data->getHintCount() + 1);
    SoundManager::getInstance()->resumptionMusci();

    root = SceneLoader::loadInto(this, FILE_NAME);
    root->setOpacity(255);
    setOpacity(255);
    setPositionY(124.5f);
    fillDownToTheEdge();

    texture = sceneNodeOr<engine::ImageView>(root, Constants::HintViewLayer::TEXTURE, FILE_NAME, root);
    number = sceneNodeOr<engine::Text>(root, NUMBER, FILE_NAME, root);
    closeButton = sceneNodeOr<engine::Button>(root, Constants::HintViewLayer::CLOSE, FILE_NAME, root);
    hintText = sceneNodeOr<engine::Text>(texture, Constants::HintViewLayer::TEXT, FILE_NAME, texture);

    number->setString(Tessel::Common::to_string(hint->getHintId()));
    SentenceManager* sentences = SentenceManager::getInstance();
    hintText->setFontName(sentences->getFontName());
    bool tablet = NativeLauncher::isTablet();
    hintText->setPositionY(tablet ? 443.5f : 568);

    sentences->showSentence(sceneNodeOr<engine::Text>(closeButton, LABEL, FILE_NAME, closeButton), CLOSE_TITLE);
    // The whole view was raised by 124.5 above; on a tablet the button is lowered by the same
    // amount, which cancels the shift for it alone.
    if (tablet) closeButton->setPositionY(closeButton->getPositionY() - 124.5f);

    hintText->setString(hint->getDisplayText());
    setWidgetEvent(closeButton, [this] { close(); });
    return true;
}

void HintViewLayer::close() {
    // May free the view and so clear the flag; the sound call after it uses no member.
    removeFromParent();
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::NO_BTN, 0.5f);
}
