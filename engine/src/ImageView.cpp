#include "engine/ImageView.h"

namespace engine {

ImageView* ImageView::create() { return createAutoreleased<ImageView>(); }

ImageView* ImageView::create(const std::string& file) { return createAutoreleased<ImageView>(file); }

bool ImageView::init() { return PictureWidget::init(); }

bool ImageView::init(const std::string& file) {
    if (!PictureWidget::init()) return false;
    loadTexture(file);
    return true;
}

}  // namespace engine
