#pragma once
// A line (or box) of TrueType text as a widget. A font name that is not a
// font file is drawn with the default font.
#include <string>

#include "nodes/Scene.h"
#include "labels/Label.h"
#include "ui/Widget.h"

namespace fennel2d {
namespace ui {

class Text : public Widget, public LabelProtocol {
public:
    static Text* create();
    static Text* create(const std::string& text, const std::string& fontName, float fontSize);
    bool init() override;
    bool init(const std::string& text, const std::string& fontName, float fontSize);
    Text() = default;

    void setString(const std::string& text) override;
    const std::string& getString() const override;
    void setFontSize(float size);
    float getFontSize() const;
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return _fontName; }
    void setTextColor(const Color4B& color);
    void setTextAreaSize(const Size& size);
    void setTextHorizontalAlignment(TextHAlignment a);
    void setTextVerticalAlignment(TextVAlignment a);
    void enableOutline(const Color4B& color, int size = 1);
    Label* getVirtualRenderer() const { return _label; }
    Size getVirtualRendererSize() const;

private:
    void rebuild(const std::string& text, float size);
    void fit();
    Label* _label = nullptr;
    std::string _fontName;
    Size _area;
    TextHAlignment _h = TextHAlignment::LEFT;
    TextVAlignment _v = TextVAlignment::TOP;
};

} // namespace ui
} // namespace fennel2d
