#include "engine/TextureCache.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/ResourceReport.h"

namespace engine {

namespace detail {
unsigned long frameStamp();  // the frame in progress, 0 between frames (Director.cpp)
}

namespace {

uint32_t bigEndian(const std::string& d, size_t at, int bytes) {
    uint32_t v = 0;
    for (int k = 0; k < bytes; ++k) v = (v << 8) | static_cast<unsigned char>(d[at + k]);
    return v;
}

bool pngSize(const std::string& d, Size& out) {
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    if (d.size() < 24 || d.compare(0, 8, signature, 8) != 0 || d.compare(12, 4, "IHDR") != 0)
        return false;
    out = Size(float(bigEndian(d, 16, 4)), float(bigEndian(d, 20, 4)));
    return true;
}

bool jpegSize(const std::string& d, Size& out) {
    if (d.size() < 4 || static_cast<unsigned char>(d[0]) != 0xFF ||
        static_cast<unsigned char>(d[1]) != 0xD8)
        return false;
    size_t i = 2;
    while (i + 1 < d.size()) {
        if (static_cast<unsigned char>(d[i]) != 0xFF) return false;
        unsigned char marker = static_cast<unsigned char>(d[i + 1]);
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        i += 2;
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
        if (marker == 0xD9 || marker == 0xDA) return false;  // no frame header before the data
        if (i + 2 > d.size()) return false;
        uint32_t length = bigEndian(d, i, 2);
        if (length < 2) return false;
        bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                     marker != 0xCC;
        if (frame) {
            if (length < 7 || i + 7 > d.size()) return false;
            out = Size(float(bigEndian(d, i + 5, 2)), float(bigEndian(d, i + 3, 2)));
            return true;
        }
        i += length;
    }
    return false;
}

}  // namespace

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
    Size size;
    if (pngSize(*data, size) || jpegSize(*data, size)) texture->_size = size;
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
