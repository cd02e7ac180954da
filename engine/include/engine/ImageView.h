/*
 * Extends the picture widget with two ways to create it and a scale-9 flag, off at first.
 */
#pragma once
// A picture widget (see PictureWidget for its picture).
#include "engine/PictureWidget.h"

namespace engine {

class ImageView : public PictureWidget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& file);
    bool init() override;
    // A subclass declaring only one init hides the other from calls through its own type.
    virtual bool init(const std::string& file);
    std::string getTypeName() const override { return "ImageView"; }
    // Stores the flag and does nothing else: no layout or redraw is triggered here.
    void setScale9Enabled(bool on) { _scale9 = on; }
    bool isScale9Enabled() const { return _scale9; }

private:
    bool _scale9 = false;
};

}  // namespace engine
