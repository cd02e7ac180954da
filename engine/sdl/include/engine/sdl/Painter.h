#pragma once
// Draws the scene graph into an SDL renderer.
//
// Contracts:
// - A frame draws the running scene's visible nodes in draw order (Node::collectDrawOrder), each
//   with its full world transform (position, anchor, scale, negative scale, rotation), displayed
//   opacity and displayed colour. During a fade transition the scene the Director hands to the draw
//   hook (the old one, then from half time the new one) is drawn, and the cover on top.
// - Kinds: ColorLayer fills its box; Sprite and ImageView draw their picture over the content
//   rect; Button draws the picture of its state and its title centred: while the finger is on it
//   (highlighted) its pressed picture, or without one its normal picture darkened to 60% (a
//   frame placeholder, being mostly see-through, is also shaded over its whole box);
//   disabled (or not bright) its disabled picture, or without one its normal picture at half
//   brightness; Text draws its lines with its alignment; Panel fills its
//   background colour and, with clipping on, clips its subtree to its box; ListView does what a
//   Panel does and draws its scroll bar over its rows; ProgressBar draws the filled share of its
//   picture, cropped; DrawNode draws its shapes; TextField draws its background picture and its
//   lines from the top-left (with a blinking caret while it is edited); ParticleSystem draws its
//   live particles, each a square of its current size and colour centred at its position in the
//   system's space, all in one batch; ClippingNode shows
//   its children only inside (or, inverted, outside) its stencil, pixel by pixel with the alpha
//   threshold inside the stencil's box (content and stencil are rendered to textures there) and
//   by clip rectangles outside it. VideoPlayer draws nothing
//   (there is no decoder); other kinds are left to the drawers added with addNodeDrawer.
// - A picture that is missing or does not decode is drawn as a placeholder, as its row of the
//   picture labels (setPictureLabels, PictureLabels.h) says:
//   - an object: a box in placeholderColor(picture) with a darker edge, labelled with what the
//     player sees there: its word large, the node's and the picture's name small beneath (the
//     picture's alone when the node has no name or is called as the word), both sized in window
//     pixels whatever the node's scale (the word 14 to 30 pixels, the names 10 to 13) and never
//     mirrored; a word too wide for the box at 14 pixels takes two lines, and one that would
//     still stick out far beyond the box's sides (by more than 30% of its width) is left out;
//   - a background or a bar: the same box without the large word; the word, the node's and the
//     picture's name small along its bottom edge (of the part on screen), in fainter ink (as
//     much of them as fits);
//   - a frame: only its edge and a faint fill (a quarter of the colour's alpha), labelled as a
//     background but in the dark ink (not at all without a word), so what lies inside it or
//     behind it stays in sight;
//   - a state picture: a flat chip at half the colour's alpha, no edge, the word small (nothing
//     written when it has none);
//   - blank: nothing.
//   A picture without a row (or without labels at all) is drawn as an object whose word is the
//   node's name (its picture's name without the extension when it has none); once the labels
//   are set, each such picture is logged once. A titled button shows its title in the word's
//   place, and a node with a visible text child of its own shows that text; a node with no size
//   gets a 64 x 64 point box around its position.
// - Design points map to pixels through the View: (x - originX) * scaleX, and y flipped.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>
#include <SDL2/SDL_rect.h>
#include <SDL2/SDL_render.h>
#include "engine/Node.h"
#include "engine/sdl/Images.h"
#include "engine/sdl/PictureLabels.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {
class Scene;
class ClippingNode;
class DrawNode;
class ListView;
class ParticleSystem;
class TextField;
}  // namespace engine

namespace engine::sdl {

class FontLibrary;

/// A colour with alpha, 0-255 per channel.
struct Rgba {
    uint8_t r = 255, g = 255, b = 255, a = 255;
};

class Painter {
public:
    Painter(SDL_Renderer* renderer, FontLibrary& fonts);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// Design-to-pixel mapping: pixels per design point, the design point at the output's
    /// bottom-left corner (the View's visible origin) and the output height in pixels.
    void setMapping(float scaleX, float scaleY, const Vec2& origin, float outputHeight);

    /// Clears and draws one frame (the scene, a running transition); does not present.
    void drawFrame(Scene* scene);

    /// A drawer for node kinds this painter does not know: return true when it drew the node.
    /// toPixels maps the node's local space to output pixels.
    using NodeDrawer = std::function<bool(Painter& painter, Node* node, const Affine& toPixels)>;
    void addNodeDrawer(NodeDrawer drawer) { _drawers.push_back(std::move(drawer)); }

    // Primitives in a node's local space (toPixels from the node's transform).
    void fillRect(const Affine& toPixels, const Rect& local, Rgba color);
    void drawTexture(const Affine& toPixels, const Rect& local, SDL_Texture* texture, Rgba color,
                     bool flipX = false);
    void fillTriangles(const Affine& toPixels, const std::vector<Vec2>& points, Rgba color);
    /// The box of a missing picture in placeholderColor(picture), drawn as the kind says (see
    /// above), with the title as its large word (none when title is "") and the node's name and
    /// the picture's small, all sized in window pixels.
    void drawPlaceholder(const Affine& toPixels, const Rect& local, const std::string& picture,
                         const std::string& title, Rgba tint,
                         PictureLabels::Kind kind = PictureLabels::Kind::OBJECT, const std::string& node = "");

    /// What placeholders say about missing pictures (none set: each is labelled with its node's name).
    void setPictureLabels(PictureLabels labels);
    const PictureLabels& pictureLabels() const { return _labels; }
    /// How the placeholder of the picture on the node is drawn, and its large word: the table's
    /// row, else an object called as the node (its picture's name when it has none).
    PictureLabels::Label placeholderLabel(const Node* node, const std::string& picture);
    /// Lines of text in the rect with the alignment (0 left/bottom, 0.5 centre, 1 right/top).
    void drawLines(const Affine& toPixels, const Rect& local, const std::vector<std::string>& lines,
                   const std::string& font, float size, Rgba color, float alignX, float alignY);

    /// Local-to-pixel transform of a node (memoised within a frame).
    Affine toPixels(const Node* node);
    ImageCache& images() { return _images; }
    /// Quads and triangle batches sent to the renderer in the last frame.
    size_t drawCallsLastFrame() const { return _lastDrawCalls; }

private:
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        unsigned long lastUsed = 0;
    };

    void drawList(const std::vector<Node*>& nodes, const Node* root);
    void drawNode(Node* node);
    void setFillColor(Rgba color);
    void drawDrawNode(DrawNode* node, const Affine& m, Rgba tint);
    void drawTextField(TextField* field, const Affine& m, const Rect& box, Rgba tint);
    void drawParticles(ParticleSystem* system, const Affine& m, Rgba tint);
    void drawClipping(ClippingNode* clip);
    void drawScrollBar(ListView* list);
    /// Runs draw with the output cropped to the local rect (within the current clip).
    void drawCropped(const Affine& toPixels, const Rect& part, const std::function<void()>& draw);
    void drawListWithin(const std::vector<Node*>& nodes, const Node* root, const SDL_Rect& region);
    bool pixelBounds(Node* root, SDL_Rect& out);
    bool insideClippingNode(const Node* node, const Node* root) const;
    bool applyClip(const Node* node);
    const SDL_Rect* clipFor(const Node* node);
    Affine world(const Node* node);
    const TextTexture* textTexture(TTF_Font* font, const std::string& text);
    /// The text at px pixels, or smaller (down to minPx) to fit maxWidth pixels; null without a font.
    const TextTexture* labelTexture(const std::string& text, int px, float minPx, float maxWidth);
    /// An object's word as one line, or two when one does not fit maxWidth at the smallest size.
    std::vector<const TextTexture*> wordLines(const std::string& word, int px, float maxWidth);
    void evictText();
    SDL_Texture* target(size_t index);
    /// The size in pixels of what is drawn into now (a target texture, else the window).
    void outputSize(int& w, int& h) const;
    Scene* visibleScene(Scene* hookScene);

    SDL_Renderer* _renderer;
    FontLibrary& _fonts;
    ImageCache _images;
    std::vector<NodeDrawer> _drawers;
    float _sx = 1, _sy = 1, _outputHeight = 0;
    Vec2 _origin;
    unsigned long _frame = 0;
    size_t _drawCalls = 0, _lastDrawCalls = 0;
    std::unordered_map<const Node*, Affine> _world;
    std::unordered_map<const Node*, const Node*> _stencilParent;
    std::unordered_map<const Node*, std::unique_ptr<SDL_Rect>> _clips;
    // The clip rect the renderer holds, and the extra clip of a clipping node's pass.
    SDL_Rect _clipRect{0, 0, 0, 0};
    bool _clipEnabled = false;
    bool _clipDirty = false;
    const SDL_Rect* _passClip = nullptr;
    std::unordered_map<std::string, TextTexture> _text;
    std::unordered_map<std::string, int> _labelSizes;  // a label's text, sizes and room -> the size drawn
    PictureLabels _labels;
    std::unordered_set<std::string> _unlabelled;  // pictures without a row, logged once each
    std::vector<SDL_Texture*> _targets;
    SDL_Texture* _composite = nullptr;
    int _targetW = 0, _targetH = 0;
    int _clipDepth = 0;
    // Clipping nodes nest this deep at most; each depth reads its content and its stencil back
    // into a pair of these, kept between frames so a clipping node does not allocate for them.
    static constexpr int kMaxClipDepth = 4;
    std::array<std::vector<uint8_t>, 2 * kMaxClipDepth> _clipPixels;
    // Geometry of one batch, kept between batches so a frame does not allocate for it.
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine::sdl
