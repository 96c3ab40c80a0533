#pragma once
// Text on the scene graph: a bitmap font (.fnt with page pictures) drawn as
// one quad per glyph, or TrueType text drawn from one texture that is
// rasterised again whenever the text or its look changes.
//
// Layout: '\n' starts a line; with a width set (dimensions or max line
// width) words wrap at spaces and a word longer than the width is cut.
// Lines align left, centre or right inside the width (or the longest line);
// with a box height the block aligns top, centre or bottom inside it. The
// content size is the box, or the text's own extent where the box is 0.
//
// A .fnt file that is missing or damaged, or whose page picture cannot be
// loaded, makes createWithBMFont fail (nullptr) with a log line naming the
// file and the reason.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "nodes/Node.h"
#include "nodes/Scene.h"
#include "render/Renderer.h"
#include "render/Texture2D.h"

namespace fennel2d {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

struct BMFontGlyph {
    int x = 0, y = 0, width = 0, height = 0;
    int xoffset = 0, yoffset = 0, xadvance = 0, page = 0;
};

// A parsed .fnt file with its pages loaded; shared by every label using it.
class BMFont {
public:
    // Cached by full path; null (logged) when the file, or a page, is unusable.
    static std::shared_ptr<BMFont> load(const std::string& fntFile);
    static void purgeCache();
    // Parses .fnt text without loading pages; on failure `error` says why.
    static bool parse(const std::string& text, BMFont& out, std::string& error);
    ~BMFont();

    int lineHeight = 0;
    int base = 0;
    int scaleW = 0, scaleH = 0;
    std::vector<std::string> pageFiles;      // by page id
    std::map<uint32_t, BMFontGlyph> glyphs;  // by code point
    std::map<uint64_t, int> kernings;        // (first << 32 | second) -> amount
    std::vector<Texture2D*> pages;           // retained

    const BMFontGlyph* glyph(uint32_t cp) const;
    int kerning(uint32_t first, uint32_t second) const;
};

class Label : public Node, public LabelProtocol {
public:
    static Label* create();
    // imageOffset shifts every glyph (in the font's pixels).
    static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                   TextHAlignment hAlign = TextHAlignment::LEFT, int maxLineWidth = 0,
                                   const Vec2& imageOffset = Vec2::ZERO);
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO,
                                TextHAlignment hAlign = TextHAlignment::LEFT,
                                TextVAlignment vAlign = TextVAlignment::TOP);
    // Any font name: drawn with the default TrueType font.
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName,
                                       float fontSize, const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlign = TextHAlignment::LEFT,
                                       TextVAlignment vAlign = TextVAlignment::TOP);

    bool init() override;
    bool initWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment hAlign,
                        int maxLineWidth, const Vec2& imageOffset = Vec2::ZERO);
    bool initWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                     const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign);
    ~Label() override;

    void setString(const std::string& text) override;
    const std::string& getString() const override { return _text; }

    // Colour of the glyphs themselves; the node colour tints on top.
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return _textColor; }
    // TrueType only: an outline of `size` pixels around the glyphs.
    void enableOutline(const Color4B& color, int size = 1);
    void disableOutline() { enableOutline(_outlineColor, 0); }

    void setDimensions(float width, float height);
    const Size& getDimensions() const { return _dimensions; }
    void setWidth(float width) { setDimensions(width, _dimensions.height); }
    void setMaxLineWidth(float width) { setDimensions(width, _dimensions.height); }
    void setAlignment(TextHAlignment h);
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setHorizontalAlignment(TextHAlignment h) { setAlignment(h, _vAlign); }
    void setVerticalAlignment(TextVAlignment v) { setAlignment(_hAlign, v); }
    TextHAlignment getHorizontalAlignment() const { return _hAlign; }
    TextVAlignment getVerticalAlignment() const { return _vAlign; }

    void setSystemFontSize(float size);
    float getSystemFontSize() const { return _fontSize; }
    void setSystemFontName(const std::string& name);
    float getLineHeight() const { return float(_lineHeight); }
    size_t getStringNumLines() const { return _lines.size(); }
    bool isBMFont() const { return _bmfont != nullptr; }
    bool isTTF() const { return _ttf; }

    void draw(const DrawContext& ctx) override;

    // Laid-out glyph quads (bitmap font) in local space, for drawing and tests.
    struct GlyphQuad {
        int page;
        Rect textureRect;
        Rect local;
    };
    const std::vector<GlyphQuad>& getGlyphQuads() const { return _quads; }
    // The rasterised TrueType picture (null when nothing is drawn).
    Texture2D* getTextTexture() const { return _texture; }

    Label() { setAnchorPoint(Vec2::ANCHOR_MIDDLE); }

protected:
    void updateContent();
    void layoutBMFont();
    void layoutTTF();
    std::vector<std::string> breakLines(const std::string& text, float maxWidth,
                                        int (*width)(const Label&, const std::string&)) const;
    static int bmWidth(const Label& self, const std::string& line);
    static int ttfWidth(const Label& self, const std::string& line);

    std::string _text;
    std::shared_ptr<BMFont> _bmfont;
    bool _ttf = false;
    std::string _fontFile;
    float _fontSize = 12;
    Size _dimensions;
    TextHAlignment _hAlign = TextHAlignment::LEFT;
    TextVAlignment _vAlign = TextVAlignment::TOP;
    Color4B _textColor = Color4B::WHITE;
    Color4B _outlineColor = Color4B::BLACK;
    int _outline = 0;
    int _lineHeight = 0;
    std::vector<std::string> _lines;
    std::vector<GlyphQuad> _quads;
    Texture2D* _texture = nullptr;
    Vec2 _imageOffset;
};

} // namespace fennel2d
