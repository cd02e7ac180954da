#pragma once
// Pictures for the window: SDL textures decoded with SDL2_image, by bare file name.
//
// A name resolves through the search paths (Files::fullPathForFilename) and its bytes are read
// through Files, so a shipped picture is checked against the manifest (a damaged one is told as
// damage, not as a missing picture). A picture is decoded only when its header declares a PNG or a
// JPEG within the size bound (engine/PictureHeader.h: 4096 x 4096 pixels). A picture that is
// missing, damaged, too large or cannot be decoded gives null, is logged once, and is drawn as a
// placeholder by the painter.
#include <map>
#include <string>
#include "engine/Types.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

struct Image {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
};

class ImageCache {
public:
    explicit ImageCache(SDL_Renderer* renderer);
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    /// The picture, decoding it on first use; null for an empty name, a miss or a bad file.
    const Image* get(const std::string& name);
    void clear();

private:
    SDL_Renderer* _renderer;
    std::map<std::string, Image> _images;  // a failed name maps to an empty Image
};

/// The fill colour of the placeholder for a missing picture: a mid-tone hue from a hash of the
/// name, the same on every run.
Color3B placeholderColor(const std::string& name);

}  // namespace engine::sdl
