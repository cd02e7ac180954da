#pragma once
// The first screen: the maker's icon, held until the platform reports that the advertising consent
// step is over, then a short zoom and slide, and on to the title (on a Chinese device without a
// chosen script, the script question first).
#include <string>
#include <vector>
#include "Screen/Scene.h"

class SplashScene : public Tessel::Scene {
public:
    static const std::string SCENE_FILE;
    static const std::vector<std::string> SCENE_NODES;

    static SplashScene* create();
    bool init() override;
    std::string getTypeName() const override { return "SplashScene"; }
    /// Logs "update <flag>" each frame until the consent flag is seen, then starts the animation
    /// and stops itself.
    void update(float dt) override;

    engine::Node* getIcon() const { return icon; }

private:
    void leave();
    engine::Node* icon = nullptr;
};
