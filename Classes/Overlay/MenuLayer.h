#pragma once
// The in-game menu: a layer dimmed to black that the inventory bar's menu button adds above the
// game scene. It asks for a hint, opens the settings card or the memo, goes back to the title or
// starts the game over (each after a Yes/No question), opens a few outside links, and closes.
// Its buttons answer even while GameManager::isTouch is set.
//
// While it exists the menu flag of GameManager is set and the memo stays shut. Its tag is 100
// while it is shown; going back to the title sets it to -1, and then its end asks for no ad
// panel. Once a Yes has taken the player off the game scene (to the title, or to start over),
// every further Yes, and the two questions themselves, do nothing.
#include <functional>
#include <map>
#include <string>
#include <vector>
#include "Screen/BaseLayer.h"

namespace engine { class Button; }

class MenuLayer : public BaseLayer {
public:
    /// The nodes the menu looks up in its file (checked by the scene lint).
    static const std::vector<std::string> SCENE_NODES;
    static constexpr int SHOWN_TAG = 100;
    static constexpr int LEFT_TAG = -1;
    /// Where the hint and the follow buttons go (their height stays as laid out).
    static constexpr float HINT_X = 232;
    static constexpr float LINE_X = 408.5f;

    static MenuLayer* create();
    MenuLayer();
    ~MenuLayer() override;
    bool init(const engine::Color4B& color) override;
    using BaseLayer::init;
    std::string getTypeName() const override { return "MenuLayer"; }

    /// Removes the menu from its parent.
    void close();
    /// The action runs when a touch on the widget ends, whatever GameManager::isTouch says.
    static void setWidgetEvent(engine::Widget* widget, const std::function<void()>& action);
    void setupButtons();
    void setupLanguage();
    void setupBanner();

    /// The button of the name ("close", "back", ... "line"); null for another name.
    engine::Button* getButton(const std::string& name) const;
    /// True once a Yes took the player off the game scene.
    bool isLeaving() const { return leaving; }

private:
    /// A Yes/No question with the warning picture; Yes runs the step.
    void ask(const std::string& question, const std::function<void(MenuLayer*)>& step);
    void backToTitle();
    void restart();

    engine::Node* root = nullptr;
    /// The twelve buttons by name; the scene file owns them.
    std::map<std::string, engine::Button*> buttons;
    bool leaving = false;
};
