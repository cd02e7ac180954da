#pragma once
// A picture. The picture is named by bare file name and found through the search paths; a picture
// that cannot be found keeps the sprite (drawn as a placeholder by the window) and is logged once.
#include "engine/Node.h"

namespace engine {

class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(const std::string& file);
    bool init() override;  // anchor (0.5, 0.5)
    virtual bool initWithFile(const std::string& file);
    /// Sets the picture; when the picture's size is known the content size follows it.
    void setTexture(const std::string& file);
    const std::string& getTextureFile() const { return _file; }
    /// True when the picture was found.
    bool hasTexture() const { return _loaded; }
    void setFlippedX(bool f) { _flipX = f; }
    bool isFlippedX() const { return _flipX; }
    std::string getTypeName() const override { return "Sprite"; }

protected:
    std::string _file;
    bool _loaded = false;
    bool _flipX = false;
};

}  // namespace engine
