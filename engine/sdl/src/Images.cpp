/*
 * Loads pictures by name into SDL textures, and derives a steady fill color from a name for
 * pictures that cannot be shown. get() resolves the name, reads the bytes, checks the size in the
 * header, then decodes and uploads, with each step able to end in null. Results stay cached until
 * clear(). The renderer must outlive the cache, since the textures belong to it.
 */
#include "engine/sdl/Images.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <cmath>
#include <optional>
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/PictureHeader.h"
#include "engine/ResourceReport.h"

namespace engine::sdl {

ImageCache::ImageCache(SDL_Renderer* renderer) : _renderer(renderer) {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

ImageCache::~ImageCache() {
    clear();
    IMG_Quit();
}

// Pointers handed out by get() are invalid after this. Failed names are forgotten too, so the next
// get() tries them again.
void ImageCache::clear() {
    for (auto& [name, image] : _images) {
        if (image.texture) SDL_DestroyTexture(image.texture);
    }
    _images.clear();
}

const Image* ImageCache::get(const std::string& name) {
    if (name.empty()) return nullptr;
    auto it = _images.find(name);
    if (it != _images.end()) return it->second.texture ? &it->second : nullptr;
    // The entry is made before loading, with no texture yet. If a later step returns early, it
    // stays as the mark of a failure, and further calls give null without reading or logging
    // again.
    Image& image = _images[name];
    Files& files = Files::getInstance();
    std::string path = files.resolvePath(name);
    // A damaged shipped picture has been told as damage by Files, not as a missing picture.
    if (path.empty()) {
        if (files.getDamage(name).empty())
            ResourceReport::getInstance().missing(ResourceReport::Kind::PICTURE, name, "sdl: picture not found: " + name);
        return nullptr;
    }
    std::optional<std::string> bytes = files.getContents(path);
    if (!bytes) return nullptr;
    PictureSize size;
    if (!declaredPictureSize(*bytes, size)) {
        log("sdl: cannot decode picture %s: its header is no PNG or JPEG header", name.c_str());
        return nullptr;
    }
    // The declared size is checked before decoding, so an oversized picture costs no pixel memory.
    if (!size.withinBound()) {
        log("sdl: picture %s declares %d x %d pixels, more than the %d x %d a picture may have; it is not decoded and "
            "a placeholder is drawn",
            name.c_str(), size.width, size.height, kMaxPictureSide, kMaxPictureSide);
        return nullptr;
    }
    // Decoded as what its header says it is, so no other decoder reads a size of its own.
    const char* type = bytes->compare(0, 4, "\x89PNG") == 0 ? "PNG" : "JPG";
    // SDL reads straight from bytes without copying, so bytes must live until decoding is done.
    // The 1 passed to IMG_LoadTyped_RW makes it close rw, also on failure.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    SDL_Surface* surface = rw ? IMG_LoadTyped_RW(rw, 1, type) : nullptr;
    if (!surface) {
        log("sdl: cannot decode picture %s: %s", name.c_str(), IMG_GetError());
        return nullptr;
    }
    image.texture = SDL_CreateTextureFromSurface(_renderer, surface);
    image.width = surface->w;
    image.height = surface->h;
    SDL_FreeSurface(surface);
    if (!image.texture) {
        log("sdl: cannot make a texture of %s: %s", name.c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
    return &image;
}

// The same name gives the same color in every run. Hue 90, for example, falls in case 1 with x at
// half of c and gives (168, 217, 119). Every channel lies between 119 and 217.
Color3B placeholderColor(const std::string& name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    // Hue from the hash, fixed saturation and value: light enough for dark label text.
    float hue = static_cast<float>(h % 360u);
    const float s = 0.45f, v = 0.85f;
    float c = v * s;
    float x = c * (1 - std::fabs(std::fmod(hue / 60.0f, 2.0f) - 1));
    float m = v - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue / 60.0f)) {
        case 0: r = c; g = x; break;
        case 1: r = x; g = c; break;
        case 2: g = c; b = x; break;
        case 3: g = x; b = c; break;
        case 4: r = x; b = c; break;
        default: r = c; b = x; break;
    }
    auto channel = [m](float f) { return static_cast<uint8_t>(std::lround((f + m) * 255.0f)); };
    return Color3B(channel(r), channel(g), channel(b));
}

}  // namespace engine::sdl
