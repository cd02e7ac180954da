// The window backend under a private Xvfb: drawing (read back from the screenshot), the design
// canvas mapping and its crop, mouse input through SDL events, lifecycle callbacks, text metrics.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "Driver.h"
#include "PlaceholderReading.h"
#include "Screenshot.h"
#include "XvfbSession.h"
#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/Files.h"
#include "engine/Layer.h"
#include "engine/ListView.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressBar.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/TextField.h"
#include "engine/Touch.h"
#include "engine/Widget.h"
#include "engine/sdl/Fonts.h"
#include "engine/sdl/Images.h"
#include "engine/sdl/Painter.h"
#include "engine/sdl/Window.h"

using namespace engine;
using engine::testing::Driver;

namespace {

using sdltest::Mapping;
using sdltest::near;
using sdltest::Pixel;
using sdltest::Shot;

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_XVFB();
        _driver = std::make_unique<Driver>();
    }
    void TearDown() override {
        _window.reset();
        _driver.reset();
    }
    std::string dir() const {
        std::string d = _driver->dataDir();
        return d.empty() || d.back() == '/' ? d : d + "/";
    }
    // A fresh engine for the next case of a table (the old scene and its callbacks are gone).
    void restart() {
        _window.reset();
        _driver.reset();
        _driver = std::make_unique<Driver>();
        _options = sdl::WindowOptions();
    }

    sdl::Window& open(int width, int height, std::function<Scene*()> build) {
        _options.width = width;
        _options.height = height;
        _options.paced = false;
        _options.audio = false;
        _options.onStart = [build] { Director::getInstance().runWithScene(build()); };
        _window = std::make_unique<sdl::Window>(_options);
        EXPECT_TRUE(_window->open()) << SDL_GetError();
        return *_window;
    }

    Shot shoot(int frames = 2) {
        for (int i = 1; i < frames; ++i) _window->frame();
        std::string path = dir() + "shot.png";
        EXPECT_TRUE(_window->frameWithScreenshot(path));
        return sdltest::loadPng(path);
    }

    Pixel pixelAt(const Shot& shot, float x, float y) const { return sdltest::designPixel(shot, x, y); }

    void pushMouse(Uint32 type, SDL_Point p) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = SDL_GetWindowID(_window->sdlWindow());
            e.motion.x = p.x;
            e.motion.y = p.y;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.windowID = SDL_GetWindowID(_window->sdlWindow());
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = p.x;
            e.button.y = p.y;
        }
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }

    void pushWindowEvent(Uint8 event) {
        SDL_Event e{};
        if (event == 0) {
            e.type = SDL_QUIT;
        } else {
            e.type = SDL_WINDOWEVENT;
            e.window.windowID = SDL_GetWindowID(_window->sdlWindow());
            e.window.event = event;
        }
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }

    // A picture with a green left half and a blue right half, in the data folder.
    std::string writeTwoColourPicture() {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 50, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Rect left{0, 0, 50, 50}, right{50, 0, 50, 50};
        SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 0, 255, 0, 255));
        SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
        std::string name = "sdl_two_colours.png";
        EXPECT_EQ(IMG_SavePNG(s, (dir() + name).c_str()), 0);
        SDL_FreeSurface(s);
        Files::getInstance().addSearchPath(dir());
        return name;
    }

    std::unique_ptr<Driver> _driver;
    sdl::WindowOptions _options;
    std::unique_ptr<sdl::Window> _window;
};

const Color3B kBackground(10, 10, 10);
const Color3B kRed(200, 40, 40);

Scene* sceneWithLayerPlaceholderAndText() {
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create(Color4B(kBackground.r, kBackground.g, kBackground.b, 255)));
    ColorLayer* red = ColorLayer::create(Color4B(kRed.r, kRed.g, kRed.b, 255), 200, 100);
    red->setPosition(40, 520);
    scene->addChild(red);
    Sprite* missing = Sprite::create("sdl_test_missing.png");
    missing->setContentSize(Size(200, 160));
    missing->setPosition(430, 700);
    scene->addChild(missing);
    Text* text = Text::create("MMMM", "", 40);
    text->setName("text");
    text->setPosition(160, 800);
    scene->addChild(text);
    return scene;
}

// The same scene in windows of other shapes: the canvas covers the window and the overflow is
// cropped, so each design point lands where the no-border mapping puts it.
TEST_F(WindowTest, DrawsLayerPlaceholderAndTextWhereTheCanvasMappingPutsThem) {
    struct Case { int width, height; };
    for (Case c : {Case{320, 692}, Case{400, 600}, Case{600, 400}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        open(c.width, c.height, sceneWithLayerPlaceholderAndText);
        Size frame = Director::getInstance().getView()->getFrameSize();
        EXPECT_EQ(frame, Size(static_cast<float>(c.width), static_cast<float>(c.height)));
        Shot shot = shoot();
        ASSERT_EQ(shot.width, c.width);
        ASSERT_EQ(shot.height, c.height);

        EXPECT_TRUE(near(pixelAt(shot, 140, 570), kRed)) << pixelAt(shot, 140, 570);
        EXPECT_TRUE(near(pixelAt(shot, 30, 570), kBackground)) << pixelAt(shot, 30, 570);
        EXPECT_TRUE(near(pixelAt(shot, 250, 570), kBackground)) << pixelAt(shot, 250, 570);
        Color3B placeholder = sdl::placeholderColor("sdl_test_missing.png");
        EXPECT_TRUE(near(pixelAt(shot, 345, 635), placeholder)) << pixelAt(shot, 345, 635);
        EXPECT_TRUE(near(pixelAt(shot, 515, 765), placeholder)) << pixelAt(shot, 515, 765);
        EXPECT_TRUE(near(pixelAt(shot, 545, 700), kBackground)) << pixelAt(shot, 545, 700);

        // The text's box holds white glyph pixels, and nothing else is white.
        Node* text = Director::getInstance().getRunningScene()->getChildByName("text");
        Rect box = text->getBoundingBox();
        int white = sdltest::countDesignPixels(shot, box.getMinX(), box.getMinY(), box.getMaxX(), box.getMaxY(),
                                               [](const Pixel& p) { return near(p, Color3B::WHITE, 30); });
        EXPECT_GT(white, 20);
        restart();
    }
}

TEST_F(WindowTest, ScreenshotOfARunIsWrittenAndNotBlank) {
    std::string path = dir() + "run.png";
    sdl::WindowOptions options;
    options.width = 320;
    options.height = 692;
    options.frames = 3;
    options.screenshotPath = path;
    options.paced = false;
    options.audio = false;
    options.onStart = [] { Director::getInstance().runWithScene(sceneWithLayerPlaceholderAndText()); };
    unsigned long before = Director::getInstance().getTotalFrames();
    ASSERT_TRUE(sdl::runWindow(options));
    EXPECT_EQ(Director::getInstance().getTotalFrames() - before, 3u);
    Shot shot = sdltest::loadPng(path);
    ASSERT_EQ(shot.width, 320);
    int background = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x)
            if (near(shot.at(x, y), kBackground, 2)) ++background;
    EXPECT_LT(background, shot.width * shot.height * 95 / 100);
    EXPECT_GT(background, shot.width * shot.height / 2);

    options.screenshotPath = dir() + "no/such/folder/run.png";
    EXPECT_FALSE(sdl::runWindow(options));
}

// The window is on screen before the sound opens: the audio subsystem starts after the first
// frame drawn (the dummy driver here), and the music the first scene asked for then plays on it.
TEST_F(WindowTest, TheSoundOpensAfterTheFirstFrame) {
    if (SDL_WasInit(SDL_INIT_AUDIO)) GTEST_SKIP() << "the audio is open already";
    ASSERT_TRUE(Files::getInstance().writeAtomic(dir() + "sdl_music.wav", std::string("RIFF")));
    Files::getInstance().addSearchPath(dir());
    _options.width = 320;
    _options.height = 692;
    _options.paced = false;
    _options.audio = true;
    bool audioAtStart = true;
    _options.onStart = [&audioAtStart] {
        audioAtStart = SDL_WasInit(SDL_INIT_AUDIO) != 0;
        Director::getInstance().runWithScene(sceneWithLayerPlaceholderAndText());
        Audio::getInstance().playMusic("sdl_music.wav", true);
    };
    _window = std::make_unique<sdl::Window>(_options);
    ASSERT_TRUE(_window->open());
    EXPECT_FALSE(audioAtStart);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "opened before the first frame";
    _window->frame();
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "not opened after the first frame";
    // The track asked for before the mixer came was handed to it (it cannot decode four bytes).
    EXPECT_EQ(_driver->log().count("sdl: cannot load music"), 1u);
    _window.reset();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "closed with the window";
}

TEST_F(WindowTest, TransformsOpacityAndTint) {
    std::string picture = writeTwoColourPicture();
    const Color3B green(0, 255, 0), blue(0, 0, 255), dimGreen(0, 128, 0);
    struct Case {
        const char* what;
        float scaleX, rotation;
        bool flipX;
        Color3B tint;
        Color3B left;  // colour 20 points right of the left edge of the picture's box
    };
    const Case cases[] = {
        {"plain", 1, 0, false, Color3B::WHITE, green},
        {"negative scale mirrors", -1, 0, false, Color3B::WHITE, blue},
        {"flipped", 1, 0, true, Color3B::WHITE, blue},
        {"half a turn", 1, 180, false, Color3B::WHITE, blue},
        {"tinted", 1, 0, false, Color3B(128, 128, 128), dimGreen},
    };
    open(320, 692, [&] {
        Scene* scene = Scene::create();
        scene->addChild(ColorLayer::create(Color4B(0, 0, 0, 255)));
        float y = 1300;
        for (const Case& c : cases) {
            Sprite* s = Sprite::create(picture);
            EXPECT_EQ(s->getContentSize(), Size(100, 50));
            s->setPosition(450, y);
            s->setScaleX(c.scaleX);
            s->setRotation(c.rotation);
            s->setFlippedX(c.flipX);
            s->setColor(c.tint);
            scene->addChild(s);
            y -= 100;
        }
        Sprite* rotated = Sprite::create("sdl_rotated.png");
        rotated->setContentSize(Size(300, 40));
        rotated->setPosition(160, 400);
        rotated->setRotation(90);
        scene->addChild(rotated);
        ColorLayer* half = ColorLayer::create(Color4B(255, 255, 255, 128), 100, 100);
        half->setPosition(20, 100);
        scene->addChild(half);
        return scene;
    });
    Shot shot = shoot();
    float y = 1300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(near(pixelAt(shot, 420, y), c.left)) << pixelAt(shot, 420, y);
        y -= 100;
    }
    Color3B placeholder = sdl::placeholderColor("sdl_rotated.png");
    EXPECT_TRUE(near(pixelAt(shot, 160, 520), placeholder)) << "inside the turned box";
    EXPECT_TRUE(near(pixelAt(shot, 290, 400), Color3B::BLACK)) << "where the unturned box would be";
    EXPECT_TRUE(near(pixelAt(shot, 70, 150), Color3B(128, 128, 128), 3)) << pixelAt(shot, 70, 150);
}

// Scene order: a higher local z is drawn later (over), ties by insertion order, a global z above
// all of them; the anchor decides which point of the box sits at the position; a parent's opacity
// cascades to its children.
TEST_F(WindowTest, SceneOrderAnchorsAndCascadedOpacity) {
    const Color3B red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255), yellow(255, 255, 0);
    auto layer = [](const Color3B& c, float x, float y) {
        ColorLayer* l = ColorLayer::create(Color4B(c.r, c.g, c.b, 255), 100, 100);
        l->setPosition(x, y);
        return l;
    };
    open(320, 692, [&] {
        Scene* scene = Scene::create();
        scene->addChild(ColorLayer::create(Color4B(0, 0, 0, 255)));
        scene->addChild(layer(red, 50, 1200), 1);    // over the green one added after it
        scene->addChild(layer(green, 100, 1150), 0);
        scene->addChild(layer(blue, 300, 1200), 0);  // under the yellow one: same z, added first
        scene->addChild(layer(yellow, 350, 1150), 0);
        ColorLayer* top = layer(blue, 500, 1200);    // a global z over a later, higher local z
        top->setGlobalZOrder(5);
        scene->addChild(top, 0);
        scene->addChild(layer(red, 450, 1150), 3);
        for (auto [anchor, y] : {std::pair{Vec2(0, 0), 800.0f}, std::pair{Vec2(1, 1), 500.0f}}) {
            Sprite* s = Sprite::create("sdl_anchored.png");
            s->setContentSize(Size(100, 100));
            s->setAnchorPoint(anchor);
            s->setPosition(300, y);
            scene->addChild(s);
        }
        Node* faded = Node::create();
        faded->setCascadeOpacityEnabled(true);
        faded->setOpacity(128);
        faded->addChild(layer(Color3B::WHITE, 50, 200));
        scene->addChild(faded);
        return scene;
    });
    Shot shot = shoot();
    const Color3B anchored = sdl::placeholderColor("sdl_anchored.png");
    struct Probe { const char* what; float x, y; Color3B colour; };
    const Probe probes[] = {
        {"higher local z over", 125, 1225, red},
        {"the lower one elsewhere", 175, 1175, green},
        {"tie: the later over", 375, 1225, yellow},
        {"tie: the earlier elsewhere", 325, 1275, blue},
        {"global z over", 525, 1225, blue},
        {"the higher local z elsewhere", 475, 1175, red},
        {"anchor 0,0: box above and right", 310, 890, anchored},  // a corner, clear of the label
        {"anchor 0,0: nothing below and left", 250, 750, Color3B::BLACK},
        {"anchor 1,1: box below and left", 210, 490, anchored},
        {"anchor 1,1: nothing above and right", 350, 550, Color3B::BLACK},
        {"cascaded opacity", 100, 250, Color3B(128, 128, 128)},
    };
    for (const Probe& p : probes) {
        EXPECT_TRUE(near(pixelAt(shot, p.x, p.y), p.colour, 4)) << p.what << ": " << pixelAt(shot, p.x, p.y);
    }
}

// A placeholder's name stays readable on a mirrored node: the label of a box turned about
// (negative x scale) has the same pixels as that of the plain box; only the box is mirrored.
TEST_F(WindowTest, PlaceholderNameReadsTheSameOnAMirroredNode) {
    open(640, 1385, [] {
        Scene* scene = Scene::create();
        scene->addChild(ColorLayer::create(Color4B(0, 0, 0, 255)));
        for (float x : {160.0f, 480.0f}) {
            Sprite* s = Sprite::create("sdl_mirrored_label.png");
            s->setContentSize(Size(280, 60));
            s->setPosition(x, 300);
            if (x > 300) s->setScaleX(-1);
            scene->addChild(s);
        }
        return scene;
    });
    Shot shot = shoot();
    int dark = 0, differ = 0;
    for (float dy = -25; dy <= 25; ++dy)
        for (float dx = -135; dx <= 135; ++dx) {
            Pixel plain = pixelAt(shot, 160 + dx, 300 + dy), mirrored = pixelAt(shot, 480 + dx, 300 + dy);
            bool a = plain.r + plain.g + plain.b < 250, b = mirrored.r + mirrored.g + mirrored.b < 250;
            dark += a;
            differ += a != b;
        }
    EXPECT_GT(dark, 200) << "the name is written on the box";
    EXPECT_LT(differ, dark / 20) << "the mirrored node's label reads differently";
}

// A node with a text of its own (a button's label as a child) shows that text, not the missing
// picture's name under it; without the text, or with it hidden, the name is written.
TEST_F(WindowTest, PlaceholderNameGivesWayToTheNodesOwnText) {
    struct Case { const char* what; const char* text; bool visible; bool named; };
    const Case cases[] = {
        {"no text", nullptr, true, true},
        {"a text child", "Close", true, false},
        {"a hidden text child", "Close", false, true},
        {"an empty text child", "", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(640, 1385, [&c] {
            Scene* scene = Scene::create();
            scene->addChild(ColorLayer::create(Color4B(0, 0, 0, 255)));
            Button* button = Button::create("sdl_labelled_button.png");
            button->setContentSize(Size(300, 80));
            button->setPosition(320, 700);
            if (c.text) {
                Text* label = Text::create(c.text, "", 30);
                label->setPosition(150, 40);
                label->setVisible(c.visible);
                button->addChild(label);
            }
            scene->addChild(button);
            return scene;
        });
        Shot shot = shoot();
        int dark = sdltest::countDesignPixels(shot, 190, 680, 450, 720,
                                              [](const Pixel& p) { return p.r + p.g + p.b < 250; });
        if (c.named) EXPECT_GT(dark, 100);
        else EXPECT_EQ(dark, 0);
        restart();
    }
}

// A placeholder says what the player sees there, readably at the window's scale whatever the
// node's own: the node's name large (its picture's name without the extension when it has none),
// the picture's name small beneath. Here the canvas is drawn at half size, and the splash's
// 1024-point icon is scaled to a tenth of that (a box of 51 pixels).
TEST_F(WindowTest, PlaceholdersAreLabelledReadablyAtAnyScale) {
    struct Case { const char* what; const char* name; bool button; float scale; };
    const Case cases[] = {
        {"a small scaled picture", "icon", false, 0.1f},
        {"an untitled button", "arrow", true, 0.1f},
        {"a picture without a name", "", false, 0.1f},
        {"a large box", "background", false, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(320, 693, [&c] {
            Scene* scene = Scene::create();
            scene->addChild(ColorLayer::create(Color4B(255, 255, 255, 255)));
            Node* node = c.button ? static_cast<Node*>(Button::create("sdl_scaled_label.png"))
                                  : Sprite::create("sdl_scaled_label.png");
            node->setName(c.name);
            node->setContentSize(Size(1024, 1024));
            node->setScale(c.scale);
            node->setPosition(320, 692);
            scene->addChild(node);
            return scene;
        });
        Shot shot = shoot();
        // The rows and columns of the box (in window pixels) that hold label ink.
        const float half = 512 * c.scale;
        int rows = 0, ink = 0;
        for (float y = 692 - half + 2; y < 692 + half - 2; y += 0.5f) {
            int inRow = 0;
            for (float x = 320 - half + 2; x < 320 + half - 2; x += 0.5f) {
                Pixel p = pixelAt(shot, x, y);
                if (p.r + p.g + p.b < 300) ++inRow;
            }
            ink += inRow;
            rows += inRow > 0;
        }
        // Two lines of text: the title at 14 pixels or more, the picture's name at 10 or more.
        EXPECT_GT(rows / 2, 18) << "label rows in window pixels";
        EXPECT_GT(ink, 200);
        restart();
    }
}

// The picture labels say what each placeholder is (PictureLabels.h): an object's word large and
// not its node's name, a backdrop without a large word, a frame that lets what lies behind it
// show, a state chip without an edge, a blank that draws nothing; a picture without a row keeps
// its node's name (logged once); a pressed button, object or frame, is darker.
TEST_F(WindowTest, PictureLabelsDecideHowEachPlaceholderIsDrawn) {
    Files::getInstance().addSearchPath(dir());
    ASSERT_TRUE(Files::getInstance().writeAtomic(
        dir() + "sdl_labels.csv",
        "picture,node,word,kind\nsdl_bed.png,,bed,object\nsdl_room.png,,room,background\n"
        "sdl_slot.png,,slot,frame\nsdl_chip.png,,taxi,state\nsdl_clear.png,,,blank\n"));
    _options.pictureLabels = "sdl_labels.csv";
    auto sprite = [](Scene* scene, const char* picture, const char* name, Rect r) {
        Sprite* s = Sprite::create(picture);
        s->setName(name);
        s->setAnchorPoint(Vec2(0, 0));
        s->setContentSize(r.size);
        s->setPosition(r.origin.x, r.origin.y);
        scene->addChild(s);
        return s;
    };
    const Rect room(0, 0, 640, 1385), bed(120, 900, 400, 200), slot(120, 600, 200, 200), chip(400, 650, 120, 100),
        blank(400, 480, 120, 100), unlabelled(120, 300, 200, 150), objectButton(120, 120, 180, 100),
        frameButton(360, 120, 180, 100);
    open(640, 1385, [&] {
        Scene* scene = Scene::create();
        sprite(scene, "sdl_room.png", "front_bg", room);
        sprite(scene, "sdl_bed.png", "center", bed);
        ColorLayer* red = ColorLayer::create(Color4B(kRed.r, kRed.g, kRed.b, 255), slot.size.width, slot.size.height);
        red->setPosition(slot.origin.x, slot.origin.y);
        scene->addChild(red);
        sprite(scene, "sdl_slot.png", "item1", slot);
        sprite(scene, "sdl_chip.png", "taxi", chip);
        sprite(scene, "sdl_clear.png", "itemImage", blank);
        sprite(scene, "sdl_unlisted.png", "chair", unlabelled);
        sprite(scene, "sdl_unlisted.png", "chair", Rect(360, 300, 200, 150));
        for (auto [picture, r] : {std::pair{"sdl_bed.png", objectButton}, {"sdl_slot.png", frameButton}}) {
            Button* b = Button::create(picture);
            b->setName("button");
            b->setAnchorPoint(Vec2(0, 0));
            b->setContentSize(r.size);
            b->setPosition(r.origin.x, r.origin.y);
            scene->addChild(b);
        }
        return scene;
    });
    Shot shot = shoot(2);
    EXPECT_GT(sdltest::wordScore(shot, bed, "bed", 14), 0.5) << "the object's word";
    EXPECT_LT(sdltest::wordScore(shot, bed, "center", 14), 0.35) << "the object's node name";
    EXPECT_LT(sdltest::wordScore(shot, Rect(0, 1150, 640, 235), "room", 14), 0.35) << "the backdrop's word, large";
    EXPECT_LT(sdltest::wordScore(shot, Rect(0, 1150, 640, 235), "front_bg", 14), 0.35) << "the backdrop's name, large";
    EXPECT_GT(sdltest::wordScore(shot, Rect(0, 0, 640, 40), "room \xC2\xB7 front_bg \xC2\xB7 sdl_room.png", 10, 13), 0.5)
        << "the backdrop's names, small along its bottom";
    // The frame: the red layer behind it shows inside, tinted by a quarter of the frame's colour.
    const Pixel inside = pixelAt(shot, slot.getMidX(), slot.getMidY());
    EXPECT_GT(inside.r, 150) << inside;
    EXPECT_GT(inside.r, inside.g + 60) << inside;
    // The chip: no edge, half the colour over the backdrop, the word small.
    const Pixel chipEdge = pixelAt(shot, chip.getMinX() + 0.5f, chip.getMidY()),
                chipInside = pixelAt(shot, chip.getMinX() + 6, chip.getMidY());
    EXPECT_LT(std::abs(sdltest::sum(chipEdge) - sdltest::sum(chipInside)), 12) << chipEdge << " " << chipInside;
    EXPECT_GT(sdltest::wordScore(shot, chip, "taxi", 10, 13), 0.5);
    EXPECT_TRUE(near(pixelAt(shot, blank.getMidX(), blank.getMidY()), sdl::placeholderColor("sdl_room.png")))
        << "a blank picture draws nothing: " << pixelAt(shot, blank.getMidX(), blank.getMidY());
    EXPECT_GT(sdltest::wordScore(shot, unlabelled, "chair", 14), 0.5) << "a picture without a row: its node's name";
    EXPECT_EQ(_driver->log().count("sdl: sdl_labels.csv has no row for the picture sdl_unlisted.png (node \"chair\")"), 1u);

    // Pressed: the object button's colours darkened, the frame button shaded over its box.
    for (Rect r : {objectButton, frameButton}) {
        SCOPED_TRACE(r.origin.x);
        const double released = sdltest::brightness(shot, r);
        Mapping map{640, 1385};
        pushMouse(SDL_MOUSEBUTTONDOWN, map.toWindow(r.getMidX(), r.getMidY()));
        Shot pressed = shoot(2);
        EXPECT_LT(sdltest::brightness(pressed, r), released * 0.8);
        pushMouse(SDL_MOUSEBUTTONUP, map.toWindow(r.getMidX(), r.getMidY()));
        EXPECT_NEAR(sdltest::brightness(shoot(2), r), released, released * 0.02);
    }
}

TEST_F(WindowTest, DrawNodeShapesAndClippingNodes) {
    const Color3B blue(0, 0, 200);
    struct Case {
        const char* what;
        bool inverted;
        float stencilAlpha, threshold;
        bool showsInHole, showsOutside;
    };
    const Case cases[] = {
        {"inverted", true, 1, 1, false, true},
        {"not inverted", false, 1, 1, true, false},
        {"faint stencil under the threshold", true, 0.3f, 0.5f, true, true},
        {"faint stencil over the threshold", true, 0.7f, 0.5f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(320, 692, [&c] {
            Scene* scene = Scene::create();
            scene->addChild(ColorLayer::create(Color4B(0, 0, 0, 255)));
            DrawNode* shapes = DrawNode::create();
            shapes->drawSolidPolygon({{100, 100}, {200, 100}, {200, 200}, {100, 200}}, Color4F(1, 0, 0, 1));
            shapes->drawDot({400, 150}, 40, Color4F(0, 1, 0, 1));
            shapes->drawSegment({100, 260}, {540, 260}, 6, Color4F(1, 1, 0, 1));
            // A concave polygon (an L) with a border: the notch stays empty.
            shapes->drawPolygon({{460, 40}, {620, 40}, {620, 80}, {500, 80}, {500, 200}, {460, 200}},
                                Color4F(0, 1, 1, 1), 4, Color4F(1, 0, 1, 1));
            scene->addChild(shapes);
            DrawNode* hole = DrawNode::create();
            hole->drawDot({320, 450}, 60, Color4F(1, 1, 1, c.stencilAlpha));
            ClippingNode* clip = ClippingNode::create(hole);
            clip->setInverted(c.inverted);
            clip->setAlphaThreshold(c.threshold);
            ColorLayer* veil = ColorLayer::create(Color4B(0, 0, 200, 255), 640, 300);
            veil->setPosition(0, 300);
            clip->addChild(veil);
            scene->addChild(clip);
            return scene;
        });
        Shot shot = shoot();
        EXPECT_TRUE(near(pixelAt(shot, 150, 150), Color3B(255, 0, 0))) << pixelAt(shot, 150, 150);
        EXPECT_TRUE(near(pixelAt(shot, 400, 150), Color3B(0, 255, 0))) << pixelAt(shot, 400, 150);
        EXPECT_TRUE(near(pixelAt(shot, 435, 185), Color3B::BLACK)) << "outside the dot, inside its box";
        EXPECT_TRUE(near(pixelAt(shot, 320, 260), Color3B(255, 255, 0))) << "segment: " << pixelAt(shot, 320, 260);
        EXPECT_TRUE(near(pixelAt(shot, 320, 275), Color3B::BLACK)) << "beside the segment";
        EXPECT_TRUE(near(pixelAt(shot, 560, 60), Color3B(0, 255, 255))) << "polygon: " << pixelAt(shot, 560, 60);
        EXPECT_TRUE(near(pixelAt(shot, 480, 150), Color3B(0, 255, 255))) << "polygon arm: " << pixelAt(shot, 480, 150);
        EXPECT_TRUE(near(pixelAt(shot, 560, 150), Color3B::BLACK)) << "the notch: " << pixelAt(shot, 560, 150);
        EXPECT_TRUE(near(pixelAt(shot, 620, 60), Color3B(255, 0, 255))) << "border: " << pixelAt(shot, 620, 60);
        EXPECT_TRUE(near(pixelAt(shot, 320, 450), c.showsInHole ? blue : Color3B::BLACK)) << pixelAt(shot, 320, 450);
        EXPECT_TRUE(near(pixelAt(shot, 100, 450), c.showsOutside ? blue : Color3B::BLACK)) << pixelAt(shot, 100, 450);
        EXPECT_TRUE(near(pixelAt(shot, 320, 650), Color3B::BLACK)) << "above the veil";
        restart();
    }
}

// Particle systems draw their live particles as squares of their current size and colour, under
// the system's whole transform, opacity and colour, in scene order; a hidden one draws nothing.
TEST_F(WindowTest, ParticleSystemsDrawTheirLiveParticles) {
    const Color3B magenta(255, 0, 255), green(0, 255, 0);
    // A steady trail along +x: after a second the squares (30 points a side) cover local x from
    // -15 to about 115 and y from -15 to 15.
    ParticleSystem::Description trail;
    trail.emissionRate = 600;
    trail.life = 5;
    trail.speed = 100;
    trail.angle = 0;
    trail.angleSpread = 0;
    trail.startSize = trail.endSize = 30;
    trail.startColor = trail.endColor = Color4B(255, 0, 255, 255);
    trail.maxParticles = 1000;
    // One short burst that stays put, grows from 20 to 140 points and turns from red to blue over
    // two seconds: halfway it is an 80-point square of the colour between.
    ParticleSystem::Description burst;
    burst.emissionRate = 1000;
    burst.duration = 0.02f;
    burst.life = 2;
    burst.speed = 0;
    burst.angleSpread = 0;
    burst.startSize = 20;
    burst.endSize = 140;
    burst.startColor = Color4B(255, 0, 0, 255);
    burst.endColor = Color4B(0, 0, 255, 255);

    // One particle, 40 points a side, that stays put: its own alpha and the node's opacity.
    ParticleSystem::Description single = burst;
    single.duration = -1;
    single.life = 5;
    single.maxParticles = 1;
    single.startSize = single.endSize = 40;
    single.startColor = single.endColor = Color4B(255, 0, 255, 128);

    struct Probe { float x, y; Color3B colour; };
    struct Case {
        const char* what;
        std::function<Node*(ParticleSystem*)> place;  // returns the node to add to the scene
        const ParticleSystem::Description* description;
        std::vector<Probe> probes;
    };
    const Color3B bg = Color3B::BLACK;
    const std::vector<Case> cases = {
        {"plain, with a child over it",
         [](ParticleSystem* s) {
             s->setPosition(100, 1250);
             ColorLayer* child = ColorLayer::create(Color4B(0, 255, 0, 255), 20, 20);
             child->setPosition(80, -10);
             s->addChild(child);
             return s;
         },
         &trail, {{160, 1250, magenta}, {40, 1250, bg}, {160, 1290, bg}, {190, 1250, green}}},
        {"negative scale",
         [](ParticleSystem* s) {
             s->setPosition(540, 1250);
             s->setScaleX(-1);
             return s;
         },
         &trail, {{480, 1250, magenta}, {600, 1250, bg}}},
        {"a quarter turn",
         [](ParticleSystem* s) {
             s->setPosition(320, 1250);
             s->setRotation(90);
             return s;
         },
         &trail, {{320, 1190, magenta}, {380, 1250, bg}, {320, 1310, bg}}},
        {"in a scaled parent",
         [](ParticleSystem* s) {
             Node* parent = Node::create();
             parent->setPosition(100, 950);
             parent->setScale(2);
             parent->addChild(s);
             return parent;
         },
         &trail, {{280, 950, magenta}, {100, 1005, bg}, {40, 950, bg}}},
        {"anchor of a sized system",
         [](ParticleSystem* s) {
             s->setContentSize(Size(100, 100));
             s->setAnchorPoint(Vec2(1, 1));
             s->setPosition(540, 900);
             return s;
         },
         &trail, {{500, 800, magenta}, {600, 900, bg}}},
        {"half a particle's alpha at half opacity",
         [](ParticleSystem* s) {
             s->setPosition(100, 650);
             s->setOpacity(128);
             return s;
         },
         &single, {{100, 650, Color3B(64, 0, 64)}, {115, 635, Color3B(64, 0, 64)}, {125, 650, bg}}},
        {"tinted",
         [](ParticleSystem* s) {
             s->setPosition(420, 650);
             s->setColor(Color3B(0, 255, 255));
             return s;
         },
         &trail, {{480, 650, Color3B(0, 0, 255)}}},
        {"hidden",
         [](ParticleSystem* s) {
             s->setPosition(320, 500);
             s->setVisible(false);
             return s;
         },
         &trail, {{320, 500, bg}, {380, 500, bg}}},
        {"current size and colour",
         [](ParticleSystem* s) {
             s->setPosition(320, 250);
             return s;
         },
         &burst, {{320, 250, Color3B(128, 0, 128)}, {350, 280, Color3B(128, 0, 128)}, {370, 250, bg}, {320, 200, bg}}},
    };
    std::vector<ParticleSystem*> systems;
    open(640, 1385, [&] {
        Scene* scene = Scene::create();
        scene->addChild(ColorLayer::create(Color4B(0, 0, 0, 255)));
        for (const Case& c : cases) {
            ParticleSystem* s = ParticleSystem::createWithDescription(*c.description);
            systems.push_back(s);
            scene->addChild(c.place(s));
        }
        // A later sibling covers the end of the plain trail.
        ColorLayer* over = ColorLayer::create(Color4B(255, 255, 0, 255), 30, 30);
        over->setPosition(202, 1255);
        scene->addChild(over);
        return scene;
    });
    Shot shot = shoot(61);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_GE(systems[i]->getParticleCount(), cases[i].description->maxParticles == 1 ? 1u : 5u);
        for (const Probe& p : cases[i].probes) {
            EXPECT_TRUE(near(pixelAt(shot, p.x, p.y), p.colour, 8)) << p.x << "," << p.y << ": " << pixelAt(shot, p.x, p.y);
        }
    }
    EXPECT_TRUE(near(pixelAt(shot, 208, 1260), Color3B(255, 255, 0))) << "a later sibling over the trail";
    restart();

    // All particles of a system go to the renderer in one batch.
    open(640, 1385, [&] {
        Scene* scene = Scene::create();
        scene->addChild(ColorLayer::create(Color4B(0, 0, 0, 255)));
        ParticleSystem* s = ParticleSystem::createWithDescription(trail);
        s->setPosition(320, 700);
        scene->addChild(s);
        return scene;
    });
    shoot(30);
    ParticleSystem* s = static_cast<ParticleSystem*>(Director::getInstance().getRunningScene()->getChildren().back());
    EXPECT_GT(s->getParticleCount(), 100u);
    EXPECT_EQ(_window->painter()->drawCallsLastFrame(), 2u) << "the background and one batch";
}

TEST_F(WindowTest, PanelsButtonStatesAndTextAlignment) {
    const Color3B panelGreen(0, 100, 0), red(255, 0, 0);
    open(320, 692, [] {
        Scene* scene = Scene::create();
        scene->addChild(ColorLayer::create(Color4B(0, 0, 0, 255)));
        // A clipping panel: its child sticks out to the right but shows only inside the panel.
        Panel* panel = Panel::create();
        panel->setContentSize(Size(200, 200));
        panel->setAnchorPoint(Vec2(0, 0));
        panel->setPosition(20, 1100);
        panel->setBackGroundColor(Color3B(0, 100, 0));
        panel->setClippingEnabled(true);
        ColorLayer* strip = ColorLayer::create(Color4B(255, 0, 0, 255), 400, 50);
        strip->setPosition(0, 20);
        panel->addChild(strip);
        scene->addChild(panel);
        // Buttons whose picture is missing, in three states.
        float y = 900;
        for (int state = 0; state < 3; ++state, y -= 150) {
            Button* b = Button::create("sdl_state_button.png");
            b->setContentSize(Size(200, 100));
            b->setPosition(140, y);
            if (state == 1) b->setEnabled(false);
            if (state == 2) b->setBright(false);
            scene->addChild(b);
        }
        // Text in an area, right and bottom aligned.
        Text* text = Text::create("WWW", "", 40);
        text->setTextAreaSize(Size(300, 200));
        text->setTextHorizontalAlignment(TextHAlignment::RIGHT);
        text->setTextVerticalAlignment(TextVAlignment::BOTTOM);
        text->setAnchorPoint(Vec2(0, 0));
        text->setPosition(320, 100);
        scene->addChild(text);
        return scene;
    });
    Shot shot = shoot();
    EXPECT_TRUE(near(pixelAt(shot, 100, 1250), panelGreen)) << pixelAt(shot, 100, 1250);
    EXPECT_TRUE(near(pixelAt(shot, 100, 1140), red)) << pixelAt(shot, 100, 1140);
    EXPECT_TRUE(near(pixelAt(shot, 280, 1140), Color3B::BLACK)) << "the strip outside the panel";

    Color3B base = sdl::placeholderColor("sdl_state_button.png");
    auto scaled = [](const Color3B& c, int f) {
        return Color3B(static_cast<uint8_t>((c.r * f + 127) / 255), static_cast<uint8_t>((c.g * f + 127) / 255),
                       static_cast<uint8_t>((c.b * f + 127) / 255));
    };
    EXPECT_TRUE(near(pixelAt(shot, 60, 880), base)) << "enabled: " << pixelAt(shot, 60, 880);
    EXPECT_TRUE(near(pixelAt(shot, 60, 730), scaled(base, 128))) << "disabled: " << pixelAt(shot, 60, 730);
    EXPECT_TRUE(near(pixelAt(shot, 60, 580), scaled(base, 128))) << "not bright: " << pixelAt(shot, 60, 580);

    // Right and bottom: glyphs in the bottom-right part of the area only.
    auto whiteIn = [&](float x0, float y0, float x1, float y1) {
        return sdltest::countDesignPixels(shot, x0, y0, x1, y1,
                                          [](const Pixel& p) { return near(p, Color3B::WHITE, 40); });
    };
    EXPECT_GT(whiteIn(470, 100, 620, 160), 20);
    EXPECT_EQ(whiteIn(320, 100, 440, 300), 0);
    EXPECT_EQ(whiteIn(320, 180, 620, 300), 0);
}

TEST_F(WindowTest, ListRowsInsideTheirBoxUnderTheScrollBarAndACroppedProgressBar) {
    const Color3B rowColours[4] = {Color3B(200, 0, 0), Color3B(0, 200, 0), Color3B(0, 0, 200), Color3B(200, 200, 0)};
    std::string picture = writeTwoColourPicture();
    open(320, 692, [&] {
        Scene* scene = Scene::create();
        scene->addChild(ColorLayer::create(Color4B(0, 0, 0, 255)));
        // 200 x 200 at (20, 1000); four rows of 100, scrolled by 50.
        ListView* list = ListView::create();
        list->setContentSize(Size(200, 200));
        list->setPosition(20, 1000);
        list->setScrollBarWidth(5);
        for (const Color3B& c : rowColours) {
            Panel* row = Panel::create();
            row->setAnchorPoint(Vec2(0, 0));
            row->setContentSize(Size(200, 100));
            row->setBackGroundColor(c);
            list->pushBackCustomItem(row);
        }
        scene->addChild(list);
        list->setScrollOffset(50);
        // Three quarters of a 200 x 50 bar whose picture is green on the left, blue on the right.
        ProgressBar* bar = ProgressBar::create(picture, 75);
        bar->setContentSize(Size(200, 50));
        bar->setPosition(320, 700);
        scene->addChild(bar);
        return scene;
    });
    Shot shot = shoot();
    EXPECT_TRUE(near(pixelAt(shot, 100, 1190), rowColours[0])) << pixelAt(shot, 100, 1190);
    EXPECT_TRUE(near(pixelAt(shot, 100, 1100), rowColours[1])) << pixelAt(shot, 100, 1100);
    EXPECT_TRUE(near(pixelAt(shot, 100, 1210), Color3B::BLACK)) << "the first row above the box";
    EXPECT_TRUE(near(pixelAt(shot, 100, 980), Color3B::BLACK)) << "the third row below the box";
    // The bar: 5 points wide, 5 points in from the right edge, the upper middle half of the box.
    Color3B overGreen(50, 125, 50);
    EXPECT_TRUE(near(pixelAt(shot, 212, 1120), overGreen, 12)) << pixelAt(shot, 212, 1120);
    EXPECT_TRUE(near(pixelAt(shot, 212, 1060), rowColours[1])) << "below the bar: " << pixelAt(shot, 212, 1060);
    EXPECT_TRUE(near(pixelAt(shot, 204, 1120), rowColours[1])) << "left of the bar: " << pixelAt(shot, 204, 1120);

    EXPECT_TRUE(near(pixelAt(shot, 300, 700), Color3B(0, 255, 0))) << "cropped, not squeezed: " << pixelAt(shot, 300, 700);
    EXPECT_TRUE(near(pixelAt(shot, 350, 700), Color3B(0, 0, 255))) << pixelAt(shot, 350, 700);
    EXPECT_TRUE(near(pixelAt(shot, 400, 700), Color3B::BLACK)) << "the empty quarter: " << pixelAt(shot, 400, 700);
}

TEST_F(WindowTest, CorruptPictureIsAPlaceholderAndLoggedOnce) {
    Files::getInstance().addSearchPath(dir());
    ASSERT_TRUE(Files::getInstance().writeAtomic(dir() + "sdl_corrupt.png", "\x89PNG\r\n\x1a\n but then nothing"));
    open(320, 692, [] {
        Scene* scene = Scene::create();
        for (float y : {300.0f, 900.0f}) {
            Sprite* s = Sprite::create("sdl_corrupt.png");
            s->setContentSize(Size(200, 200));
            s->setPosition(320, y);
            scene->addChild(s);
        }
        return scene;
    });
    Shot shot = shoot(3);
    Color3B placeholder = sdl::placeholderColor("sdl_corrupt.png");
    EXPECT_TRUE(near(pixelAt(shot, 240, 230), placeholder)) << pixelAt(shot, 240, 230);
    EXPECT_TRUE(near(pixelAt(shot, 240, 830), placeholder)) << pixelAt(shot, 240, 830);
    EXPECT_EQ(_driver->log().count("cannot decode picture sdl_corrupt.png"), 1u);
}

// A picture file of a hundred bytes may declare any size; the decoder would ask for the pixels
// before it found the data missing (30000 x 30000 is 3.6 GB, under the address sanitizer an abort).
// Beyond 4096 on a side the window refuses it unread: the placeholder is drawn and the log says so.
namespace oversized {

uint32_t crc32(const std::string& bytes) {
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        c ^= b;
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

std::string be32(uint32_t v) { return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }

std::string chunk(const std::string& type, const std::string& data) {
    return be32(static_cast<uint32_t>(data.size())) + type + data + be32(crc32(type + data));
}

// A well-formed start of an RGBA PNG (checksums right), then a scrap of picture data.
std::string png(uint32_t w, uint32_t h) {
    const std::string header = be32(w) + be32(h) + std::string("\x08\x06\x00\x00\x00", 5);
    const std::string scrap("\x78\x9c\x63\x60\x00\x00\x00\x02\x00\x01", 10);
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", scrap) + chunk("IEND", "");
}

std::string jpeg(uint16_t w, uint16_t h) {
    const std::string app0("\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 18);
    const std::string sof = std::string("\xFF\xC0\x00\x11\x08", 5) + char(h >> 8) + char(h) + char(w >> 8) +
                            char(w) + std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
    return std::string("\xFF\xD8", 2) + app0 + sof + std::string("\xFF\xD9", 2);
}

}  // namespace oversized

TEST_F(WindowTest, OversizedPicturesAreRefusedBeforeTheyAreDecoded) {
    struct Case {
        const char* file;
        std::string bytes;
        const char* declared;
    } cases[] = {
        {"sdl_huge.png", oversized::png(30000, 30000), "30000 x 30000"},
        {"sdl_vast.png", oversized::png(100000, 100000), "100000 x 100000"},
        {"sdl_wide.png", oversized::png(4097, 16), "4097 x 16"},
        {"sdl_tall.jpg", oversized::jpeg(16, 65000), "16 x 65000"},
    };
    Files& files = Files::getInstance();
    files.addSearchPath(dir());
    for (const Case& c : cases) ASSERT_TRUE(files.writeAtomic(dir() + c.file, c.bytes)) << c.file;
    ASSERT_LT(cases[0].bytes.size(), 100u);
    open(320, 692, [&cases] {
        Scene* scene = Scene::create();
        for (int i = 0; i < 4; ++i) {
            Sprite* s = Sprite::create(cases[i].file);
            s->setContentSize(Size(200, 200));
            s->setPosition(i % 2 == 0 ? 160.0f : 480.0f, i < 2 ? 300.0f : 900.0f);
            scene->addChild(s);
        }
        return scene;
    });
    Shot shot = shoot(3);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(cases[i].file);
        const float x = i % 2 == 0 ? 100.0f : 420.0f, y = i < 2 ? 230.0f : 830.0f;
        EXPECT_TRUE(near(pixelAt(shot, x, y), sdl::placeholderColor(cases[i].file))) << pixelAt(shot, x, y);
        EXPECT_EQ(_driver->log().count(std::string("sdl: picture ") + cases[i].file + " declares " + cases[i].declared +
                                       " pixels, more than the 4096 x 4096 a picture may have"),
                  1u);
        EXPECT_EQ(_driver->log().count(std::string("cannot decode picture ") + cases[i].file), 0u);
    }
    // Within the bound the same kind of file goes to the decoder, which finds its data short.
    restart();
    ASSERT_TRUE(Files::getInstance().writeAtomic(dir() + "sdl_small.png", oversized::png(64, 64)));
    Files::getInstance().addSearchPath(dir());
    open(320, 692, [] {
        Scene* scene = Scene::create();
        Sprite* s = Sprite::create("sdl_small.png");
        s->setContentSize(Size(200, 200));
        s->setPosition(320, 692);
        scene->addChild(s);
        return scene;
    });
    Shot small = shoot(2);
    EXPECT_TRUE(near(pixelAt(small, 260, 632), sdl::placeholderColor("sdl_small.png"))) << pixelAt(small, 260, 632);
    EXPECT_EQ(_driver->log().count("cannot decode picture sdl_small.png"), 1u);
}

TEST_F(WindowTest, FadeTransitionShowsTheCoverThenTheNewScene) {
    open(320, 692, [] {
        Scene* scene = Scene::create();
        scene->addChild(ColorLayer::create(Color4B(kRed.r, kRed.g, kRed.b, 255)));
        return scene;
    });
    _window->frame();
    Scene* next = Scene::create();
    next->addChild(ColorLayer::create(Color4B(0, 200, 0, 255)));
    Director::getInstance().replaceSceneWithFade(next, 1.0f, Color3B::WHITE);
    Pixel early = pixelAt(shoot(6), 320, 692);
    EXPECT_GT(early.r, early.g + 80) << early;
    Pixel middle = pixelAt(shoot(24), 320, 692);
    EXPECT_TRUE(near(middle, Color3B::WHITE, 40)) << middle;
    Pixel late = pixelAt(shoot(40), 320, 692);
    EXPECT_TRUE(near(late, Color3B(0, 200, 0))) << late;
}

TEST_F(WindowTest, MouseIsTheOneTouchInDesignCoordinates) {
    const Uint32 kFocusLost = SDL_LASTEVENT;  // stands for the window event in a step
    struct Step { Uint32 type; float x, y; };
    struct Case {
        const char* what;
        int width, height;
        std::vector<Step> steps;
        int clicks;
    };
    const std::vector<Case> cases = {
        {"click inside", 320, 692, {{SDL_MOUSEBUTTONDOWN, 320, 692}, {SDL_MOUSEBUTTONUP, 330, 700}}, 1},
        {"click inside a cropped window", 600, 400, {{SDL_MOUSEBUTTONDOWN, 400, 720}, {SDL_MOUSEBUTTONUP, 400, 720}}, 1},
        {"slide out before lifting", 320, 692,
         {{SDL_MOUSEBUTTONDOWN, 320, 692}, {SDL_MOUSEMOTION, 320, 900}, {SDL_MOUSEBUTTONUP, 320, 900}}, 0},
        {"press outside", 320, 692, {{SDL_MOUSEBUTTONDOWN, 100, 200}, {SDL_MOUSEBUTTONUP, 320, 692}}, 0},
        {"focus lost while pressed", 320, 692,
         {{SDL_MOUSEBUTTONDOWN, 320, 692}, {kFocusLost, 0, 0}, {SDL_MOUSEBUTTONUP, 320, 692}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int clicks = 0;
        Vec2 began;
        open(c.width, c.height, [&] {
            Scene* scene = Scene::create();
            Button* button = Button::create("sdl_button.png");
            button->setContentSize(Size(200, 100));
            button->setPosition(320, 692);
            // Only in the cropped window: a button away from the centre, the other one hidden.
            Button* far = Button::create("sdl_far.png");
            far->setContentSize(Size(100, 100));
            far->setPosition(400, 720);
            far->setVisible(c.width == 600);
            button->setVisible(c.width != 600);
            for (Button* b : {button, far}) {
                b->addClickEventListener([&](Ref*) { ++clicks; });
                b->addTouchEventListener([&](Ref* sender, Widget::TouchEventType type) {
                    if (type == Widget::TouchEventType::BEGAN) began = static_cast<Widget*>(sender)->getTouchBeganPosition();
                });
            }
            scene->addChild(button);
            scene->addChild(far);
            return scene;
        });
        _window->frame();
        Mapping mapping{c.width, c.height};
        for (const Step& s : c.steps) {
            if (s.type == kFocusLost) pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
            else pushMouse(s.type, mapping.toWindow(s.x, s.y));
            _window->frame();
        }
        EXPECT_EQ(clicks, c.clicks);
        if (c.clicks == 1) {
            EXPECT_NEAR(began.x, c.steps[0].x, 2.5f);
            EXPECT_NEAR(began.y, c.steps[0].y, 2.5f);
        }
        EXPECT_FALSE(TouchDispatcher::getInstance().isTouchActive());
        restart();
    }
}

// The keyboard types into the text field being edited: letters, backspace, return for a new line;
// escape ends the editing, and so does a click, which then reaches nothing. The text shows in the
// field's box.
TEST_F(WindowTest, TheKeyboardTypesIntoTheFieldBeingEdited) {
    TextField* field = nullptr;
    int clicks = 0;
    open(320, 692, [&] {
        Scene* scene = Scene::create();
        scene->addChild(ColorLayer::create(Color4B(255, 255, 255, 255)));
        Button* beside = Button::create("sdl_beside.png");
        beside->setContentSize(Size(200, 100));
        beside->setPosition(320, 200);
        beside->addClickEventListener([&](Ref*) { ++clicks; });
        scene->addChild(beside);
        field = TextField::create(Size(600, 300));
        field->setAnchorPoint(Vec2(0, 1));
        field->setPosition(20, 1300);
        field->setFontSize(40);
        scene->addChild(field);
        return scene;
    });
    _window->frame();
    auto darkInField = [&](const Shot& shot) {
        return sdltest::countDesignPixels(shot, 20, 1000, 620, 1300,
                                          [](const Pixel& p) { return p.r < 100 && p.g < 100 && p.b < 100; });
    };
    EXPECT_EQ(darkInField(shoot(1)), 0);
    Mapping mapping{320, 692};
    pushMouse(SDL_MOUSEBUTTONDOWN, mapping.toWindow(320, 1150));
    _window->frame();
    pushMouse(SDL_MOUSEBUTTONUP, mapping.toWindow(320, 1150));
    _window->frame();
    ASSERT_TRUE(field->isEditing());
    _window->frame();
    EXPECT_TRUE(SDL_IsTextInputActive());

    auto pushText = [](const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    };
    auto pushKey = [](SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    };
    pushText("Hello");
    pushKey(SDLK_BACKSPACE);
    pushKey(SDLK_RETURN);
    pushText("WW");
    _window->frame();
    EXPECT_EQ(field->getText(), "Hell\nWW");
    EXPECT_GT(darkInField(shoot(1)), 50) << "the typed text is drawn in the box";

    pushKey(SDLK_ESCAPE);
    _window->frame();
    EXPECT_FALSE(field->isEditing());
    _window->frame();
    EXPECT_FALSE(SDL_IsTextInputActive());

    field->openKeyboard();
    pushMouse(SDL_MOUSEBUTTONDOWN, mapping.toWindow(320, 200));
    _window->frame();
    pushMouse(SDL_MOUSEBUTTONUP, mapping.toWindow(320, 200));
    _window->frame();
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(clicks, 0) << "the click that put the keyboard away went no further";
    EXPECT_FALSE(TouchDispatcher::getInstance().isTouchActive());
}

TEST_F(WindowTest, LifecycleCallbacksAndClosing) {
    const Uint8 kQuit = 0;
    struct Case {
        const char* what;
        std::vector<Uint8> events;
        std::vector<std::string> calls;
        bool ends;
    };
    const std::vector<Case> cases = {
        {"close", {SDL_WINDOWEVENT_CLOSE}, {"background", "quit"}, true},
        {"quit event", {kQuit}, {"background", "quit"}, true},
        {"minimise", {SDL_WINDOWEVENT_MINIMIZED}, {"background"}, false},
        {"minimise and restore", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, {"background", "foreground"}, false},
        {"close while minimised", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_CLOSE}, {"background", "quit"}, true},
        {"restore without minimise", {SDL_WINDOWEVENT_RESTORED}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> calls;
        _options.frames = 30;
        _options.onBackground = [&] { calls.push_back("background"); };
        _options.onForeground = [&] { calls.push_back("foreground"); };
        _options.onQuit = [&] { calls.push_back("quit"); };
        open(320, 692, [] { return Scene::create(); });
        for (int i = 0; i < 3; ++i) _window->frame();  // the server's own first events
        for (Uint8 e : c.events) pushWindowEvent(e);
        unsigned long before = Director::getInstance().getTotalFrames();
        EXPECT_TRUE(_window->run());
        unsigned long ran = Director::getInstance().getTotalFrames() - before;
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(_window->isClosing(), c.ends);
        if (c.ends) EXPECT_EQ(ran, 1u) << "the loop ends in the frame that saw the close";
        else EXPECT_EQ(ran, 30u);
        restart();
    }
}

TEST_F(WindowTest, RealFontMetricsWhileTheWindowIsOpen) {
    const Size fixedNarrow = TextMetrics::active().measure("iiiiiiii", "", 20);
    EXPECT_EQ(fixedNarrow, Size(80, 24));
    open(320, 692, [] { return Scene::create(); });
    Size narrow = TextMetrics::active().measure("iiiiiiii", "", 20);
    Size wide = TextMetrics::active().measure("WWWWWWWW", "", 20);
    Size twoLines = TextMetrics::active().measure("W\nW", "", 20);
    EXPECT_LT(narrow.width, 60);
    EXPECT_GT(wide.width, 120);
    // Japanese and Chinese come out of the CJK face, one full-width character each. A font name that no resource folder holds (the game's own
    // faces, when they are not installed) falls back the same way.
    for (const char* font : {"", "mgenplus-1c-regular.ttf", "NanumBarunGothic.ttf"}) {
        for (const char* text : {"日本語", "かなカナ", "简体中文", "繁體中文"}) {
            SCOPED_TRACE(std::string(font) + " " + text);
            size_t characters = 0;
            for (const char* c = text; *c; ++c) characters += (static_cast<unsigned char>(*c) & 0xc0) != 0x80;
            EXPECT_NEAR(TextMetrics::active().measure(text, font, 20).width, 20.0f * characters, 3);
        }
        EXPECT_EQ(TextMetrics::active().measure("iiiiiiii", font, 20), narrow) << font;
    }
    EXPECT_NEAR(twoLines.height, 2 * wide.height, 1);
    Text* text = Text::create("WWWWWWWW", "", 20);
    EXPECT_EQ(text->getContentSize(), wide);

    // A font the resources hold is used by its file name (here a monospaced face), unless it
    // lacks the glyphs of the text.
    std::optional<std::string> mono = Files::getInstance().getContents("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf");
    if (mono) {
        ASSERT_TRUE(Files::getInstance().writeAtomic(dir() + "GameFont.ttf", *mono));
        Files::getInstance().addSearchPath(dir());
        Size monoNarrow = TextMetrics::active().measure("iiiiiiii", "GameFont.ttf", 20);
        Size monoWide = TextMetrics::active().measure("WWWWWWWW", "GameFont.ttf", 20);
        EXPECT_NEAR(monoNarrow.width, monoWide.width, 2);
        EXPECT_GT(monoNarrow.width, narrow.width);
        EXPECT_NEAR(TextMetrics::active().measure("日本語", "GameFont.ttf", 20).width, 60, 3);
    }
    _window.reset();
    EXPECT_EQ(TextMetrics::active().measure("iiiiiiii", "", 20), fixedNarrow);
}

// Which installed face draws a text: Noto Sans CJK for Japanese, Chinese and Korean (also inside
// Latin text), DejaVu Sans for the rest, whatever font name the game asks for when no resource
// folder holds it.
TEST(FontMapping, EastAsianTextUsesNotoCjkAndTheRestDejaVu) {
    sdl::FontLibrary fonts;
    ASSERT_TRUE(fonts.ready());
    struct Case { const char* font; const char* text; const char* family; };
    const Case cases[] = {
        {"", "Hello", "DejaVu Sans"},
        {"", "Größe, ça, Ünïcödé", "DejaVu Sans"},
        {"", "Привет", "DejaVu Sans"},
        {"", "مرحبا", "DejaVu Sans"},
        {"", "日本語", "Noto Sans CJK JP"},
        {"", "ひらがな", "Noto Sans CJK JP"},
        {"", "简体中文", "Noto Sans CJK JP"},
        {"", "繁體中文", "Noto Sans CJK JP"},
        {"", "한국어", "Noto Sans CJK JP"},
        {"", "Level 3 レベル", "Noto Sans CJK JP"},
        {"mgenplus-1c-regular.ttf", "Skip", "DejaVu Sans"},
        {"mgenplus-1c-regular.ttf", "スキップ", "Noto Sans CJK JP"},
        {"NanumBarunGothic.ttf", "건너뛰기", "Noto Sans CJK JP"},
        {"ZCOOLQingKeHuangYou-Regular.ttf", "跳过", "Noto Sans CJK JP"},
        {"Dubai-Regular.ttf", "تخطي", "DejaVu Sans"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.font) + " " + c.text);
        TTF_Font* face = fonts.face(c.font, c.text, 20);
        ASSERT_NE(face, nullptr);
        const char* family = TTF_FontFaceFamilyName(face);
        EXPECT_STREQ(family ? family : "", c.family);
    }
}

TEST_F(WindowTest, DefaultWindowFitsTheCanvasIntoTheScreen) {
    // The test server's screen is 1280 x 1600: the whole canvas fits at one point a pixel.
    open(0, 0, [] { return Scene::create(); });
    EXPECT_EQ(_window->getOutputSize(), Size(kDesignWidth, kDesignHeight));
    EXPECT_EQ(Director::getInstance().getView()->getFrameSize(), Size(kDesignWidth, kDesignHeight));
    EXPECT_EQ(Director::getInstance().getVisibleSize(), Size(kDesignWidth, kDesignHeight));
    EXPECT_EQ(SDL_GetWindowFlags(_window->sdlWindow()) & SDL_WINDOW_RESIZABLE, SDL_WINDOW_RESIZABLE);
}

TEST_F(WindowTest, ResizingTheWindowMovesTheViewFrame) {
    open(320, 692, [] { return Scene::create(); });
    SDL_SetWindowSize(_window->sdlWindow(), 500, 500);
    for (int i = 0; i < 10 && Director::getInstance().getView()->getFrameSize() != Size(500, 500); ++i) {
        SDL_Delay(20);
        _window->frame();
    }
    EXPECT_EQ(Director::getInstance().getView()->getFrameSize(), Size(500, 500));
    EXPECT_NEAR(Director::getInstance().getVisibleSize().height, 500 / (500 / kDesignWidth), 0.5f);
}

TEST(ScriptedClick, ReadsXYAtFrame) {
    struct Case { const char* text; bool ok; int x = 0, y = 0, frame = 0; };
    const Case cases[] = {
        {"320,692@780", true, 320, 692, 780}, {"0,0@1", true, 0, 0, 1},
        {"320,692", false}, {"320@5", false}, {"1,2@0", false}, {"-1,2@3", false},
        {"1,2@3x", false}, {"a,b@c", false}, {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<sdl::ScriptedEvent> events;
        EXPECT_EQ(sdl::parseClick(c.text, events), c.ok);
        if (!c.ok) {
            EXPECT_TRUE(events.empty());
            continue;
        }
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0].kind, sdl::ScriptedEvent::Kind::PRESS);
        EXPECT_EQ(events[1].kind, sdl::ScriptedEvent::Kind::RELEASE);
        EXPECT_EQ(events[0].frame, c.frame);
        EXPECT_EQ(events[1].frame, c.frame + 1);
        for (const auto& e : events) {
            EXPECT_EQ(e.x, c.x);
            EXPECT_EQ(e.y, c.y);
        }
    }
}

// Scripted events go through SDL's queue like the user's: the click reaches the button in the
// frame after its press, the close ends the loop in its frame through background and quit.
TEST_F(WindowTest, ScriptedClickAndCloseArriveThroughTheEventQueue) {
    int clicks = 0;
    unsigned long clickedAt = 0;  // frames completed when the click arrived
    std::vector<std::string> calls;
    _options.frames = 100;
    ASSERT_TRUE(sdl::parseClick("160,346@3", _options.events));  // the centre of a 320 x 692 window
    _options.events.push_back({sdl::ScriptedEvent::Kind::CLOSE, 8, 0, 0});
    _options.onBackground = [&] { calls.push_back("background"); };
    _options.onQuit = [&] { calls.push_back("quit"); };
    unsigned long before = 0;
    open(320, 692, [&] {
        Scene* scene = Scene::create();
        Button* button = Button::create("sdl_button.png");
        button->setContentSize(Size(200, 100));
        button->setPosition(320, 692);
        button->addClickEventListener([&](Ref*) {
            ++clicks;
            clickedAt = Director::getInstance().getTotalFrames() - before;
        });
        scene->addChild(button);
        return scene;
    });
    before = Director::getInstance().getTotalFrames();
    EXPECT_TRUE(_window->run());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(clickedAt, 3u) << "released in the fourth frame, after three whole ones";
    EXPECT_EQ(calls, (std::vector<std::string>{"background", "quit"}));
    EXPECT_EQ(Director::getInstance().getTotalFrames() - before, 8u);
}

// Events put in the queue by pushEvent at the window point of a design point reach the dispatcher
// at that design point (within a window point's worth) in windows of every shape, a cropped one
// too; the window events are the window's lifecycle: minimise, restore, and focus loss cancelling
// the touch.
TEST_F(WindowTest, PushedEventsAtDesignPointsArriveThere) {
    using Kind = sdl::ScriptedEvent::Kind;
    struct Case { int width, height; };
    for (Case c : {Case{320, 692}, Case{640, 1385}, Case{600, 400}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        std::vector<std::string> calls;
        std::vector<std::pair<std::string, Vec2>> touches;
        _options.onBackground = [&] { calls.push_back("background"); };
        _options.onForeground = [&] { calls.push_back("foreground"); };
        open(c.width, c.height, [&] {
            Scene* scene = Scene::create();
            TouchListener* l = TouchListener::create();
            l->onTouchBegan = [&](Touch* t) {
                touches.push_back({"began", t->getLocation()});
                return true;
            };
            l->onTouchMoved = [&](Touch* t) { touches.push_back({"moved", t->getLocation()}); };
            l->onTouchEnded = [&](Touch* t) { touches.push_back({"ended", t->getLocation()}); };
            l->onTouchCancelled = [&](Touch* t) { touches.push_back({"cancelled", t->getLocation()}); };
            TouchDispatcher::getInstance().addListenerWithFixedPriority(l, 1);
            return scene;
        });
        for (int i = 0; i < 3; ++i) _window->frame();  // the server's own first events
        const float tolerance = 1.0f / std::min(c.width / kDesignWidth, c.height / kDesignHeight) + 0.5f;
        // Points in the middle band, which every one of these windows shows.
        const std::vector<std::pair<Kind, Vec2>> steps = {
            {Kind::PRESS, {320, 692}}, {Kind::MOVE, {300.5f, 650}}, {Kind::RELEASE, {250, 600}},
            {Kind::PRESS, {400, 720}}, {Kind::FOCUS_LOST, {}}, {Kind::MINIMIZE, {}}, {Kind::RESTORE, {}},
        };
        for (const auto& [kind, point] : steps) {
            sdl::ScriptedEvent e;
            e.kind = kind;
            _window->designToWindow(point, e.x, e.y);
            _window->pushEvent(e);
        }
        _window->pumpEvents();
        const std::vector<std::string> phases = {"began", "moved", "ended", "began", "cancelled"};
        ASSERT_EQ(touches.size(), phases.size());
        const std::vector<Vec2> at = {{320, 692}, {300.5f, 650}, {250, 600}, {400, 720}, {400, 720}};
        for (size_t i = 0; i < touches.size(); ++i) {
            EXPECT_EQ(touches[i].first, phases[i]);
            EXPECT_NEAR(touches[i].second.x, at[i].x, tolerance) << i;
            EXPECT_NEAR(touches[i].second.y, at[i].y, tolerance) << i;
        }
        EXPECT_EQ(calls, (std::vector<std::string>{"background", "foreground"}));
        // The mapping is the window's own: a window point maps back near where it came from.
        int x = 0, y = 0;
        _window->designToWindow(Vec2(123, 456), x, y);
        Vec2 back = _window->windowToDesign(x, y);
        EXPECT_NEAR(back.x, 123, tolerance);
        EXPECT_NEAR(back.y, 456, tolerance);
        restart();
    }
}

// A frame run without drawing updates the game but leaves the window's picture as it was.
TEST_F(WindowTest, AFrameWithoutDrawingLeavesTheLastPicture) {
    ColorLayer* layer = nullptr;
    open(320, 692, [&] {
        Scene* scene = Scene::create();
        layer = ColorLayer::create(Color4B(kRed.r, kRed.g, kRed.b, 255));
        scene->addChild(layer);
        return scene;
    });
    auto centre = [&] {
        uint8_t rgba[4] = {};
        SDL_Rect one{160, 346, 1, 1};
        EXPECT_EQ(SDL_RenderReadPixels(_window->sdlRenderer(), &one, SDL_PIXELFORMAT_RGBA32, rgba, 4), 0);
        return Pixel{rgba[0], rgba[1], rgba[2]};
    };
    _window->frame();
    EXPECT_TRUE(near(centre(), kRed)) << centre();
    layer->setColor(Color3B(0, 0, 200));
    const unsigned long before = Director::getInstance().getTotalFrames();
    _window->frame(false);
    EXPECT_EQ(Director::getInstance().getTotalFrames(), before + 1);
    EXPECT_TRUE(near(centre(), kRed)) << centre();
    _window->frame();
    EXPECT_TRUE(near(centre(), Color3B(0, 0, 200))) << centre();
}

// The canvas screenshot is the whole design canvas at one pixel a point, whatever the window's
// size and crop (a clipping node's mask too), taken without a frame passing; during a fade it
// shows what the window shows.
TEST_F(WindowTest, CanvasScreenshotIsTheWholeDesignCanvas) {
    struct Case { int width, height; };
    for (Case c : {Case{320, 692}, Case{600, 400}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        open(c.width, c.height, [] {
            Scene* scene = sceneWithLayerPlaceholderAndText();
            // In the bottom corner, which the 600 x 400 window crops away.
            ColorLayer* corner = ColorLayer::create(Color4B(0, 200, 0, 255), 100, 100);
            scene->addChild(corner);
            DrawNode* hole = DrawNode::create();
            hole->drawDot({320, 1200}, 60, Color4F(1, 1, 1, 1));
            ClippingNode* clip = ClippingNode::create(hole);
            ColorLayer* veil = ColorLayer::create(Color4B(0, 0, 200, 255), 640, 300);
            veil->setPosition(0, 1050);
            clip->addChild(veil);
            scene->addChild(clip);
            return scene;
        });
        _window->frame();
        const unsigned long before = Director::getInstance().getTotalFrames();
        const std::string path = dir() + "canvas.png";
        ASSERT_TRUE(_window->saveCanvas(path));
        EXPECT_EQ(Director::getInstance().getTotalFrames(), before);
        Shot shot = sdltest::loadPng(path);
        ASSERT_EQ(shot.width, static_cast<int>(kDesignWidth));
        ASSERT_EQ(shot.height, static_cast<int>(kDesignHeight));
        EXPECT_TRUE(near(pixelAt(shot, 140, 570), kRed)) << pixelAt(shot, 140, 570);
        EXPECT_TRUE(near(pixelAt(shot, 50, 50), Color3B(0, 200, 0))) << pixelAt(shot, 50, 50);
        EXPECT_TRUE(near(pixelAt(shot, 345, 635), sdl::placeholderColor("sdl_test_missing.png")));
        EXPECT_TRUE(near(pixelAt(shot, 320, 1200), Color3B(0, 0, 200))) << "in the stencil: " << pixelAt(shot, 320, 1200);
        EXPECT_TRUE(near(pixelAt(shot, 340, 1245), Color3B(0, 0, 200))) << "near its edge: " << pixelAt(shot, 340, 1245);
        EXPECT_TRUE(near(pixelAt(shot, 100, 1200), kBackground)) << "outside it: " << pixelAt(shot, 100, 1200);
        // The window's own frames are drawn as before.
        Shot frame = shoot();
        EXPECT_EQ(frame.width, c.width);
        EXPECT_TRUE(near(pixelAt(frame, 140, 570), kRed)) << pixelAt(frame, 140, 570);

        Scene* next = Scene::create();
        next->addChild(ColorLayer::create(Color4B(0, 200, 0, 255)));
        Director::getInstance().replaceSceneWithFade(next, 1.0f, Color3B::WHITE);
        // Two thirds in: the new scene under the clearing cover, while the old one still runs.
        for (int i = 0; i < 40; ++i) _window->frame();
        ASSERT_TRUE(_window->saveCanvas(path));
        Pixel late = pixelAt(sdltest::loadPng(path), 320, 692);
        EXPECT_GT(late.g, late.r + 40) << late;
        EXPECT_FALSE(_window->saveCanvas(dir() + "no/such/folder/canvas.png"));
        restart();
    }
}

}  // namespace
