/*
 * Fades in a panel of link tiles and wires each tile to a web address by its tag. The same tag
 * numbers build the list of expected scene nodes, the lookup path of a tile and the index of its
 * link, so the three have to change together. Closing removes the panel from its parent.
 */
#include "Overlay/GameAdLayer.h"

#include "Common/Common.h"
#include "Common/Constants.h"
#include "Common/MessageConstants.h"
#include "Manager/SentenceManager.h"
#include "Manager/SoundManager.h"
#include "Screen/SceneLoader.h"
#include "Shell/NativeLauncher.h"
#include "engine/Action.h"
#include "engine/Button.h"
#include "engine/Device.h"
#include "engine/Text.h"

namespace {
const std::string& FILE_NAME = Constants::GameAdLayer::NAME;
const std::string& DISPLAY = Constants::GameAdLayer::DISPLYA;
const std::string CLOSE = "close";

// Gives the paths of the panel, its label, its close button and the tiles, "#0" to "#3" below the
// panel. Raising TILES extends this list by itself, but gameLinks has to be filled by hand.
std::vector<std::string> sceneNodes() {
    std::vector<std::string> nodes = {DISPLAY, DISPLAY + "/" + Constants::GameAdLayer::LABEL, DISPLAY + "/" + CLOSE};
    for (int tag = 0; tag < GameAdLayer::TILES; ++tag) nodes.push_back(DISPLAY + "/#" + Tessel::Common::to_string(tag));
    return nodes;
}
}  // namespace

const std::vector<std::string> GameAdLayer::SCENE_NODES = sceneNodes();

namespace {
const SceneLoader::Registration contract(Constants::GameAdLayer::NAME, GameAdLayer::SCENE_NODES);
}  // namespace

// Tile tags start at 0 and the catalogue entries used start at 1, so tile 0 opens entry 1 and tile
// 3 opens entry 4.
const std::array<std::string, GameAdLayer::TILES>& GameAdLayer::gameLinks() {
    // Made on first use: the catalogue belongs to another file's start-up.
    static const std::array<std::string, TILES> links = {NativeLauncher::Url::CATALOGUE[1], NativeLauncher::Url::CATALOGUE[2],
                                                         NativeLauncher::Url::CATALOGUE[3], NativeLauncher::Url::CATALOGUE[4]};
    return links;
}

GameAdLayer* GameAdLayer::create() { return engine::createAutoreleased<GameAdLayer>(engine::Color4B(0, 0, 0, 0)); }

bool GameAdLayer::init(const engine::Color4B& color) {
    if (!BaseLayer::init(color)) return false;
    engine::Node* root = SceneLoader::loadInto(this, FILE_NAME);
    display = sceneNodeOr<engine::Widget>(root, DISPLAY, FILE_NAME, root);
    // Starts from transparent so that the fade-in has something to show.
    display->setOpacity(0);
    display->runAction(engine::FadeIn::create(0.5f));
    for (int tag = 0; tag < TILES; ++tag) {
        std::string path = "#" + Tessel::Common::to_string(tag);
        auto* tile = sceneNodeOr<engine::Widget>(display, path, FILE_NAME, display);
        tile->setTouchEnabled(true);
        const std::string& link = gameLinks()[static_cast<size_t>(tag)];
        // Captures a copy of the address, so the handler does not depend on the loop's reference.
        setWidgetEvent(tile, [link] { NativeLauncher::jumpUrl(link); });
    }
    // Japanese devices keep the label of the scene file; every other language gets the English
    // text.
    if (engine::Device::getCurrentLanguage() != engine::LanguageType::JAPANESE) {
        auto* label = sceneNodeOr<engine::Text>(display, Constants::GameAdLayer::LABEL, FILE_NAME, display);
        label->setString(MessageConstants::GameMachine::EN_PLAY_MORE);
        label->setFontName(SentenceManager::getInstance()->getFontName());
    }
    // A panel that takes every touch needs a way out.
    setWidgetEvent(sceneNodeOr<engine::Button>(display, CLOSE, FILE_NAME, display), [this] { close(); });
    return true;
}

void GameAdLayer::close() {
    // Leaving the parent may free the panel, so nothing after this line uses a member.
    removeFromParent();
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::NO_BTN, 0.5f);
}
