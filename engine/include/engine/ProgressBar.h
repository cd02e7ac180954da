#pragma once
// A progress bar: a picture shown from its left edge up to a percentage of its width.
//
// Contracts: the percentage runs from 0 to 100 and is clamped there (a value that is not a number
// counts as 0); it is 100 at creation. The window draws the left percent / 100 of the content
// rect, cropping the picture (or its placeholder) rather than squeezing it. A picture that cannot
// be found fails soft (see PictureWidget).
#include "engine/PictureWidget.h"

namespace engine {

class ProgressBar : public PictureWidget {
public:
    static ProgressBar* create();
    static ProgressBar* create(const std::string& file, float percent = 100);
    bool init() override;
    virtual bool init(const std::string& file, float percent);
    std::string getTypeName() const override { return "ProgressBar"; }

    void setPercent(float percent);
    float getPercent() const { return _percent; }

private:
    float _percent = 100;
};

}  // namespace engine
