// A test screen for the window backend: a colour layer, a sprite whose picture is missing, a
// button with a title, Latin and Japanese text, a draw node and an inverted clipping node.
//   engine_sdl_demo [--frames N] [--screenshot FILE] [--size WxH]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include "engine/Action.h"
#include "engine/Button.h"
#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/Files.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/sdl/Window.h"

using namespace engine;

namespace {

// Builds the whole test screen and returns its scene, which main hands to the Director. Children
// are added from back to front: the colour layer goes in first to lie behind the rest, and the
// veil last so that it darkens what is under it.
Scene* buildScene() {
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create(Color4B(40, 60, 110, 255)));

    Sprite* missing = Sprite::create("demo_missing_picture.png");
    missing->setName("missing");
    missing->setContentSize(Size(320, 200));
    missing->setPosition(320, 1050);
    // A full turn in 8 seconds, 45 degrees a second, repeated without end.
    missing->runAction(RepeatForever::create(RotateBy::create(8, 360)));
    scene->addChild(missing);

    Sprite* flipped = Sprite::create("demo_flipped.png");
    flipped->setContentSize(Size(200, 120));
    // A negative x scale mirrors the picture about its anchor; the painter keeps a placeholder's
    // words unmirrored.
    flipped->setScale(-1, 1);
    flipped->setPosition(320, 820);
    scene->addChild(flipped);

    Text* latin = Text::create("Window backend: Latin text", "DejaVuSans.ttf", 32);
    latin->setPosition(320, 1290);
    scene->addChild(latin);
    Text* japanese = Text::create("こんにちは、世界。日本語の文字", "NotoSansCJK-Regular.ttc", 34);
    japanese->setPosition(320, 1220);
    japanese->setTextColor(Color4B(255, 230, 150, 255));
    scene->addChild(japanese);

    Text* counter = Text::create("Not pressed yet", "", 28);
    counter->setPosition(320, 420);
    scene->addChild(counter);
    Button* button = Button::create("demo_button.png");
    button->setContentSize(Size(360, 110));
    button->setPosition(320, 560);
    button->setTitleText("Press me");
    button->setTitleFontSize(40);
    button->setTitleColor(Color3B(20, 20, 20));
    // The count lives on the heap because the callback runs long after this function has returned,
    // and copies of the callback must share one count. The label is captured as a plain pointer,
    // so it has to stay in the scene as long as the button can be clicked.
    auto presses = std::make_shared<int>(0);
    button->addClickEventListener([counter, presses](Ref*) {
        counter->setString("Pressed " + std::to_string(++*presses) + " times");
    });
    scene->addChild(button);

    DrawNode* shapes = DrawNode::create();
    shapes->drawSolidPolygon({{40, 200}, {200, 200}, {200, 300}, {120, 340}, {40, 300}}, Color4F(0.9f, 0.4f, 0.2f, 1));
    shapes->drawSegment({240, 200}, {400, 320}, 6, Color4F(1, 1, 1, 1));
    shapes->drawDot({520, 260}, 50, Color4F(0.3f, 0.9f, 0.5f, 0.8f));
    scene->addChild(shapes);

    // A dark veil with a round hole, as a tutorial spotlight.
    DrawNode* hole = DrawNode::create();
    // The stencil works by alpha, so the dot's white is never seen. Its centre is the flipped
    // sprite's position, and the 120 radius just clears that 200 x 120 box, whose corners lie
    // about 117 from the centre.
    hole->drawDot({320, 820}, 120, Color4F(1, 1, 1, 1));
    ClippingNode* veil = ClippingNode::create(hole);
    veil->setInverted(true);
    ColorLayer* dark = ColorLayer::create(Color4B(0, 0, 0, 150), 640, 300);
    // The band runs from y 670 to 970, so its middle is 820, level with the hole.
    dark->setPosition(0, 670);
    veil->addChild(dark);
    scene->addChild(veil);
    return scene;
}

}  // namespace

// Exits with 2 for bad arguments, 1 when the window run fails and 0 otherwise. An option that
// lacks its value, such as a final "--frames", fails the i + 1 < argc test and ends in the usage
// message.
int main(int argc, char** argv) {
    sdl::WindowOptions options;
    options.title = "engine_sdl_demo";
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) {
            options.frames = std::atoi(argv[++i]);
        } else if (arg == "--screenshot" && i + 1 < argc) {
            options.screenshotPath = argv[++i];
            options.paced = false;
        } else if (arg == "--size" && i + 1 < argc) {
            // Both numbers must parse: "800x600" gives 2, while "800" gives 1 and is refused.
            if (std::sscanf(argv[++i], "%dx%d", &options.width, &options.height) != 2) {
                std::fprintf(stderr, "--size wants WxH\n");
                return 2;
            }
        } else {
            std::fprintf(stderr, "usage: %s [--frames N] [--screenshot FILE] [--size WxH]\n", argv[0]);
            return 2;
        }
    }
    if (!std::getenv("VV_RESOURCES")) Files::getInstance().setResourceRoot(VV_RESOURCE_DIR);
    // Building waits for the callback, so the texts are not created before the window code is
    // running.
    options.onStart = [] { Director::getInstance().runWithScene(buildScene()); };
    bool ok = sdl::runWindow(options);
    // The result is kept first so that the Director is reset after a failed run too.
    Director::getInstance().reset();
    return ok ? 0 : 1;
}
