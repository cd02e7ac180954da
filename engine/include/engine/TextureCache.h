#pragma once
// The picture cache. Pictures are named by bare file name and resolved through the search paths.
// Headless runs never decode pixels: a picture counts as loaded when its file resolves and reads;
// its size is read from a PNG or JPEG header when there is one.
#include <functional>
#include <map>
#include <string>
#include <vector>
#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class Texture : public Ref {
public:
    const std::string& getKey() const { return _key; }
    const std::string& getPath() const { return _path; }
    /// Pixel size; (0,0) when the header could not be read.
    Size getSize() const { return _size; }

private:
    friend class TextureCache;
    Texture() = default;
    std::string _key, _path;
    Size _size;
};

class TextureCache {
public:
    static TextureCache& getInstance();
    /// The cached texture, loading it first; null when it cannot be found (counted once per name
    /// in the run's report, ResourceReport.h).
    /// A miss is remembered: the name is not looked up again until Files' generation changes
    /// (a change of the search paths, or a write through Files into a listed folder).
    Texture* addImage(const std::string& file);
    /// Loads and calls back on the main thread at the start of a later frame, with null on failure.
    void addImageAsync(const std::string& file, const std::function<void(Texture*)>& callback);
    Texture* getTextureForKey(const std::string& file) const;
    /// Removing a texture still in use is safe: users keep their own reference.
    void removeTextureForKey(const std::string& file);
    void removeAllTextures();
    size_t count() const { return _textures.size(); }
    /// Runs the callbacks of finished asynchronous loads (the Director calls it each frame).
    void pumpAsync();
    void reset();

private:
    std::map<std::string, Texture*> _textures;
    struct Pending { std::string file; std::function<void(Texture*)> callback; unsigned frame; };
    std::vector<Pending> _pending;
    std::map<std::string, unsigned long> _missing;  // name -> Files' generation at the miss
};

}  // namespace engine
