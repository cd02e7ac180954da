// Buffers that no scene source compiles to, written with the schema's builder: absurd nesting,
// shared subtrees that multiply the node count, numbers the engine cannot place, unknown kinds.
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "engine/Button.h"
#include "engine/Log.h"
#include "scene_generated.h"
#include "scenefile_fixture.h"

using namespace engine;
namespace sf = engine::scenefile;

namespace {

using NodeOffset = flatbuffers::Offset<sf::SceneNode>;

// Each helper below ends here: it wraps the root node in a scene table and closes the builder, so
// nothing more can be added to `fbb` afterwards.
std::string finish(flatbuffers::FlatBufferBuilder& fbb, NodeOffset root) {
    sf::FinishSceneBuffer(fbb, sf::CreateScene(fbb, root));
    // The length is passed along because a FlatBuffer holds zero bytes, at which a plain C string
    // would stop. The copy also outlives the builder, which is local to the calling helper.
    return std::string(reinterpret_cast<const char*>(fbb.GetBufferPointer()), fbb.GetSize());
}

/// A chain of `depth` nodes, the root named "level1".
std::string chain(int depth) {
    flatbuffers::FlatBufferBuilder fbb;
    NodeOffset below = 0;
    // FlatBuffers are written from the leaves up, since a parent stores the offset of a child that
    // must already exist. chain(3) therefore writes level3, level2 and level1, and `below` ends as
    // the root.
    for (int level = depth; level >= 1; --level) {
        // The name and the vector have to be complete before the node's table is opened:
        // FlatBuffers cannot start a string or vector inside an unfinished table.
        auto name = fbb.CreateString("level" + std::to_string(level));
        // The deepest node gets a null offset and so no children field at all, rather than an
        // empty vector.
        auto children = below.IsNull() ? 0 : fbb.CreateVector(std::vector<NodeOffset>{below});
        sf::SceneNodeBuilder node(fbb);
        node.add_name(name);
        if (!children.IsNull()) node.add_children(children);
        below = node.Finish();
    }
    return finish(fbb, below);
}

/// `levels` levels below the root, each holding `fanOut` references to one shared node table.
std::string shared(int levels, int fanOut) {
    flatbuffers::FlatBufferBuilder fbb;
    NodeOffset below = sf::CreateSceneNodeDirect(fbb, sf::Kind_Node, "leaf");
    for (int level = 0; level < levels; ++level) {
        // Each entry is the same offset, so a level costs about four bytes per reference while the
        // expanded tree grows by a factor of `fanOut`. shared(4, 1000) is roughly 16 KB of
        // offsets, but its lowest level alone stands for 1000^4 leaves.
        auto children = fbb.CreateVector(std::vector<NodeOffset>(size_t(fanOut), below));
        sf::SceneNodeBuilder node(fbb);
        node.add_children(children);
        below = node.Finish();
    }
    return finish(fbb, below);
}

/// A root holding one child named "odd", shaped by `fill`.
std::string withChild(const std::function<void(sf::SceneNodeBuilder&)>& fill, sf::Kind kind = sf::Kind_Node) {
    flatbuffers::FlatBufferBuilder fbb;
    auto name = fbb.CreateString("odd");
    sf::SceneNodeBuilder child(fbb);
    child.add_kind(kind);
    child.add_name(name);
    // `fill` runs while the child's table is open, so it may only add numbers and structs, which
    // are stored inline. Creating a string or vector there would break the builder's nesting rule.
    fill(child);
    NodeOffset odd = child.Finish();
    auto children = fbb.CreateVector(std::vector<NodeOffset>{odd});
    // The "root" string is an argument, so it is written before CreateSceneNode opens its own
    // table.
    return finish(fbb, sf::CreateSceneNode(fbb, sf::Kind_Node, fbb.CreateString("root"), -1, nullptr,
                                           nullptr, nullptr, 1, 1, 0, true, 255, nullptr, 0, 0,
                                           flatbuffers::nullopt, 0, 0, 0, 0, 0, 0, 0,
                                           flatbuffers::nullopt, nullptr, nullptr, nullptr, 255,
                                           children));
}

}  // namespace

// The root counts as level 1, so 64 nodes in a chain still build and 65 refuse the whole file
// instead of cutting the tree short.
TEST_F(SceneFileTest, NestingIsLimitedTo64Levels) {
    {
        // The inner block ends this capture before the second one starts, so the two do not
        // overlap.
        LogCapture capture;
        Node* root = SceneFile::createNodeWithData(chain(64), "Deep.csb");
        ASSERT_NE(root, nullptr);
        EXPECT_TRUE(capture.lines().empty());
        // Follows the only child of each node down to the leaf. Reaching "level64" at depth 64
        // shows that no level was dropped on the way.
        int depth = 1;
        Node* node = root;
        while (!node->getChildren().empty()) {
            node = node->getChildren().at(0);
            ++depth;
        }
        EXPECT_EQ(depth, 64);
        EXPECT_EQ(node->getName(), "level64");
    }
    LogCapture capture;
    EXPECT_EQ(SceneFile::createNodeWithData(chain(65), "TooDeep.csb"), nullptr);
    // An ASSERT, because the next line reads the first entry and must not run on an empty list.
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_NE(capture.lines()[0].find("TooDeep.csb"), std::string::npos);
}

// The limit applies to nodes built, not to tables stored: "Wide.csb" holds just two node tables,
// yet counts as 10000 nodes.
TEST_F(SceneFileTest, SharedSubtreesCountEveryTimeTheyAreReferenced) {
    {
        // The root and 9999 children: 10000 nodes, the most a scene may build.
        Node* root = SceneFile::createNodeWithData(shared(1, 9999), "Wide.csb");
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->getChildrenCount(), 9999u);
        EXPECT_EQ(root->getChildren().at(9998)->getName(), "leaf");
        // Empties the pool before the refused cases run. `root` is not retained here, so it must
        // not be used past this line.
        ReleasePool::getInstance().drain();
    }
    struct Case {
        const char* file;
        int levels, fanOut;
    };
    // The second one is a few kilobytes that would expand to 10^12 nodes.
    const Case cases[] = {{"TooWide.csb", 1, 10000}, {"Bomb.csb", 4, 1000}};
    // The first case is one node over the limit, 1 + 10000 = 10001. The second has to be refused
    // without expanding it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        LogCapture capture;
        EXPECT_EQ(SceneFile::createNodeWithData(shared(c.levels, c.fanOut), c.file), nullptr);
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_NE(capture.lines()[0].find(c.file), std::string::npos);
    }
}

// One bad number in a child refuses the whole file; the loader neither skips the node nor replaces
// the value.
TEST_F(SceneFileTest, NumbersTheEngineCannotPlaceRefuseTheFile) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        std::function<void(sf::SceneNodeBuilder&)> fill;
    };
    // The builder takes structs by pointer and the lambdas capture these by reference, so they
    // have to outlive the loop below. The bad value sits once in the first and once in the second
    // member of each struct type.
    const sf::Point nanPoint(nan, 0), infPoint(0, -inf);
    const sf::Extent negative(-1, 10), nanExtent(10, nan);
    const Case cases[] = {
        {"position", [&](sf::SceneNodeBuilder& b) { b.add_position(&nanPoint); }},
        {"anchor", [&](sf::SceneNodeBuilder& b) { b.add_anchor(&infPoint); }},
        {"negative size", [&](sf::SceneNodeBuilder& b) { b.add_size(&negative); }},
        {"size", [&](sf::SceneNodeBuilder& b) { b.add_size(&nanExtent); }},
        {"scale x", [&](sf::SceneNodeBuilder& b) { b.add_scale_x(nan); }},
        {"scale y", [&](sf::SceneNodeBuilder& b) { b.add_scale_y(inf); }},
        {"rotation", [&](sf::SceneNodeBuilder& b) { b.add_rotation(-inf); }},
        {"global z", [&](sf::SceneNodeBuilder& b) { b.add_global_z(nan); }},
        {"font size", [&](sf::SceneNodeBuilder& b) { b.add_font_size(-2); }},
        {"text area", [&](sf::SceneNodeBuilder& b) { b.add_text_area(&negative); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture capture;
        EXPECT_EQ(SceneFile::createNodeWithData(withChild(c.fill), "Odd.csb"), nullptr);
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_NE(capture.lines()[0].find("Odd.csb"), std::string::npos);
        // The quotes belong to the searched text, so the match is the node's name and not the file
        // name, which is in the line as well.
        EXPECT_NE(capture.lines()[0].find("\"odd\""), std::string::npos) << capture.lines()[0];
    }
    // Negative scales are real (mirrored pictures).
    Node* root = SceneFile::createNodeWithData(
        withChild([](sf::SceneNodeBuilder& b) { b.add_scale_x(-1); }), "Mirror.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_FLOAT_EQ(root->getChildByName("odd")->getScaleX(), -1);
}

// FlatBuffers verification does not check that an enum value is known, so kind 200 reaches the
// loader, which falls back to a plain node. The other fields still apply, as the tag shows.
TEST_F(SceneFileTest, AKindFromANewerSchemaBuildsAPlainNodeSilently) {
    LogCapture capture;
    Node* root = SceneFile::createNodeWithData(
        withChild([](sf::SceneNodeBuilder& b) { b.add_tag(5); }, static_cast<sf::Kind>(200)), "New.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(capture.lines().empty());
    Node* odd = root->getChildByName("odd");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->getTypeName(), "Node");
    EXPECT_EQ(odd->getTag(), 5);
}

TEST_F(SceneFileTest, AButtonCanStartWithTouchOff) {
    Node* root = SceneFile::createNodeWithData(
        withChild([](sf::SceneNodeBuilder& b) { b.add_touch_enabled(false); }, sf::Kind_Button),
        "Buttons.csb");
    ASSERT_NE(root, nullptr);
    auto* button = root->getChildByName<Button>("odd");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isTouchEnabled());
}
