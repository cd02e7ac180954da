// Building node trees from scene files: kinds, properties, defaults, children and lookups.
#include <functional>
#include <optional>
#include <vector>

#include "engine/Button.h"
#include "engine/ImageView.h"
#include "engine/Layer.h"
#include "engine/ListView.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Widget.h"
#include "scenefile_fixture.h"

using namespace engine;

namespace {

// Scene files are loaded by name through SceneFile::createNodeWithFile, and the resulting trees
// are compared with the values expected from each file. The tests cover one rich scene with
// explicit properties, one whose nodes leave their fields out, and one with repeated names for the
// lookup by name. Nodes are fetched by name and kind, and each pointer is checked with a fatal
// assertion before use, so a missing node ends the test instead of crashing it. The small helpers
// reduce a node's children to a list of names, walk a whole tree, and compare vectors and sizes
// field by field.
std::vector<std::string> childNames(const Node* node) {
    std::vector<std::string> names;
    for (Node* child : node->getChildren()) names.push_back(child->getName());
    return names;
}

// Visits the node itself before its children, depth first, so a count made with it includes the
// root.
void forEachNode(Node* node, const std::function<void(Node*)>& visit) {
    visit(node);
    for (Node* child : node->getChildren()) forEachNode(child, visit);
}

// The label is needed because a failure is reported at the line in this helper, which does not
// tell which caller it came from. The comparison allows for float rounding.
void expectVec(const Vec2& actual, float x, float y, const std::string& what) {
    EXPECT_FLOAT_EQ(actual.x, x) << what;
    EXPECT_FLOAT_EQ(actual.y, y) << what;
}

void expectSize(const Size& actual, float w, float h, const std::string& what) {
    EXPECT_FLOAT_EQ(actual.width, w) << what;
    EXPECT_FLOAT_EQ(actual.height, h) << what;
}

}  // namespace

TEST_F(SceneFileTest, GoodSceneBuildsEveryKindWithItsProperties) {
    // Created before the load so that it catches whatever the loader logs; a good file must log
    // nothing.
    LogCapture capture;
    Node* root = SceneFile::createNodeWithFile("GoodScene.csb");
    ASSERT_NE(root, nullptr);
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(capture.lines().empty()) << capture.lines().front();
    EXPECT_EQ(root->getName(), "root");
    EXPECT_EQ(root->getTypeName(), "Node");
    // Children keep the order of the file whatever their z: sprite has local z 5 and hidden has
    // -1, yet both stand at their place in the file.
    EXPECT_EQ(childNames(root),
              (std::vector<std::string>{"layer", "shade", "sprite", "front", "ok", "label", "sentence",
                                        "hidden", "list", "gauge", "particle", "field"}));

    auto* layer = root->getChildByName<Layer>("layer");
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getTypeName(), "Layer");
    expectSize(layer->getContentSize(), kDesignWidth, kDesignHeight, "layer size");
    expectVec(layer->getAnchorPoint(), 0, 0, "layer anchor");

    auto* shade = root->getChildByName<ColorLayer>("shade");
    ASSERT_NE(shade, nullptr);
    EXPECT_EQ(shade->getColor(), Color3B(10, 20, 30));
    EXPECT_EQ(shade->getOpacity(), 204);
    expectSize(shade->getContentSize(), 100, 50, "colour layer size");

    auto* sprite = root->getChildByName<Sprite>("sprite");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTextureFile(), "pic4x3.png");
    EXPECT_TRUE(sprite->hasTexture());
    // The content size is that of the picture, untouched by the scale: the node is scaled by -1
    // and 2 and still measures 4 x 3.
    expectSize(sprite->getContentSize(), 4, 3, "sprite follows its picture");
    expectVec(sprite->getPosition(), 100, 200, "sprite position");
    expectVec(sprite->getAnchorPoint(), 0.5f, 0.5f, "sprite anchor");
    // The sign survives loading, so a mirrored node keeps its negative scale.
    EXPECT_FLOAT_EQ(sprite->getScaleX(), -1);
    EXPECT_FLOAT_EQ(sprite->getScaleY(), 2);
    EXPECT_FLOAT_EQ(sprite->getRotation(), 90);
    EXPECT_EQ(sprite->getLocalZOrder(), 5);

    auto* front = root->getChildByName<Panel>("front");
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->getTag(), 7);
    EXPECT_TRUE(front->isTouchEnabled());
    expectSize(front->getContentSize(), 640, 736, "panel size");
    expectVec(front->getAnchorPoint(), 0, 0, "panel anchor");
    EXPECT_TRUE(front->hasBackGroundColor());
    EXPECT_EQ(front->getBackGroundColor(), Color3B(1, 2, 3));
    EXPECT_EQ(front->getBackGroundColorOpacity(), 128);
    // These two are found under the panel and not under the root, so nesting is kept.
    EXPECT_EQ(childNames(front), (std::vector<std::string>{"obj_top", "object_bottom"}));
    auto* top = front->getChildByName<ImageView>("obj_top");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->getTextureFile(), "pic4x3.png");
    expectSize(top->getContentSize(), 4, 3, "image view follows its picture");
    expectVec(top->getAnchorPoint(), 0, 1, "explicit anchor");
    // With anchor (0, 1) and y equal to the panel's height of 736, the picture hangs from the
    // panel's top left corner and covers y from 733 to 736.
    expectVec(top->getPosition(), 0, 736, "image view position");
    EXPECT_FALSE(top->isTouchEnabled());
    auto* bottom = front->getChildByName<ImageView>("object_bottom");
    ASSERT_NE(bottom, nullptr);
    expectSize(bottom->getContentSize(), 640, 300, "an explicit size wins over the picture");
    EXPECT_TRUE(bottom->isTouchEnabled());

    auto* ok = root->getChildByName<Button>("ok");
    ASSERT_NE(ok, nullptr);
    // An explicit 0 is a real tag and must not be mistaken for an absent one, which reads as -1.
    EXPECT_EQ(ok->getTag(), 0);
    EXPECT_EQ(ok->getNormalFile(), "pic4x3.png");
    EXPECT_EQ(ok->getPressedFile(), "pic2x2.png");
    // A picture the file does not give comes back as an empty name, not as a copy of the normal
    // one.
    EXPECT_EQ(ok->getDisabledFile(), "");
    EXPECT_EQ(ok->getTitleText(), "OK");
    EXPECT_EQ(ok->getTitleFontName(), "mgenplus-1c-regular.ttf");
    EXPECT_FLOAT_EQ(ok->getTitleFontSize(), 30);
    EXPECT_EQ(ok->getTitleColor(), Color3B(0, 0, 0));
    expectSize(ok->getContentSize(), 170, 90, "button size");
    expectVec(ok->getAnchorPoint(), 0.5f, 0.5f, "button anchor");
    expectVec(ok->getPosition(), 320, 100, "button position");
    EXPECT_TRUE(ok->isTouchEnabled());

    auto* label = root->getChildByName<Text>("label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Hello");
    EXPECT_EQ(label->getFontName(), "mgenplus-1c-regular.ttf");
    EXPECT_FLOAT_EQ(label->getFontSize(), 20);
    EXPECT_EQ(label->getTextColor(), Color4B(255, 0, 0, 255));
    // Five narrow characters at size 20 in the fixed text model.
    expectSize(label->getContentSize(), 50, 24, "text measured from its string");
    auto* sentence = root->getChildByName<Text>("sentence");
    ASSERT_NE(sentence, nullptr);
    EXPECT_EQ(sentence->getString(), "A long sentence");
    // An explicit text area decides the content size, unlike the label above, which is measured
    // from its string.
    expectSize(sentence->getTextAreaSize(), 630, 2770, "text area");
    expectSize(sentence->getContentSize(), 630, 2770, "text sized by its area");

    Node* hidden = root->getChildByName("hidden");
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->getTypeName(), "Node");
    EXPECT_FALSE(hidden->isVisible());
    // Visibility and opacity are separate properties, and this node sets both.
    EXPECT_EQ(hidden->getOpacity(), 0);
    EXPECT_EQ(hidden->getColor(), Color3B(128, 128, 128));
    EXPECT_EQ(hidden->getTag(), 123);
    EXPECT_EQ(hidden->getLocalZOrder(), -1);
    // Global z is stored apart from local z and does not enter the sibling sorting checked at the
    // end of this test, where this node comes first because of its local -1.
    EXPECT_FLOAT_EQ(hidden->getGlobalZOrder(), 1000);

    auto* list = root->getChildByName<ListView>("list");
    ASSERT_NE(list, nullptr);
    expectSize(list->getContentSize(), 500, 800, "list size");
    expectVec(list->getAnchorPoint(), 0, 0, "list anchor");
    auto* gauge = root->getChildByName<ProgressBar>("gauge");
    ASSERT_NE(gauge, nullptr);
    expectVec(gauge->getAnchorPoint(), 0.5f, 0.5f, "gauge anchor");
    // A particle node is a system made from its description file.
    auto* particle = root->getChildByName<ParticleSystem>("particle");
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(particle->getFile(), "spark.plist");
    // These values come from the particle description, which shows that the named file was read
    // and not just remembered.
    EXPECT_FLOAT_EQ(particle->getDescription().emissionRate, 12);
    EXPECT_FLOAT_EQ(particle->getDescription().duration, 1);
    EXPECT_TRUE(particle->isActive());
    expectVec(particle->getAnchorPoint(), 0.5f, 0.5f, "particle anchor");
    auto* field = root->getChildByName<Panel>("field");
    ASSERT_NE(field, nullptr);
    // An explicit anchor replaces the (0.5, 0.5) a text field gets by default. The field is built
    // as a Panel.
    expectVec(field->getAnchorPoint(), 0, 1, "field anchor");

    // Local z orders drawing; equal z keeps the file's order.
    std::vector<std::string> drawn;
    // hidden (-1) comes first and sprite (5) last; the ten children with z 0 in between must keep
    // the file's order, so the sort has to be stable.
    for (Node* child : root->getSortedChildren()) drawn.push_back(child->getName());
    EXPECT_EQ(drawn, (std::vector<std::string>{"hidden", "layer", "shade", "front", "ok", "label",
                                               "sentence", "list", "gauge", "particle", "field",
                                               "sprite"}));
}

TEST_F(SceneFileTest, EveryBuiltNodeCascadesOpacityAndColour) {
    Node* root = SceneFile::createNodeWithFile("GoodScene.csb");
    ASSERT_NE(root, nullptr);
    int nodes = 0;
    forEachNode(root, [&](Node* node) {
        ++nodes;
        EXPECT_TRUE(node->isCascadeOpacityEnabled()) << node->getName();
        EXPECT_TRUE(node->isCascadeColorEnabled()) << node->getName();
    });
    // The root, its 12 children and the two image views inside the front panel. The exact count
    // also guards against a walk that visits too little and passes without checking much.
    EXPECT_EQ(nodes, 15);

    // The root's values must pass through the front panel to reach obj_top, two levels down. A
    // fully opaque white node then shows 255 * 128 / 255 = 128 and the root's colour.
    root->setOpacity(128);
    root->setColor(Color3B(0, 255, 255));
    Node* top = findDescendantByName(root, "obj_top");
    ASSERT_NE(top, nullptr);
    // The panel's background opacity, also 128, belongs to its background alone. If it cascaded
    // too, about 64 would be left here.
    EXPECT_EQ(top->getDisplayedOpacity(), 128);
    EXPECT_EQ(top->getDisplayedColor(), Color3B(0, 255, 255));
}

// Each row is one child of the file, matched by position, so the table and the file must keep the
// same order.
TEST_F(SceneFileTest, AbsentFieldsTakeTheKindsDefaults) {
    struct Case {
        const char* name;
        // The type of the node that gets built, which can differ from the name: TextField becomes
        // a Panel, Particle a ParticleSystem, and the node without a kind a plain Node.
        const char* type;
        Vec2 anchor;
        std::optional<Size> size;        // unset: the kind decides
        std::optional<bool> touch;       // unset: not a widget
    };
    const Size design(kDesignWidth, kDesignHeight);
    const Case cases[] = {
        {"Node", "Node", {0, 0}, Size(0, 0), std::nullopt},
        {"Layer", "Layer", {0, 0}, design, std::nullopt},
        {"ColorLayer", "ColorLayer", {0, 0}, design, std::nullopt},
        {"Sprite", "Sprite", {0.5f, 0.5f}, Size(0, 0), std::nullopt},
        {"Panel", "Panel", {0, 0}, Size(0, 0), false},
        {"Button", "Button", {0.5f, 0.5f}, std::nullopt, true},
        {"ImageView", "ImageView", {0.5f, 0.5f}, Size(0, 0), false},
        {"Text", "Text", {0.5f, 0.5f}, std::nullopt, false},
        {"ListView", "ListView", {0, 0}, Size(0, 0), true},
        {"ProgressBar", "ProgressBar", {0.5f, 0.5f}, Size(0, 0), false},
        {"Particle", "ParticleSystem", {0.5f, 0.5f}, Size(0, 0), std::nullopt},
        {"TextField", "Panel", {0.5f, 0.5f}, Size(0, 0), false},
        {"NoKind", "Node", {0, 0}, Size(0, 0), std::nullopt},
    };
    LogCapture capture;
    Node* root = SceneFile::createNodeWithFile("GoodDefaults.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(capture.lines().empty()) << capture.lines().front();
    // Fatal, because the loop indexes the children by row; a shorter tree would be read past its
    // end.
    ASSERT_EQ(root->getChildrenCount(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // Adds the row's name to every failure in this pass, including those raised inside the
        // helpers.
        SCOPED_TRACE(c.name);
        Node* node = root->getChildren().at(i);
        EXPECT_EQ(node->getName(), c.name);
        EXPECT_EQ(node->getTypeName(), c.type);
        expectVec(node->getAnchorPoint(), c.anchor.x, c.anchor.y, "anchor");
        // Left out for Button and Text, whose rows give no size.
        if (c.size) expectSize(node->getContentSize(), c.size->width, c.size->height, "size");
        auto* widget = dynamic_cast<Widget*>(node);
        // Checks both directions: a row with a touch value must be a widget, and a row without one
        // must not be.
        EXPECT_EQ(widget != nullptr, c.touch.has_value());
        // The check above is not fatal, so both sides are tested again before either is
        // dereferenced.
        if (widget && c.touch) {
            EXPECT_EQ(widget->isTouchEnabled(), *c.touch);
        }
        // From here on the defaults are the same for every kind, so they are not part of the
        // table.
        EXPECT_EQ(node->getTag(), -1);
        expectVec(node->getPosition(), 0, 0, "position");
        EXPECT_FLOAT_EQ(node->getScaleX(), 1);
        EXPECT_FLOAT_EQ(node->getScaleY(), 1);
        EXPECT_FLOAT_EQ(node->getRotation(), 0);
        EXPECT_TRUE(node->isVisible());
        EXPECT_EQ(node->getOpacity(), 255);
        EXPECT_EQ(node->getColor(), Color3B::WHITE);
        EXPECT_EQ(node->getLocalZOrder(), 0);
        EXPECT_FLOAT_EQ(node->getGlobalZOrder(), 0);
        EXPECT_TRUE(node->getChildren().empty());
    }
    // Defaults that exist only on one kind are checked after the loop, on the child of that kind.
    auto* button = root->getChildByName<Button>("Button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getNormalFile(), "");
    EXPECT_EQ(button->getTitleText(), "");
    auto* panel = root->getChildByName<Panel>("Panel");
    ASSERT_NE(panel, nullptr);
    // An absent background colour means no background at all, not a background in a default
    // colour.
    EXPECT_FALSE(panel->hasBackGroundColor());
    auto* text = root->getChildByName<Text>("Text");
    ASSERT_NE(text, nullptr);
    // A zero area means none was given, so nothing fixes the text's size from outside.
    EXPECT_EQ(text->getTextAreaSize(), Size(0, 0));
}

// Both trees are alive at once, so a loader handing out shared nodes would return the same pointer
// twice or let a change in one tree show up in the other.
TEST_F(SceneFileTest, LoadingTwiceGivesIndependentTrees) {
    Node* first = SceneFile::createNodeWithFile("GoodScene.csb");
    Node* second = SceneFile::createNodeWithFile("GoodScene.csb");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    Node* a = first->getChildByName("front");
    Node* b = second->getChildByName("front");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    a->setName("root");
    a->setTag(42);
    // The second tree still has the name and tag from the file after the first one was changed.
    EXPECT_EQ(b->getName(), "front");
    EXPECT_EQ(b->getTag(), 7);
}

TEST_F(SceneFileTest, FindDescendantByNameTakesTheNearestInBreadthFirstOrder) {
    Node* root = SceneFile::createNodeWithFile("GoodNearest.csb");
    ASSERT_NE(root, nullptr);
    // "a/inner/target" comes first depth-first and "c/target" last; "b/target" is nearest.
    Node* target = findDescendantByName(root, "target");
    ASSERT_NE(target, nullptr);
    // The tag tells the nodes sharing this name apart, as the name alone cannot show which one was
    // found.
    EXPECT_EQ(target->getTag(), 2);
    // The node itself is not a candidate.
    Node* inner = findDescendantByName(root, "root");
    ASSERT_NE(inner, nullptr);
    // The search starts from the root's children, so the match is a deeper node that is also
    // called "root".
    EXPECT_EQ(inner->getTag(), 9);
    EXPECT_EQ(findDescendantByName(root, "inner"), root->getChildByName("a")->getChildByName("inner"));
    EXPECT_EQ(findDescendantByName(root, "missing"), nullptr);
    // A null starting node is allowed and gives null, just like a name that does not occur.
    EXPECT_EQ(findDescendantByName(nullptr, "target"), nullptr);

    // Names are data: a renamed node is found under its new name, and the next match moves up.
    target->setName("renamed");
    EXPECT_EQ(findDescendantByName(root, "renamed"), target);
    Node* next = findDescendantByName(root, "target");
    ASSERT_NE(next, nullptr);
    // With b's target renamed, "c/target" at the second level comes before "a/inner/target" at the
    // third, although a stands ahead of c.
    EXPECT_EQ(next->getTag(), 4);
}
