#pragma once
// A numeric code pad: the panel "key" of "KeyBoardLayer.csb" with the keys 0 to 9, back and ok
// slides in from the bottom edge, collects up to six digits and slides out again, comparing them
// with PASSCODE as it closes (six wrong digits are cleared a second later). While hidden it lets
// every touch through.
#include <string>
#include <vector>
#include "Screen/BaseLayer.h"

namespace engine { class Widget; }

class KeyBoardLayer : public BaseLayer {
public:
    static const std::string LAYER_NAME;
    static const std::string PASSCODE;
    /// Every node the pad looks up in its file (checked by the scene lint).
    static const std::vector<std::string> SCENE_NODES;

    static KeyBoardLayer* create();
    bool init(const engine::Color4B& color) override;
    std::string getTypeName() const override { return "KeyBoardLayer"; }

    void show();
    void close();
    /// A key darkens while pressed and types on lift (see the class comment).
    void setupButton(engine::Widget* key);
    /// Claims touches only while the pad is on screen.
    bool onTouchBegan(engine::Touch* touch) override;

    const std::string& getInput() const { return input; }
    bool isShownPad() const { return isShown; }
    engine::Widget* getKeyPanel() const { return keyPanel; }

private:
    engine::Node* rootNode = nullptr;
    engine::Widget* keyPanel = nullptr;
    std::string input;
    int maxLength = 6;
    bool isShown = false;
};
