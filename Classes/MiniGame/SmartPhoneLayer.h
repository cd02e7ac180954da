#pragma once
// The in-game smartphone: a view of the kind on the game scene's stack, with a status bar, the
// lock screen until the phone is unlocked (condition 2007), and the icons of the two arcade
// mini-games. The first icon opens the first game. The second opens the second game once it is
// installed (its icon exactly white); before that it opens the store's password screen over the
// phone, and the accepted password plays the install animation that turns the icon white. The
// icon shows as installed from the start once the password is in (condition 2098).
#include <functional>
#include <string>
#include <vector>
#include "Screen/ObjectLayer.h"

class PassCodeDisplay;
namespace engine {
class ImageView;
class ProgressBar;
class Text;
}  // namespace engine

class SmartPhoneLayer : public ObjectLayer {
public:
    static const std::string LAYER_NAME;
    static const std::string STATUS_BAR;
    /// The nodes the phone looks up in its file (checked by the scene lint).
    static const std::vector<std::string> SCENE_NODES;

    static SmartPhoneLayer* create();
    bool init(const engine::Rect& rect) override;
    ~SmartPhoneLayer() override;
    std::string getTypeName() const override { return "SmartPhoneLayer"; }

    /// Binds the taps of the two icons.
    void setupIcons();
    /// Loads the status bar at the top of the view and fades it in over 0.2 s.
    void createStatusBar();
    /// The install animation of the second icon: after 0.5 s input is blocked for 5 s, the icon
    /// greys and shrinks to 0.8, the gauge counts 1% to 100%, one step each 0.04 s; from 5 s the
    /// gauge is gone and the icon brightens to white over 1.28 s, its title fading in. Runs once.
    void startInstall();
    /// The status bar fades out, the lock screen too while the phone is locked, then the view
    /// closes.
    void close(std::function<void()> callback) override;
    /// While the phone is locked, the raw touches go on to the lock screen.
    void touch(const engine::Vec2& p) override;
    void touchMoved(const engine::Vec2& p) override;
    void touchEnded(const engine::Vec2& p) override;
    /// Plays the install animation once the password is in and the second icon is not yet
    /// installed (the password screen refreshes the views when it closes).
    void loadLayer() override;

    /// The second icon counts as installed when its colour is exactly white.
    bool isSecondGameInstalled() const;
    engine::Node* getStatusBar() const { return statusBar; }
    /// The lock screen made at creation (held while this view lives), or null.
    PassCodeDisplay* getLockScreen() const { return lockScreen; }
    engine::ImageView* getFirstGameIcon() const { return firstGameIcon; }
    engine::ImageView* getSecondGameIcon() const { return secondGameIcon; }
    engine::Widget* getInstallGauge() const { return installGauge; }

private:
    bool locked() const;
    engine::Node* statusBar = nullptr;
    PassCodeDisplay* lockScreen = nullptr;  // retained
    engine::ImageView* firstGameIcon = nullptr;
    engine::ImageView* secondGameIcon = nullptr;
    engine::Widget* installGauge = nullptr;
    engine::Text* gaugeText = nullptr;
    engine::ProgressBar* gaugeBar = nullptr;
    bool installing = false;
};
