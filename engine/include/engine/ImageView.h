#pragma once
// A picture widget. A picture that cannot be found fails soft: nothing is drawn but the widget
// stays (the window draws a placeholder), and the failure is logged once per name.
#include "engine/Widget.h"

namespace engine {

class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& file);
    bool init() override;
    virtual bool init(const std::string& file);
    std::string getTypeName() const override { return "ImageView"; }
    /// The content size follows the picture when its size is known and no explicit size was set.
    void loadTexture(const std::string& file);
    const std::string& getTextureFile() const { return _file; }
    bool hasTexture() const { return _loaded; }
    void setContentSize(const Size& s) override { Node::setContentSize(s); _explicitSize = true; }
    void setScale9Enabled(bool on) { _scale9 = on; }
    bool isScale9Enabled() const { return _scale9; }

private:
    std::string _file;
    bool _loaded = false;
    bool _explicitSize = false;
    bool _scale9 = false;
};

}  // namespace engine
