#pragma once
// The credits: a tap on them, once they have been up for 3 s, goes back to the title.
#include <functional>
#include <string>
#include <vector>
#include "Screen/Scene.h"

namespace engine { class Widget; }

class CreditScene : public Tessel::Scene {
public:
    static const std::vector<std::string> SCENE_NODES;

    static CreditScene* create();
    bool init() override;
    std::string getTypeName() const override { return "CreditScene"; }
    void createButtons();
    /// The callback runs when a touch on the widget ends; the other phases do nothing.
    static void setWidgetEvent(engine::Widget* widget, const std::function<void()>& callback);

    engine::Widget* getSentence() const { return sentence; }

private:
    engine::Widget* sentence = nullptr;
};
