#include "RandomPlayer.h"

#include <cstdio>
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Screen/GameScene.h"
#include "Screen/ObjectLayer.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Widget.h"

namespace e2e {

namespace {

constexpr float kWidth = 640;
constexpr float kHeight = 1385;

std::string format(const char* pattern, double a, double b) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, a, b);
    return text;
}

void collect(engine::Node* node, std::vector<engine::Node*>& out) {
    if (!node->isVisible()) return;
    if (auto* widget = dynamic_cast<engine::Widget*>(node)) {
        const engine::Size& s = widget->getContentSize();
        if (widget->isTouchEnabled() && widget->isEnabled() && s.width > 0 && s.height > 0) {
            engine::Vec2 c = engine::testing::Driver::worldCentre(widget);
            if (c.x >= 0 && c.x <= kWidth && c.y >= 0 && c.y <= kHeight) out.push_back(widget);
        }
    }
    for (engine::Node* child : node->getChildren()) collect(child, out);
}

}  // namespace

scenario::Command RandomPlayer::command(const std::string& line) {
    scenario::Script script = scenario::readScript(line + "\n");
    return script.commands.front();
}

std::vector<engine::Node*> RandomPlayer::touchable(engine::Node* root) {
    std::vector<engine::Node*> out;
    if (root) collect(root, out);
    return out;
}

engine::Node* RandomPlayer::leastTried(const std::vector<engine::Node*>& widgets) {
    ObjectLayer* top = SceneManager::getInstance()->getTopView();
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    const std::string where = (scene ? scene->getTypeName() : "") + "/" + (top ? top->getTypeName() : "");
    std::vector<std::string> keys;
    std::vector<double> weights;
    for (engine::Node* widget : widgets) {
        // By name and tag, and a coarse place to tell unnamed ones apart: a widget that moves
        // stays one widget.
        const engine::Vec2 c = engine::testing::Driver::worldCentre(widget);
        keys.push_back(where + "/" + widget->getName() + "#" + std::to_string(widget->getTag()) + "@" +
                       std::to_string(int(c.x) / 64) + "," + std::to_string(int(c.y) / 64));
        auto it = _tried.find(keys.back());
        weights.push_back(1.0 / double(1 + (it == _tried.end() ? 0 : it->second)));
    }
    const size_t chosen = std::discrete_distribution<size_t>(weights.begin(), weights.end())(_random);
    ++_tried[keys[chosen]];
    return widgets[chosen];
}

std::string RandomPlayer::pointOf(const engine::Node* node) {
    engine::Vec2 c = engine::testing::Driver::worldCentre(node);
    return format("%.2f %.2f", c.x, c.y);
}

std::string RandomPlayer::randomPoint() {
    return format("%.0f %.0f", below(int(kWidth)), below(int(kHeight)));
}

std::string RandomPlayer::randomWait() {
    static const char* const shortWaits[] = {"0.1", "0.25", "0.5", "1", "1.5", "2", "3"};
    static const char* const longWaits[] = {"5", "10", "20"};
    if (below(8) == 0) return std::string("wait ") + longWaits[below(3)];
    return std::string("wait ") + shortWaits[below(7)];
}

scenario::Command RandomPlayer::next(const engine::testing::Driver& driver) {
    if (_inBackground) {
        _inBackground = false;
        return command("foreground");
    }
    engine::Node* scene = engine::Director::getInstance().getRunningScene();
    const std::vector<engine::Node*> widgets = touchable(scene);
    std::vector<engine::Node*> slots;
    if (engine::Node* bar = driver.find("@items"))
        for (engine::Node* slot : touchable(bar))
            if (slot->getTag() > 0) slots.push_back(slot);
    auto widgetOrPoint = [&] { return widgets.empty() || below(4) == 0 ? randomPoint() : pointOf(leastTried(widgets)); };

    // Where nothing takes a touch (the splash, the title before it is ready, a scene change)
    // a player mostly waits.
    if (widgets.empty() && below(2) == 0) return command(randomWait());
    const int roll = below(1000);
    if (roll < 5) return command("restart");
    if (roll < 25) {
        _inBackground = true;
        return command("background");
    }
    if (roll < 140) {
        // The game scene's own buttons, when they show.
        if (GameScene* game = SceneManager::getInstance()->getGameScene()) {
            const int which = below(3);
            engine::Widget* button = which == 0   ? game->getBackButton()
                                     : which == 1 ? game->getLeftButton()
                                                  : game->getRightButton();
            if (button && button->isVisibleInTree()) return command(which == 0 ? "back" : which == 1 ? "left" : "right");
        }
    }
    if (roll < 240 && !slots.empty())
        return command("drag " + pointOf(slots[below(int(slots.size()))]) + " " + widgetOrPoint());
    if (roll < 280) return command("drag " + randomPoint() + " " + randomPoint());
    if (roll < 480) return command(randomWait());
    if (roll < 620) return command("tap " + randomPoint());
    if (roll < 630) {
        // The phone, the store and the arcade games that a script command opens over a view the
        // player has reached (the field, or a view with its way back), not over one of their own.
        GameScene* game = SceneManager::getInstance()->getGameScene();
        ObjectLayer* top = SceneManager::getInstance()->getTopView();
        const std::string view = top ? top->getTypeName() : "";
        engine::Widget* back = game ? game->getBackButton() : nullptr;
        // Not while input is held, the buttons are hidden for a timed step or the bars are not up
        // yet (the opening, the tutorial's pictures): a player opens nothing then.
        GameManager* gm = GameManager::getInstance();
        bool barsShown = back != nullptr;
        for (engine::Node* n = back ? back->getParent() : nullptr; n; n = n->getParent()) barsShown = barsShown && n->isVisible();
        const bool explorable = barsShown && (view == "HomeLayer" || back->isVisibleInTree()) &&
                                !gm->isIgnoringInteractionEvents() && !gm->isButtonsHidden() && !GameManager::isTouch;
        const bool ownView = view == "SmartPhoneLayer" || view == "PineappleStore" || view == "GameLayer";
        if (top && explorable && !ownView && !engine::Director::getInstance().isInTransition()) {
            static const char* const opens[] = {"phone", "store", "arcade 1", "arcade 2"};
            return command(opens[below(4)]);
        }
    }
    return command("tap " + widgetOrPoint());
}

}  // namespace e2e
