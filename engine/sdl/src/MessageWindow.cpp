/*
 * Shows messages to the player in two ways: as the system's message box for the engine's Device
 * calls, and as a small window of its own with a title, a text and a quit button. The window runs
 * the ordinary Window loop on a scene built in onStart, and the button ends that loop through
 * requestClose().
 */
#include "engine/sdl/MessageWindow.h"

#include <SDL2/SDL.h>

#include "engine/Button.h"
#include "engine/Device.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Text.h"

namespace engine::sdl {

namespace {

constexpr float kWidth = 640, kHeight = 400;
constexpr float kMargin = 40;

Text* text(const std::string& string, float size, const Vec2& position, const Size& area) {
    Text* t = Text::create(string, "", size);
    t->setTextAreaSize(area);
    t->setTextHorizontalAlignment(TextHAlignment::CENTER);
    t->setTextVerticalAlignment(TextVAlignment::CENTER);
    t->setTextColor(Color4B(30, 30, 30, 255));
    t->setPosition(position);
    return t;
}

}  // namespace

void useMessageBoxes() {
    Device::setMessageBoxHandler([](const std::string& message, const std::string& title) {
        // The message is logged first, so it is kept even when no box can be shown.
        log("messageBox: %s: %s", title.c_str(), message.c_str());
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), message.c_str(), nullptr) != 0)
            log("messageBox: cannot show it: %s", SDL_GetError());
    });
}

bool runMessageWindow(WindowOptions options, const std::string& title, const std::string& message) {
    Director& director = Director::getInstance();
    // A view that already exists is kept with its own design size; the 640 x 400 one is made when
    // there is none.
    if (!director.getView()) {
        auto* view = new View(options.title, kWidth, kHeight);
        view->setDesignResolutionSize(kWidth, kHeight, ResolutionPolicy::SHOW_ALL);
        director.setView(view);
    }
    // These settings and onStart replace whatever the caller put there; the other options, such as
    // frames, are kept.
    options.width = static_cast<int>(kWidth);
    options.height = static_cast<int>(kHeight);
    options.audio = false;
    // The scene needs the window, but the window is built from options that already hold the
    // callback. So onStart captures this pointer by reference and reads it when it runs, which
    // must be after it is set below.
    Window* self = nullptr;
    options.onStart = [&self, title, message] {
        Scene* scene = Scene::create();
        scene->addChild(ColorLayer::create(Color4B(245, 245, 240, 255), kWidth, kHeight));
        const float inner = kWidth - 2 * kMargin;
        scene->addChild(text(title, 32, Vec2(kWidth / 2, kHeight - 60), Size(inner, 50)));
        scene->addChild(text(message, 20, Vec2(kWidth / 2, kHeight / 2 + 10), Size(inner, 170)));
        Button* quit = Button::create();
        quit->setName("quit");
        quit->setContentSize(Size(200, 60));
        quit->setPosition(Vec2(kWidth / 2, 60));
        quit->setTitleText("Quit");
        quit->setTitleFontSize(26);
        quit->setTitleColor(Color3B::WHITE);
        // Order -1 puts the colored layer behind the button's title.
        quit->addChild(ColorLayer::create(Color4B(70, 90, 140, 255), 200, 60), -1);
        // The listener copies the pointer's value, because it runs after onStart has returned.
        quit->addClickEventListener([self](Ref*) { self->requestClose(); });
        scene->addChild(quit);
        Director::getInstance().runWithScene(scene);
    };
    Window window(options);
    self = &window;
    if (!window.open()) return false;
    // Blocks until the window closes or its frame budget is spent.
    return window.run();
}

}  // namespace engine::sdl
