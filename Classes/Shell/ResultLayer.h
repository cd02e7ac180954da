#pragma once
// The player's result: three spinning counters (play time, touches, hints); each tap stops the
// next one on the real figure, and after the third an OK button clears the stored figures and
// closes the overlay. A skip button asks whether to go on without looking.
#include <string>
#include <vector>
#include "Screen/BaseLayer.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class ResultLayer : public BaseLayer {
public:
    static const std::string LAYER_NAME;
    /// The stars shown at a counter when it stops.
    static const std::string PARTICLE_FILE;
    static const std::vector<std::string> SCENE_NODES;

    static ResultLayer* create();
    bool init() override;
    using BaseLayer::init;
    std::string getTypeName() const override { return "ResultLayer"; }
    void update(float) override {}

    /// Starts the presentation; later calls do nothing.
    void show();
    /// Stops the next counter on its real figure.
    void result();
    /// A burst of stars at the point (layer space), removed after 2 s.
    void showParticle(const engine::Vec2& position);
    /// Clears the stored figures and fades out; `closed` is set once the fade has finished.
    void close();
    void localize() {}

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    int getStep() const { return step; }
    bool isShown() const { return shown; }
    bool isReady() const { return ready; }
    bool isClosed() const { return closed; }

private:
    engine::Node* root = nullptr;
    engine::Text* timeCount = nullptr;
    engine::Text* touchCount = nullptr;
    engine::Text* hintCount = nullptr;
    engine::Text* timeLabel = nullptr;
    engine::Text* touchLabel = nullptr;
    engine::Text* hintLabel = nullptr;
    engine::Button* okButton = nullptr;
    engine::Button* skipButton = nullptr;
    int step = 0;
    bool shown = false;
    bool ready = false;
    bool closed = false;
};
