#include "Screen/SceneLoader.h"

#include "Common/Common.h"
#include "Common/Constants.h"
#include "Screen/FrameLayer.h"
#include "Screen/GameScene.h"
#include "Screen/KeyBoardLayer.h"
#include "MiniGame/CoinInsertLayer.h"
#include "MiniGame/FirstGameLayer.h"
#include "MiniGame/GameLayer.h"
#include "MiniGame/PassCodeDisplay.h"
#include "MiniGame/PineappleStore.h"
#include "MiniGame/SecondGameLayer.h"
#include "MiniGame/SmartPhoneLayer.h"
#include "MiniGame/StoreInput.h"
#include "Overlay/GameAdLayer.h"
#include "Overlay/HintAlertLayer.h"
#include "Overlay/HintViewLayer.h"
#include "Overlay/MemoLayer.h"
#include "Overlay/MenuLayer.h"
#include "Overlay/SampleLayer.h"
#include "Overlay/SettingLayer.h"
#include "Overlay/BonusListLayer.h"
#include "Overlay/Bow.h"
#include "Overlay/Coin.h"
#include "Overlay/Driver.h"
#include "Overlay/FishingRod.h"
#include "Overlay/ItemListLayer.h"
#include "Overlay/ItemViewLayer.h"
#include "Overlay/Jolo.h"
#include "Overlay/PaintCan.h"
#include "Overlay/Pot.h"
#include "Overlay/Roller.h"
#include "Overlay/TextureAtlasItem.h"
#include "Overlay/TutorialLayer.h"
#include "Overlay/Vase.h"
#include "Room/GameDisplay.h"
#include "Shell/ClearScene.h"
#include "Shell/CreditScene.h"
#include "Shell/LineAt.h"
#include "Shell/ResultLayer.h"
#include "Shell/SplashScene.h"
#include "Shell/TitleScene.h"
#include "Tutorial/Opening.h"
#include "Tutorial/TutorialSentence.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SceneFile.h"

engine::Node* SceneLoader::load(const std::string& name) {
    engine::Files& files = engine::Files::getInstance();
    std::string path = name;
    if (!files.isFileExist(name) && files.isFileExist("scenes/" + name)) path = "scenes/" + name;
    engine::Node* root = engine::SceneFile::createNodeWithFile(path);
    if (!root) engine::log("SceneLoader: the scene file %s could not be loaded", name.c_str());
    return root;
}

bool SceneLoader::isDamaged(const std::string& name) {
    engine::Files& files = engine::Files::getInstance();
    const unsigned long damage = files.getDamageCount();
    std::string path = name;
    if (!files.isFileExist(name) && files.isFileExist("scenes/" + name)) path = "scenes/" + name;
    const std::string full = files.resolvePath(path);
    if (!full.empty()) files.getContents(full);
    return files.getDamageCount() != damage;
}

engine::Node* SceneLoader::loadOrEmpty(const std::string& name) {
    engine::Node* root = load(name);
    return root ? root : engine::Node::create();
}

engine::Node* SceneLoader::loadInto(engine::Node* parent, const std::string& name) {
    engine::Node* root = loadOrEmpty(name);
    parent->addChild(root);
    return root;
}

engine::Node* SceneLoader::find(engine::Node* root, const std::string& path) {
    engine::Node* node = root;
    for (const std::string& segment : Tessel::Common::splitString(path, "/")) {
        if (!node) return nullptr;
        if (segment.size() > 1 && segment[0] == '#')
            node = node->getChildByTag(Tessel::Common::stoi(segment.substr(1)));
        else
            node = engine::findDescendantByName(node, segment);
    }
    return node;
}

engine::Node* SceneLoader::require(engine::Node* root, const std::string& path, const std::string& file) {
    engine::Node* node = find(root, path);
    if (!node) engine::log("SceneLoader: %s has no node %s", file.c_str(), path.c_str());
    return node;
}

const std::vector<SceneLoader::Contract>& SceneLoader::contracts() {
    static const std::vector<Contract> list = [] {
        std::vector<Contract> all = {
        {GameScene::SCENE_FILE, GameScene::SCENE_NODES},
        {FrameLayer::SCENE_FILE, FrameLayer::SCENE_NODES},
        {KeyBoardLayer::LAYER_NAME, KeyBoardLayer::SCENE_NODES},
        {Opening::LAYER_NAME, Opening::SCENE_NODES},
        {TutorialSentence::LAYER_NAME, TutorialSentence::SCENE_NODES},
        {Constants::SplashScene::NAME, SplashScene::SCENE_NODES},
        {Constants::TitleScene::NAME, TitleScene::SCENE_NODES},
        {Constants::ClearScene::NAME, ClearScene::SCENE_NODES},
        {Constants::CreditScene::NAME, CreditScene::SCENE_NODES},
        {ResultLayer::LAYER_NAME, ResultLayer::SCENE_NODES},
        {LineAt::LAYER_NAME, LineAt::SCENE_NODES},
        {Constants::TutorialLayer::NAME, TutorialLayer::SCENE_NODES},
        {GameLayer::LAYER_NAME, GameLayer::SCENE_NODES},
        {FirstGameLayer::LAYER_NAME, FirstGameLayer::SCENE_NODES},
        {SecondGameLayer::LAYER_NAME, SecondGameLayer::SCENE_NODES},
        {CoinInsertLayer::LAYER_NAME, CoinInsertLayer::SCENE_NODES},
        {Constants::MenuLayer::NAME, MenuLayer::SCENE_NODES},
        {MemoLayer::SCENE_FILE, MemoLayer::SCENE_NODES},
        {Constants::SettingLayer::NAME, SettingLayer::SCENE_NODES},
        {Constants::HintViewLayer::NAME, HintViewLayer::SCENE_NODES},
        {HintAlertLayer::SCENE_FILE, HintAlertLayer::SCENE_NODES},
        {Constants::GameAdLayer::NAME, GameAdLayer::SCENE_NODES},
        {SampleLayer::LAYER_NAME, {"front"}},
        {PassCodeDisplay::LAYER_NAME, PassCodeDisplay::SCENE_NODES},
        {StoreInput::LAYER_NAME, StoreInput::SCENE_NODES},
        {SmartPhoneLayer::LAYER_NAME, SmartPhoneLayer::SCENE_NODES},
        {SmartPhoneLayer::STATUS_BAR, {}},
        {PineappleStore::LAYER_NAME, PineappleStore::SCENE_NODES},
        {Constants::ItemListLayer::NAME, ItemListLayer::SCENE_NODES},
        {ItemListLayer::TABLET_NAME, ItemListLayer::SCENE_NODES},
        {Constants::ItemViewLayer::NAME, ItemViewLayer::SCENE_NODES},
        {Constants::BonusListLayer::NAME, BonusListLayer::SCENE_NODES},
        {Coin::LAYER_NAME, Coin::SCENE_NODES},
        {PaintCan::LAYER_NAME, PaintCan::SCENE_NODES},
        {Jolo::LAYER_NAME, Jolo::SCENE_NODES},
        {Vase::LAYER_NAME, Vase::SCENE_NODES},
        {Roller::LAYER_NAME, Roller::SCENE_NODES},
        {Pot::LAYER_NAME, Pot::SCENE_NODES},
        {FishingRod::LAYER_NAME, FishingRod::SCENE_NODES},
        {Driver::LAYER_NAME, Driver::SCENE_NODES},
        {Bow::LAYER_NAME, Bow::SCENE_NODES},
        // A room view that no other screen or view opens, listed so that the program links it
        // (and the lint builds it with the other registered views).
        {GameDisplay::LAYER_NAME, {"front"}},
        };
        for (int level = 1; level <= MiniGameLayer::LEVELS; ++level) {
            all.push_back({MiniGameLayer::boardFile(FirstGameLayer::BOARD_PREFIX, level), FirstGameLayer::BOARD_NODES});
            all.push_back({MiniGameLayer::boardFile(SecondGameLayer::BOARD_PREFIX, level), SecondGameLayer::BOARD_NODES});
        }
        // The plain item models look nothing up; their files must be there all the same.
        for (const std::string& file : TextureAtlasItem::getNodeNames()) all.push_back({file, {}});
        return all;
    }();
    return list;
}
