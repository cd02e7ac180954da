#pragma once
// The settings card the menu opens: three on/off switches, for the music, the sound effects and
// vibration, and a close button. Each switch is named by its key ("bgm", "se", "vib"), reads its
// value from the stored settings and writes it back when tapped; the music switch also changes
// the playing music's volume at once. A new card reads every value again.
#include <string>
#include <vector>
#include "Screen/BaseLayer.h"

namespace engine { class Widget; }

class SettingLayer : public BaseLayer {
public:
    /// The nodes the card looks up in its file (checked by the scene lint).
    static const std::vector<std::string> SCENE_NODES;
    static constexpr const char* VIB = "vib";
    /// The label sentence of the first switch set up; the others follow it.
    static constexpr int FIRST_LABEL = 45;
    static constexpr int CLOSE_TITLE = 38;
    /// Knob places (switch points) and the seconds a switch rests after a tap.
    static constexpr float KNOB_ON_X = 143;
    static constexpr float KNOB_OFF_X = 55;
    static constexpr float KNOB_Y = 61.5f;
    static constexpr float SWITCH_REST = 0.2f;

    static SettingLayer* create();
    SettingLayer();
    ~SettingLayer() override;
    bool init(const engine::Color4B& color) override;
    using BaseLayer::init;
    std::string getTypeName() const override { return "SettingLayer"; }

    /// Whether the switch of the key is on: "bgm" and "se" when their volume is 100, "vib" by the
    /// vibration flag; false for any other key.
    static bool getFlg(const std::string& key);
    /// Turns the switch of the key over in the store (a volume 0 becomes 100, anything else 0);
    /// turning the music on or off sets the playing music's volume too. Any other key: nothing.
    static void setFlg(const std::string& key);
    /// Shows the switch as stored and binds its tap; the label is the next sentence in turn.
    void setupButton(engine::Widget* button);

    engine::Widget* getSwitch(const std::string& key) const;

private:
    void tapSwitch(engine::Widget* button);
    /// Raised for each switch set up; it picks the switch's label.
    int count = 0;
    engine::Widget* se = nullptr;
    engine::Widget* bgm = nullptr;
    engine::Widget* vib = nullptr;
    engine::Node* root = nullptr;
};
