#pragma once
// The application object: the platform calls it when the application has finished launching,
// goes to the background and comes back. One instance lives for the whole process.
#include <string>

class GameApplication {
public:
    /// What the game asks of the GL context: 8 bits of each colour and alpha, 24 depth, 8 stencil.
    struct GLContextAttrs {
        int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
    };
    static constexpr const char* VIEW_NAME = "ViradiVizi";
    static constexpr float DESIGN_WIDTH = 640;
    static constexpr float DESIGN_HEIGHT = 1385;

    GameApplication();
    static GameApplication* getInstance();

    /// Set before the view is made.
    void initGLContextAttrs();
    static const GLContextAttrs& getGLContextAttrs();

    /// The view (made when the engine has none), the search paths, the texture preloader and the
    /// splash screen as the first scene. Always true.
    bool applicationDidFinishLaunching();
    /// Stops the frame loop, saves every table (and the game scene's counters), leaves the
    /// reminder with the current hint while the story is not cleared, and pauses the music.
    void applicationDidEnterBackground();
    /// Starts the frame loop, withdraws the reminder, and resumes the music on the game scene.
    void applicationWillEnterForeground();

private:
    static GameApplication* instance;
};
