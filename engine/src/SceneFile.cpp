/*
 * Turns a serialized scene buffer into a live node tree. Data first passes soundRoot, which checks
 * the identifier, the structure and the numbers; build then walks the records recursively and
 * relies on those checks instead of repeating them. Loading by file name only adds path lookup and
 * reading in front of the same route, and isSceneData runs the checks without building anything. A
 * breadth-first search over finished nodes completes the file.
 */
#include "engine/SceneFile.h"

#include <cmath>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/Button.h"
#include "engine/Files.h"
#include "engine/ImageView.h"
#include "engine/Layer.h"
#include "engine/ListView.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Widget.h"
#include "scene_generated.h"

namespace engine {

namespace {

namespace fb = scenefile;

// A scene nests at most this many nodes deep (the root counts as one) and holds at most this
// many nodes; anything beyond is not a scene we wrote.
constexpr unsigned kMaxDepth = 64;
constexpr unsigned kMaxNodes = 10000;

// The pointer leads into the scene buffer and is valid only as long as that buffer is. An absent
// string reads as "".
const char* str(const flatbuffers::String* s) { return s ? s->c_str() : ""; }
// Absent and zero-length strings count alike, so callers leave the matching property untouched for
// both.
bool empty(const flatbuffers::String* s) { return !s || s->size() == 0; }

Color3B rgb(const fb::Rgb* c) { return c ? Color3B(c->r(), c->g(), c->b()) : Color3B::WHITE; }

// An absent point passes because build() has a fallback for it: the kind's default anchor, or no
// setPosition call.
bool finite(const fb::Point* p) { return !p || (std::isfinite(p->x()) && std::isfinite(p->y())); }
bool extent(const fb::Extent* e) {
    return !e || (std::isfinite(e->w()) && std::isfinite(e->h()) && e->w() >= 0 && e->h() >= 0);
}

/// Numbers the engine cannot place: NaN or infinite values, negative sizes or font sizes.
bool valuesSound(const fb::SceneNode& d) {
    auto fontSize = d.font_size();
    return finite(d.position()) && finite(d.anchor()) && extent(d.size()) && extent(d.text_area()) &&
           std::isfinite(d.scale_x()) && std::isfinite(d.scale_y()) && std::isfinite(d.rotation()) &&
           std::isfinite(d.global_z()) &&
           (!fontSize.has_value() || (std::isfinite(*fontSize) && *fontSize >= 0));
}

/// The first node whose values are not sound, or null. The verifier has bounded the tree.
const fb::SceneNode* findUnsound(const fb::SceneNode* root) {
    // An explicit stack, popped from the back: if two sibling leaves are both unsound, the later
    // one is reported.
    std::vector<const fb::SceneNode*> pending{root};
    while (!pending.empty()) {
        const fb::SceneNode* d = pending.back();
        pending.pop_back();
        if (!valuesSound(*d)) return d;
        if (auto* children = d->children()) {
            for (const fb::SceneNode* child : *children) pending.push_back(child);
        }
    }
    return nullptr;
}

// Used only when the record has no anchor. It goes by the recorded kind, not the created class, so
// a TextField is centred although makeKind gives it a Panel.
Vec2 defaultAnchor(fb::Kind kind) {
    switch (kind) {
    case fb::Kind_Sprite:
    case fb::Kind_Button:
    case fb::Kind_ImageView:
    case fb::Kind_Text:
    case fb::Kind_ProgressBar:
    case fb::Kind_Particle:
    case fb::Kind_TextField:
        return {0.5f, 0.5f};
    default:
        return {0, 0};
    }
}

/// A Panel, or a ListView, with its fill.
template <typename P = Panel>
Node* makePanel(const fb::SceneNode& d) {
    P* panel = P::create();
    // Without a background colour the recorded opacity is ignored too, and the panel keeps the
    // fill it was created with.
    if (panel && d.background_color()) {
        panel->setBackGroundColor(rgb(d.background_color()));
        panel->setBackGroundColorOpacity(d.background_opacity());
    }
    return panel;
}

Node* makeButton(const fb::SceneNode& d) {
    Button* button = Button::create();
    if (!button) return nullptr;
    // One named texture is enough to load; the others are then passed as empty strings.
    if (!empty(d.normal()) || !empty(d.pressed()) || !empty(d.disabled()))
        button->loadTextures(str(d.normal()), str(d.pressed()), str(d.disabled()));
    // Tests presence, not length, so a title recorded as empty is still applied, unlike an empty
    // font name.
    if (d.title()) button->setTitleText(d.title()->str());
    if (!empty(d.font())) button->setTitleFontName(d.font()->str());
    if (d.font_size().has_value()) button->setTitleFontSize(*d.font_size());
    if (d.text_color()) button->setTitleColor(rgb(d.text_color()));
    return button;
}

Node* makeText(const fb::SceneNode& d) {
    Text* text = Text::create();
    if (!text) return nullptr;
    if (!empty(d.font())) text->setFontName(d.font()->str());
    if (d.font_size().has_value()) text->setFontSize(*d.font_size());
    if (d.text_color()) {
        Color3B c = rgb(d.text_color());
        // Alpha is fixed at 255 here; the record's opacity is applied to the whole node later, in
        // build().
        text->setTextColor(Color4B(c.r, c.g, c.b, 255));
    }
    if (auto* area = d.text_area()) text->setTextAreaSize(Size(area->w(), area->h()));
    if (d.text()) text->setString(d.text()->str());
    return text;
}

/// The node of the record's kind with its kind-specific properties.
Node* makeKind(const fb::SceneNode& d) {
    switch (d.kind()) {
    case fb::Kind_Layer:
        return Layer::create();
    case fb::Kind_ColorLayer: {
        Color3B c = rgb(d.color());
        Color4B fill(c.r, c.g, c.b, d.opacity());
        // A recorded size is given at creation; otherwise the layer picks its own. build() later
        // sets the same colour and opacity again through the common properties.
        if (auto* size = d.size()) return ColorLayer::create(fill, size->w(), size->h());
        return ColorLayer::create(fill);
    }
    case fb::Kind_Sprite: {
        Sprite* sprite = Sprite::create();
        if (sprite && !empty(d.image())) sprite->setTexture(d.image()->str());
        return sprite;
    }
    case fb::Kind_ImageView: {
        ImageView* image = ImageView::create();
        if (image && !empty(d.image())) image->loadTexture(d.image()->str());
        return image;
    }
    case fb::Kind_Button:
        return makeButton(d);
    case fb::Kind_Text:
        return makeText(d);
    case fb::Kind_Particle:
        // Without a file the system starts from an empty description, so the record still yields a
        // particle node.
        if (empty(d.particle_file())) return ParticleSystem::createWithDescription({});
        return ParticleSystem::create(d.particle_file()->str());
    case fb::Kind_ListView:
        return makePanel<ListView>(d);
    case fb::Kind_ProgressBar: {
        ProgressBar* bar = ProgressBar::create();
        if (bar && !empty(d.image())) bar->loadTexture(d.image()->str());
        return bar;
    }
    case fb::Kind_Panel:
    case fb::Kind_TextField:
        return makePanel(d);
    default:
        // A kind this switch does not know becomes a plain node, which keeps its position and
        // children in the tree.
        return Node::create();
    }
}

// Creates the node for one record, applies the properties common to all kinds, then recurses into
// the children. Recursion is bounded because the verifier has already rejected buffers nested too
// deeply, so call this only on records from soundRoot.
Node* build(const fb::SceneNode& d) {
    Node* node = makeKind(d);
    // If the specific class could not be created, a plain node takes its place, so that the
    // subtree below is not lost.
    if (!node) node = Node::create();
    if (!node) return nullptr;

    node->setName(str(d.name()));
    node->setTag(d.tag());
    const fb::Point* anchor = d.anchor();
    node->setAnchorPoint(anchor ? Vec2(anchor->x(), anchor->y()) : defaultAnchor(d.kind()));
    // Text is left out because its extent comes from text_area in makeText; a recorded size is
    // ignored for it.
    if (auto* size = d.size(); size && d.kind() != fb::Kind_Text)
        node->setContentSize(Size(size->w(), size->h()));
    if (auto* p = d.position()) node->setPosition(p->x(), p->y());
    node->setScale(d.scale_x(), d.scale_y());
    node->setRotation(d.rotation());
    node->setVisible(d.visible());
    node->setOpacity(d.opacity());
    node->setColor(rgb(d.color()));
    node->setGlobalZOrder(d.global_z());
    // Lets the opacity and colour set on this node carry down to its children.
    node->setCascadeOpacityEnabled(true);
    node->setCascadeColorEnabled(true);
    // Touch is changed only when the record states it; otherwise the widget keeps its own default.
    if (auto* widget = dynamic_cast<Widget*>(node); widget && d.touch_enabled().has_value())
        widget->setTouchEnabled(*d.touch_enabled());

    if (auto* children = d.children()) {
        for (const fb::SceneNode* record : *children) {
            // A child that could not be built is skipped and its siblings are still added. Local z
            // is passed here, which is why the root needs it set separately.
            if (Node* child = build(*record)) node->addChild(child, record->local_z());
        }
    }
    return node;
}

// The root of a sound scene buffer, or null with one log line naming the file.
const fb::SceneNode* soundRoot(const std::string& data, const std::string& name) {
    // std::string storage is at least 8-byte aligned, as the reader needs for in-place scalars.
    const auto* bytes = reinterpret_cast<const uint8_t*>(data.data());
    // The identifier sits right after the root offset, in bytes 4 to 7, so at least 8 bytes must
    // exist before it is read.
    if (data.size() < 2 * sizeof(flatbuffers::uoffset_t) || !fb::SceneBufferHasIdentifier(bytes)) {
        log("SceneFile: \"%s\" is not a scene file", name.c_str());
        return nullptr;
    }
    // Depth counts the Scene table above the root node; every node is one table.
    flatbuffers::Verifier verifier(bytes, data.size(), kMaxDepth + 1, kMaxNodes + 1);
    // Must come before GetScene: the accessors follow offsets without bounds checks, so only a
    // verified buffer may be read through them.
    if (!fb::VerifySceneBuffer(verifier)) {
        log("SceneFile: \"%s\" is damaged, truncated or too large", name.c_str());
        return nullptr;
    }
    const fb::SceneNode* root = fb::GetScene(bytes)->root();
    if (!root) {
        log("SceneFile: \"%s\" has no root node", name.c_str());
        return nullptr;
    }
    // The verifier checks structure, not values, so a NaN scale would get this far.
    if (const fb::SceneNode* bad = findUnsound(root)) {
        log("SceneFile: \"%s\" has an unusable number in node \"%s\"", name.c_str(), str(bad->name()));
        return nullptr;
    }
    // Points into data, which the caller must keep alive and unchanged while using the record.
    return root;
}

}  // namespace

Node* SceneFile::createNodeWithFile(const std::string& name) {
    Files& files = Files::getInstance();
    // An empty name skips the lookup and ends in the same "cannot find" branch as an unresolved
    // one.
    const std::string path = name.empty() ? std::string() : files.resolvePath(name);
    if (path.empty()) {
        log("SceneFile: cannot find \"%s\"", name.c_str());
        return nullptr;
    }
    // A file that exists but cannot be read has been logged, with its path, by Files.
    std::optional<std::string> data = files.getContents(path);
    if (!data) return nullptr;
    // The name serves only for log lines here; the contents are already in memory.
    return createNodeWithData(*data, name);
}

Node* SceneFile::createNodeWithData(const std::string& data, const std::string& name) {
    const fb::SceneNode* root = soundRoot(data, name);
    if (!root) return nullptr;
    Node* node = build(*root);
    // build() sets no local z on the node it returns, and the root has no parent here whose
    // addChild would receive it.
    if (node) node->setLocalZOrder(root->local_z());
    return node;
}

// Runs the full check, number scan included, so a rejected buffer also writes a log line.
bool SceneFile::isSceneData(const std::string& data, const std::string& name) {
    return soundRoot(data, name) != nullptr;
}

// Searches level by level, so a match nearer the root wins over a deeper one. The root itself is
// not tested; a null root gives null.
Node* findDescendant(Node* root, const std::function<bool(const Node*)>& match) {
    if (!root) return nullptr;
    // Holds bare pointers to nodes still to be visited, so match must not release nodes of this
    // tree.
    std::deque<Node*> pending(root->getChildren().begin(), root->getChildren().end());
    while (!pending.empty()) {
        Node* node = pending.front();
        pending.pop_front();
        if (match(node)) return node;
        for (Node* child : node->getChildren()) pending.push_back(child);
    }
    return nullptr;
}

Node* findDescendantByName(Node* root, const std::string& name) {
    return findDescendant(root, [&](const Node* node) { return node->getName() == name; });
}

}  // namespace engine
