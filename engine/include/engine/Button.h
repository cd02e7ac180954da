#pragma once
// A push button: three pictures (normal, pressed, disabled; any may be empty) and a title.
// Touch is enabled at creation.
#include "engine/Widget.h"

namespace engine {

class Button : public Widget {
public:
    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "");
    bool init() override;
    virtual bool init(const std::string& normal, const std::string& pressed, const std::string& disabled);
    std::string getTypeName() const override { return "Button"; }

    /// Sets all three pictures; the content size follows the normal picture when its size is known
    /// and no explicit size was set.
    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled);
    void loadTextureNormal(const std::string& file);
    void loadTexturePressed(const std::string& file);
    void loadTextureDisabled(const std::string& file);
    const std::string& getNormalFile() const { return _normal; }
    const std::string& getPressedFile() const { return _pressed; }
    const std::string& getDisabledFile() const { return _disabled; }
    void setScale9Enabled(bool on) { _scale9 = on; }
    bool isScale9Enabled() const { return _scale9; }
    void setContentSize(const Size& s) override { Node::setContentSize(s); _explicitSize = true; }
    /// Disabled buttons take no touch ("bright" off draws them greyed).
    void setBright(bool bright) { _bright = bright; }
    bool isBright() const { return _bright; }

    void setTitleText(const std::string& text) { _title = text; }
    const std::string& getTitleText() const { return _title; }
    void setTitleFontName(const std::string& font) { _titleFont = font; }
    const std::string& getTitleFontName() const { return _titleFont; }
    void setTitleFontSize(float size) { _titleSize = size; }
    float getTitleFontSize() const { return _titleSize; }
    void setTitleColor(const Color3B& c) { _titleColor = c; }
    const Color3B& getTitleColor() const { return _titleColor; }
    /// The title's measured size (see Text::measure).
    Size getTitleRenderSize() const;

private:
    std::string _normal, _pressed, _disabled;
    bool _scale9 = false;
    bool _explicitSize = false;
    bool _bright = true;
    std::string _title, _titleFont;
    float _titleSize = 14;
    Color3B _titleColor;
};

}  // namespace engine
