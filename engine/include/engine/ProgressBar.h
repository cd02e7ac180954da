#pragma once
// A progress bar: a picture shown from its left edge up to a percentage of its width.
//
// Contracts: the percentage runs from 0 to 100 and is clamped there (a value that is not a number
// counts as 0); it is 100 at creation. The window draws the left percent / 100 of the content
// rect, cropping the picture (or its placeholder) rather than squeezing it. A picture that cannot
// be found fails soft, as an ImageView's does.
#include "engine/Widget.h"

namespace engine {

class ProgressBar : public Widget {
public:
    static ProgressBar* create();
    static ProgressBar* create(const std::string& file, float percent = 100);
    bool init() override;
    virtual bool init(const std::string& file, float percent);
    std::string getTypeName() const override { return "ProgressBar"; }

    /// The content size follows the picture when its size is known and no explicit size was set.
    void loadTexture(const std::string& file);
    const std::string& getTextureFile() const { return _file; }
    bool hasTexture() const { return _loaded; }
    void setContentSize(const Size& s) override { Node::setContentSize(s); _explicitSize = true; }

    void setPercent(float percent);
    float getPercent() const { return _percent; }

private:
    std::string _file;
    bool _loaded = false;
    bool _explicitSize = false;
    float _percent = 100;
};

}  // namespace engine
