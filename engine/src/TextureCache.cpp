#include "engine/TextureCache.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/PictureHeader.h"
#include "engine/ResourceReport.h"

namespace engine {

namespace detail {
unsigned long frameStamp();  // the frame in progress, 0 between frames (Director.cpp)
}

TextureCache& TextureCache::getInstance() {
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::addImage(const std::string& file) {
    if (file.empty()) return nullptr;
    auto cached = _textures.find(file);
    if (cached != _textures.end()) return cached->second;

    Files& files = Files::getInstance();
    auto missing = _missing.find(file);
    if (missing != _missing.end() && missing->second == files.getGeneration()) return nullptr;
    // The miss is told once, in the run's report; a file that is there but unreadable is logged
    // by Files as well.
    std::string path = files.resolvePath(file);
    std::optional<std::string> data;
    if (!path.empty()) data = files.getContents(path);
    if (!data) {
        // A damaged shipped picture is not a missing one: Files has told it, and it is read (and
        // told) again at its next use, so that every screen that needs it knows.
        if (!files.getDamage(path.empty() ? file : path).empty()) return nullptr;
        ResourceReport::getInstance().missing(ResourceReport::Kind::PICTURE, file,
                                              "TextureCache: cannot load picture \"" + file + "\"");
        _missing[file] = files.getGeneration();
        return nullptr;
    }
    if (missing != _missing.end()) _missing.erase(missing);
    auto* texture = new Texture();
    texture->_key = file;
    texture->_path = path;
    PictureSize size;
    if (declaredPictureSize(*data, size)) {
        if (size.withinBound())
            texture->_size = Size(float(size.width), float(size.height));
        else
            log("TextureCache: picture \"%s\" declares %d x %d pixels, more than the %d x %d a picture may have; its "
                "size is not taken (the window draws a placeholder)",
                file.c_str(), size.width, size.height, kMaxPictureSide, kMaxPictureSide);
    }
    _textures[file] = texture;
    return texture;
}

void TextureCache::addImageAsync(const std::string& file, const std::function<void(Texture*)>& callback) {
    _pending.push_back({file, callback, unsigned(detail::frameStamp())});
}

Texture* TextureCache::getTextureForKey(const std::string& file) const {
    auto it = _textures.find(file);
    return it == _textures.end() ? nullptr : it->second;
}

void TextureCache::removeTextureForKey(const std::string& file) {
    auto it = _textures.find(file);
    if (it == _textures.end()) return;
    Texture* texture = it->second;
    _textures.erase(it);
    texture->release();
}

void TextureCache::removeAllTextures() {
    auto textures = std::move(_textures);
    _textures.clear();
    for (auto& kv : textures) kv.second->release();
}

void TextureCache::pumpAsync() {
    // Only loads asked for before this frame began finish now; those asked for during it wait.
    unsigned frame = unsigned(detail::frameStamp());
    std::vector<Pending> ready, waiting;
    for (auto& p : _pending) (p.frame != frame ? ready : waiting).push_back(std::move(p));
    _pending = std::move(waiting);
    for (auto& p : ready) {
        Texture* texture = addImage(p.file);
        if (p.callback) {
            if (texture) texture->retain();
            p.callback(texture);
            if (texture) texture->release();
        }
    }
}

void TextureCache::reset() {
    removeAllTextures();
    _pending.clear();
    _missing.clear();
}

}  // namespace engine
