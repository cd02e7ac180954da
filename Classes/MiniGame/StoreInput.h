#pragma once
// The password screen of the in-game app store: seven letter dials, each tapped through its own
// list of letters, and a message line. The letters are class-wide: they live as long as the
// program and are not saved (the game-state resets put them back), so the screen opens again with
// the letters as they were left. A matching entry is accepted 0.3 s after the last tap: it
// completes condition 2098, announces the installation and the screen closes itself 2.5 s later.
// Once 2098 is complete every new screen shows the answer on dials that take no tap.
//
// The screen is not pushed on the view stack: the view that opens it adds it as a child. While a
// matching entry waits to be accepted, the game scene's back button is off and its block panel
// swallows the view area; the screen gives that back whenever it leaves, also when it is taken
// away before the entry is accepted.
#include <string>
#include <vector>
#include "Screen/ObjectLayer.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class StoreInput : public ObjectLayer {
public:
    static const std::string LAYER_NAME;
    /// The nodes the screen looks up in its file (checked by the scene lint).
    static const std::vector<std::string> SCENE_NODES;
    static constexpr int BUTTOM_NUM = 7;
    /// Each dial's letters, in tap order.
    static const std::vector<std::vector<std::string>> PATTERN;
    static const std::vector<std::string> DEFAULT_PASSWORDS;
    /// The letters set now, dial by dial.
    static std::vector<std::string> currentPassword;
    static const std::vector<std::string> CORRECT_PASSWORDS;
    static const std::string DEFALUT_MESSAGE_JP;
    static const std::string DEFALUT_MESSAGE_EN;
    static const std::string ERROR_MESSAGE_JP;
    static const std::string ERROR_MESSAGE_EN;
    static const std::string START_INSTALL_JP;
    static const std::string START_INSTALL_EN;
    /// Seconds without a tap after which a matching entry is accepted.
    static constexpr float ACCEPT_DELAY = 0.3f;

    static StoreInput* create();
    bool init(const engine::Rect& rect) override;
    std::string getTypeName() const override { return "StoreInput"; }
    void loadLayer() override {}

    /// Binds one dial: its tag becomes the place of its letter in its list, and a tap turns it on.
    void setupButton(engine::Button* dial);
    /// The dial shows the next letter of its list (after the last, the first again).
    void setNextString(engine::Button* dial, int index);
    engine::Text* getAlartLabel() const { return alartLabel; }
    void setAlartMessage(const std::string& text);
    /// The success: a touch block for 9.5 s, condition 2098, the install message in red, and the
    /// close 2.5 s later.
    void showInstallMessage();
    /// The store's wrong-entry display (see MessageLine::showStoreError).
    void showErrorMessage();
    /// Whether the password is in: condition 2098 is complete.
    static bool isPasswordEntered();
    /// Refreshes the game scene's views and takes this screen away.
    void close();
    using ObjectLayer::close;
    /// The check: accepts a matching entry 0.3 s after the last tap.
    void update(float dt) override;
    /// Gives the game scene its touch back if a matching entry had taken it.
    void onExit() override;

    const std::vector<engine::Button*>& getDials() const { return dials; }
    float getIdleTimer() const { return idleTimer; }

private:
    /// Whether this screen has taken the game scene's back button and block panel.
    void holdGameSceneTouch(bool hold);
    std::vector<engine::Button*> dials;
    engine::Text* alartLabel = nullptr;
    float idleTimer = 0;
    bool holdingSceneTouch = false;
};
