// Frame time of a busy screen: about 300 nodes (placeholders, text, buttons, a few running
// actions), update plus draw plus present, with whatever renderer SDL picks (set
// SDL_RENDER_DRIVER=software for the software one). Prints the median and the 90th percentile.
//   engine_sdl_bench [--frames N] [--size WxH] [--veil] [--particles]   (--veil: plus a
//   full-screen dark veil with a hole, an inverted clipping node as the tutorials use;
//   --particles: plus four particle systems of the default description, some 30 particles each)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include "engine/Action.h"
#include "engine/Button.h"
#include "engine/ClippingNode.h"
#include "engine/DrawNode.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Layer.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/sdl/Window.h"
#include "FrameTimer.h"

using namespace engine;

namespace {

Scene* busyScene(bool veil, bool particles) {
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create(Color4B(30, 30, 40, 255)));
    // 180 pictures that are missing: placeholders with their names.
    for (int i = 0; i < 180; ++i) {
        Sprite* s = Sprite::create("bench_item_" + std::to_string(i % 45) + ".png");
        s->setContentSize(Size(60, 60));
        s->setPosition(40.0f + static_cast<float>(i % 9) * 70.0f, 80.0f + static_cast<float>(i / 9) * 62.0f);
        if (i % 10 == 0) s->runAction(RepeatForever::create(RotateBy::create(4, 360)));
        if (i % 7 == 0) s->setScale(-1, 1);
        scene->addChild(s);
    }
    // 90 labels.
    for (int i = 0; i < 90; ++i) {
        Text* t = Text::create(i % 3 == 0 ? "アイテム " + std::to_string(i) : "Label " + std::to_string(i), "", 20);
        t->setPosition(60.0f + static_cast<float>(i % 6) * 100.0f, 100.0f + static_cast<float>(i / 6) * 80.0f);
        scene->addChild(t);
    }
    // 30 buttons with titles.
    for (int i = 0; i < 30; ++i) {
        Button* b = Button::create("bench_button.png");
        b->setContentSize(Size(180, 50));
        b->setTitleText("Button " + std::to_string(i));
        b->setTitleFontSize(24);
        b->setPosition(110.0f + static_cast<float>(i % 3) * 210.0f, 120.0f + static_cast<float>(i / 3) * 120.0f);
        scene->addChild(b);
    }
    if (particles) {
        for (int i = 0; i < 4; ++i) {
            ParticleSystem* p = ParticleSystem::createWithDescription(ParticleSystem::Description());
            p->setPosition(120.0f + static_cast<float>(i) * 130.0f, 400.0f + static_cast<float>(i % 2) * 500.0f);
            scene->addChild(p);
        }
    }
    if (veil) {
        DrawNode* hole = DrawNode::create();
        hole->drawDot({320, 700}, 120, Color4F(1, 1, 1, 1));
        ClippingNode* clip = ClippingNode::create(hole);
        clip->setInverted(true);
        clip->addChild(ColorLayer::create(Color4B(0, 0, 0, 160)));
        scene->addChild(clip);
    }
    return scene;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 300;
    bool veil = false, particles = false;
    sdl::WindowOptions options;
    options.title = "engine_sdl_bench";
    options.paced = false;
    options.audio = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--frames" && i + 1 < argc) {
            frames = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--size" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &options.width, &options.height) != 2) return 2;
        } else if (arg == "--veil") {
            veil = true;
        } else if (arg == "--particles") {
            particles = true;
        } else {
            std::fprintf(stderr, "usage: %s [--frames N] [--size WxH] [--veil] [--particles]\n", argv[0]);
            return 2;
        }
    }
    if (!std::getenv("VV_RESOURCES")) Files::getInstance().setResourceRoot(VV_RESOURCE_DIR);
    size_t nodes = 0;
    options.onStart = [&nodes, veil, particles] {
        Scene* scene = busyScene(veil, particles);
        nodes = scene->collectDrawOrder(false).size();
        Director::getInstance().runWithScene(scene);
    };
    int code = 1;
    {
        sdl::Window window(options);
        if (!window.open()) return 1;
        if (sdl::bench::timeFrames(window, frames, "", nodes)) code = 0;
    }
    Director::getInstance().reset();
    return code;
}
