#pragma once
// A push button: normal, pressed and disabled pictures (frame names or
// files), an optional title, touch enabled from the start.
#include <string>

#include "ui/Widget.h"

namespace fennel2d {

class Label;
class Sprite;

namespace ui {

class Button : public Widget {
public:
    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "", TextureResType type = TextureResType::LOCAL);
    bool init() override;
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled,
              TextureResType type);
    Button() = default;

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled = "",
                      TextureResType type = TextureResType::LOCAL);
    void loadTextureNormal(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);

    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleFontSize(float size);
    float getTitleFontSize() const { return _titleSize; }
    void setTitleColor(const Color3B& color);
    void setTitleFontName(const std::string& name);
    Label* getTitleRenderer() const { return _title; }
    // Pressing zooms the button by `zoomScale` (off by default).
    void setPressedActionEnabled(bool enabled) { _zoomOnPress = enabled; }
    void setZoomScale(float scale) { _zoomScale = scale; }

    Sprite* getRendererNormal() const { return _normal; }
    Sprite* getRendererClicked() const { return _pressed; }
    Sprite* getRendererDisabled() const { return _disabled; }
    // The picture shown now.
    Sprite* getShownRenderer() const;

    void setEnabled(bool enabled) override;
    void setBright(bool bright) override;
    void setHighlighted(bool highlighted) override;

protected:
    void onPressStateChanged() override;
    void load(Sprite*& slot, const std::string& name, TextureResType type);
    void updateShown();

    Sprite* _normal = nullptr;
    Sprite* _pressed = nullptr;
    Sprite* _disabled = nullptr;
    Label* _title = nullptr;
    float _titleSize = 14;
    Color3B _titleColor = Color3B::WHITE;
    bool _zoomOnPress = false;
    float _zoomScale = 0.1f;
    float _scaleBeforePress = 1;
};

// A picture as a widget (touch off by default).
class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& name, TextureResType type = TextureResType::LOCAL);
    bool init() override;
    bool init(const std::string& name, TextureResType type);
    ImageView() = default;
    void loadTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
    Sprite* getRenderer() const { return _image; }

private:
    Sprite* _image = nullptr;
};

// A picture for a frame name (PLIST) or a file (LOCAL); null (logged) when missing.
Sprite* spriteFor(const std::string& name, TextureResType type);

} // namespace ui
} // namespace fennel2d
