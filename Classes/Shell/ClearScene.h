#pragma once
// The screen at the end of the story: it records the clear, saves, zooms through the background,
// shows the clear logo (the first tap asks for a review), then the normal ending (eight sentences,
// the bonus picture and a message) or, with all eight gingerbread men found, the complete ending;
// a tap then goes back to the title.
#include <functional>
#include <string>
#include <vector>
#include "Screen/Scene.h"

namespace engine {
class Button;
class ImageView;
class Widget;
}  // namespace engine

class ClearScene : public Tessel::Scene {
public:
    static const std::vector<std::string> SCENE_NODES;
    static const std::string EN_REVIEW_MESSAGE;

    static ClearScene* create();
    bool init() override;
    std::string getTypeName() const override { return "ClearScene"; }

    void createButtons();
    void localize();
    void runAnimation();
    void setupItemList();
    void showNextLayer();
    void showFrameLayer();
    void sceneTransition();
    void showAndroidReview();
    /// The callback runs when a touch on the widget ends; the other phases do nothing.
    static void setWidgetEvent(engine::Widget* widget, const std::function<void()>& callback);

    bool isAllGingers() const { return allGingers; }
    engine::Widget* getPanel() const { return panel; }
    engine::ImageView* getLogo() const { return logo; }
    engine::Button* getTitleButton() const { return titleButton; }
    engine::Node* getBackground() const { return background; }

private:
    void reviewTap();
    bool allGingers = false;
    float frameOutHeight = 0;
    engine::Node* root = nullptr;
    engine::Node* background = nullptr;
    engine::Widget* frame = nullptr;
    engine::Widget* review = nullptr;
    engine::ImageView* ginger = nullptr;
    engine::ImageView* sentence = nullptr;
    engine::Widget* panel = nullptr;
    engine::ImageView* logo = nullptr;
    engine::Button* titleButton = nullptr;
    engine::Node* image = nullptr;
};
