#pragma once
// The title screen: the cover fades away, the logo (and, once the story has been cleared, the
// challenge marks) fade in, the follow invitation may come up, and a tap on the cover starts the
// game, through the title movie when music is on.
#include <functional>
#include <string>
#include <vector>
#include "Screen/Scene.h"
#include "engine/Vector.h"

class BaseLayer;
namespace engine {
class Button;
class ImageView;
class Widget;
}  // namespace engine

class TitleScene : public Tessel::Scene {
public:
    static const std::vector<std::string> SCENE_NODES;
    /// Seconds of the title movie, and when the change to the game starts within it.
    static constexpr float MOVIE_SECONDS = 8.0f;

    static TitleScene* create();
    bool init() override;
    std::string getTypeName() const override { return "TitleScene"; }

    /// Leaves the title for the screen type: a white fade without music, the movie with it.
    void sceneTransition(int type);
    /// The callback runs when a touch on the widget ends; the other phases do nothing.
    static void setWidgetEvent(engine::Widget* widget, const std::function<void()>& callback);
    void createButtons();
    void fadeImages();
    /// The new-game question (not offered by any button of this screen).
    void showFrameLayer();
    void showImage(const std::string& file, bool fadeIn);
    void fadeLabels();
    void showSnow() {}
    void showReviewLayer() {}

    engine::ImageView* getCover() const { return fade; }
    engine::ImageView* getLogo() const { return titleName; }
    BaseLayer* getTransitionLayer() const { return whiteLayer; }

private:
    void introFinished();
    engine::Button* newButton = nullptr;
    engine::Button* loadButton = nullptr;
    engine::Button* creditButton = nullptr;
    engine::ImageView* title = nullptr;
    engine::ImageView* titleName = nullptr;
    engine::ImageView* titleChange = nullptr;
    engine::ImageView* fade = nullptr;
    engine::ImageView* challenge = nullptr;
    engine::ImageView* obj = nullptr;
    engine::Vector<engine::ImageView*> labels;
    BaseLayer* whiteLayer = nullptr;
    bool leaving = false;
};
