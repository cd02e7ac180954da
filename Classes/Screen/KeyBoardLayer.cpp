/*
 * Runs the code pad from its scene file: init binds the keys, setupButton turns lifted keys into
 * edits of the input string, and show and close slide the panel. Closing compares the input but
 * reports no result; the text stays readable through getInput.
 */
#include "Screen/KeyBoardLayer.h"

#include "Common/Common.h"
#include "Common/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "Screen/SceneLoader.h"
#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Widget.h"

const std::string KeyBoardLayer::LAYER_NAME = "KeyBoardLayer.csb";
const std::string KeyBoardLayer::PASSCODE = "720415";
// Lists the fixed nodes first, then two paths for each digit: "#3" under the panel stands for the
// key init looks up by tag 3, followed by that key's shade.
const std::vector<std::string> KeyBoardLayer::SCENE_NODES = [] {
    using namespace ObjectConstants::ObjectName;
    std::vector<std::string> paths = {CLOSE, KEY, KEY + "/" + BACK, KEY + "/" + OK,
                                      KEY + "/" + BACK + "/" + BLACK, KEY + "/" + OK + "/" + BLACK};
    for (int digit = 0; digit <= 9; ++digit) {
        paths.push_back(KEY + "/#" + Tessel::Common::to_string(digit));
        paths.push_back(KEY + "/#" + Tessel::Common::to_string(digit) + "/" + BLACK);
    }
    return paths;
}();

namespace {
// Must stay below the two constants: statics in one source file are initialised from top to
// bottom, and this one reads both.
const SceneLoader::Registration contract(KeyBoardLayer::LAYER_NAME, KeyBoardLayer::SCENE_NODES);
}  // namespace

KeyBoardLayer* KeyBoardLayer::create() {
    return engine::createAutoreleased<KeyBoardLayer>(engine::Color4B(0, 0, 0, 0));
}

bool KeyBoardLayer::init(const engine::Color4B& color) {
    if (!BaseLayer::init(color)) return false;
    using namespace ObjectConstants::ObjectName;
    rootNode = SceneLoader::loadInto(this, LAYER_NAME);
    keyPanel = sceneNodeOr<engine::Widget>(rootNode, KEY, LAYER_NAME, rootNode);
    setWidgetEvent(sceneNodeOr<engine::Widget>(rootNode, CLOSE, LAYER_NAME, rootNode), [this] { close(); });
    setupButton(sceneNodeOr<engine::Widget>(keyPanel, BACK, LAYER_NAME, keyPanel));
    setupButton(sceneNodeOr<engine::Widget>(keyPanel, OK, LAYER_NAME, keyPanel));
    for (int digit = 0; digit <= 9; ++digit) {
        auto* key = dynamic_cast<engine::Widget*>(keyPanel->getChildByTag(digit));
        // A missing digit is logged and skipped, so the remaining keys still work.
        if (!key) {
            engine::log("KeyBoardLayer: %s has no key with the tag %d", LAYER_NAME.c_str(), digit);
            continue;
        }
        setupButton(key);
    }
    return true;
}

bool KeyBoardLayer::onTouchBegan(engine::Touch* touch) {
    if (!isVisible()) return false;
    return BaseLayer::onTouchBegan(touch);
}

void KeyBoardLayer::setupButton(engine::Widget* key) {
    if (!key) return;
    engine::Node* black = key->getChildByName(ObjectConstants::ObjectName::BLACK);
    // Shared by lift and cancel. Stopping the fade first keeps a short tap from leaving the shade
    // to darken after it was cleared.
    auto clear = [black] {
        if (!black) return;
        black->stopAllActions();
        black->setOpacity(0);
    };
    key->addTouchEventListener([this, key, black, clear](engine::Ref*, engine::Widget::TouchEventType type) {
        using Type = engine::Widget::TouchEventType;
        if (type == Type::BEGAN) {
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::VANITY_BTN, 0.5f);
            // 51 of 255 is a 20 % shade.
            if (black) black->runAction(engine::FadeTo::create(0.1f, 51));
        } else if (type == Type::CANCELED) {
            clear();
        } else if (type == Type::ENDED) {
            clear();
            const std::string& name = key->getName();
            int tag = key->getTag();
            if (name == ObjectConstants::ObjectName::BACK && !input.empty()) {
                input.pop_back();
            } else if (name == ObjectConstants::ObjectName::OK) {
                close();
            } else if (static_cast<int>(input.size()) < maxLength && tag >= 0 && tag <= 9) {
                // The tag decides whether the key is a digit, but the node's name is what gets
                // typed.
                input += name;
            }
        }
    });
}

void KeyBoardLayer::show() {
    // Input is blocked for exactly as long as the slide takes.
    GameManager::getInstance()->beginIgnoringInteractionEvents(0.2f);
    keyPanel->runAction(engine::MoveTo::create(0.2f, engine::Vec2(320, keyPanel->getContentSize().height)));
    isShown = true;
    setVisible(true);
}

void KeyBoardLayer::close() {
    // Only a full but wrong entry is cleared; a shorter one is kept and can be continued at the
    // next show.
    if (input != PASSCODE && static_cast<int>(input.size()) == maxLength) {
        runAction(engine::Sequence::create(
            {engine::DelayTime::create(1.0f), engine::CallFunc::create([this] { input.clear(); })}));
    }
    // The layer is hidden after the slide, so until then it still claims touches, although isShown
    // is already false.
    keyPanel->runAction(engine::Sequence::create(
        {engine::MoveTo::create(0.2f, engine::Vec2(320, 0)), engine::CallFunc::create([this] { setVisible(false); })}));
    isShown = false;
}
