#pragma once
// A widget drawn from one picture file (the picture widget and the progress bar). A picture that
// cannot be found fails soft: nothing is drawn but the widget stays (the window draws a
// placeholder), and the failure is logged once per name.
#include <string>
#include "engine/Widget.h"

namespace engine {

class PictureWidget : public Widget {
public:
    /// The content size follows the picture when its size is known and no explicit size was set.
    void loadTexture(const std::string& file);
    const std::string& getTextureFile() const { return _file; }
    bool hasTexture() const { return _loaded; }
    void setContentSize(const Size& s) override {
        Node::setContentSize(s);
        _explicitSize = true;
    }

protected:
    PictureWidget() = default;

private:
    std::string _file;
    bool _loaded = false;
    bool _explicitSize = false;
};

}  // namespace engine
