/*
 * Turns text into something to draw, by one of two routes. With a bitmap font, BMFont::load parses
 * and checks the font file, and layoutBMFont places a quad for each glyph that has an area; with
 * TrueType, layoutTTF has the installed rasteriser render the lines and paints them into one
 * texture. Both wrap text through breakLines with their own width function. Setters rebuild the
 * result through updateContent where it depends on them, and draw emits what the last rebuild
 * left.
 */
#include "labels/Label.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "base/Log.h"
#include "labels/FontRasterizer.h"
#include "platform/FileUtils.h"
#include "sprites/TextureCache.h"

namespace fennel2d {

// ---- rasteriser and default font -------------------------------------------------

namespace {
// Function-local statics are built on first use, so these slots can be set from other static
// initialisers whatever their order.
std::shared_ptr<FontRasterizer>& rasterizerSlot() {
    static std::shared_ptr<FontRasterizer> r;
    return r;
}
std::string& defaultFontSlot() {
    static std::string path;
    return path;
}
bool& warnedNoRasterizer() {
    static bool w = false;
    return w;
}
} // namespace

FontRasterizer* getFontRasterizer() { return rasterizerSlot().get(); }
void setFontRasterizer(std::shared_ptr<FontRasterizer> r) {
    rasterizerSlot() = std::move(r);
    // A new rasteriser re-arms the one-time warning, so taking it away later is reported again.
    // Labels already laid out keep their texture until something makes them rebuild.
    warnedNoRasterizer() = false;
}
void setDefaultFontFile(const std::string& path) { defaultFontSlot() = path; }
const std::string& getDefaultFontFile() { return defaultFontSlot(); }

// ---- UTF-8 ------------------------------------------------------------------------

namespace {
// Invalid bytes come out as U+FFFD, one per byte, so nothing is read past the end.
std::vector<uint32_t> decodeUtf8(const std::string& s) {
    std::vector<uint32_t> out;
    out.reserve(s.size());
    size_t i = 0, n = s.size();
    while (i < n) {
        uint8_t c = uint8_t(s[i]);
        // The high bits of the first byte give the length: 0xxxxxxx is 1, 110xxxxx 2, 1110xxxx 3
        // and 11110xxx 4; anything else cannot start a sequence and gives 0.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > n) { out.push_back(0xFFFD); ++i; continue; }
        // Keeps the payload bits of the first byte; each later byte adds six. For C3 A9 that is 3,
        // then 3 * 64 + 0x29 = 0xE9.
        uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            uint8_t cc = uint8_t(s[i + k]);
            if ((cc & 0xC0) != 0x80) { ok = false; break; }
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Only the first byte is given up, so the byte that broke the sequence is read afresh: C3
        // 41 gives U+FFFD and then 'A'.
        if (!ok) { out.push_back(0xFFFD); ++i; continue; }
        out.push_back(cp);
        i += len;
    }
    return out;
}

// Byte length of the UTF-8 sequence starting at s[i] (1 for a stray byte).
size_t utf8Len(const std::string& s, size_t i) {
    uint8_t c = uint8_t(s[i]);
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    // Never 0, so a loop that steps by it ends; a sequence cut off by the end of the string counts
    // as single bytes.
    return i + len <= s.size() ? len : 1;
}
} // namespace

// ---- .fnt -------------------------------------------------------------------------

namespace {
using Fields = std::map<std::string, std::string>;

// "tag key=value key="quoted value" ..."
bool splitLine(const std::string& line, std::string& tag, Fields& fields) {
    size_t i = 0, n = line.size();
    auto skipWs = [&] { while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i; };
    skipWs();
    size_t t = i;
    while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    tag = line.substr(t, i - t);
    while (true) {
        skipWs();
        if (i >= n) break;
        size_t k = i;
        while (i < n && line[i] != '=' && line[i] != ' ' && line[i] != '\t') ++i;
        // A word without '=' fails the whole line, as does a quote that is never closed.
        if (i >= n || line[i] != '=') return false;
        std::string key = line.substr(k, i - k);
        ++i;
        std::string value;
        if (i < n && line[i] == '"') {
            size_t end = line.find('"', i + 1);
            if (end == std::string::npos) return false;
            value = line.substr(i + 1, end - i - 1);
            i = end + 1;
        } else {
            size_t v = i;
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
            value = line.substr(v, i - v);
        }
        fields[key] = value;
    }
    return true;
}

// Returns true for a missing optional key and leaves out as it was, so the caller's initial value
// is the default.
bool toInt(const Fields& f, const char* key, int& out, bool required, std::string& error, int lineNo) {
    auto it = f.find(key);
    if (it == f.end()) {
        if (!required) return true;
        error = "line " + std::to_string(lineNo) + ": missing " + key;
        return false;
    }
    const char* s = it->second.c_str();
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(s, &end, 10);
    // Rejects an empty value, trailing text such as "12px" and overflow. The limit of one million
    // also keeps sums such as x + width well within an int.
    if (end == s || *end != '\0' || errno != 0 || v < -1000000 || v > 1000000) {
        error = "line " + std::to_string(lineNo) + ": bad " + key + " '" + it->second + "'";
        return false;
    }
    out = int(v);
    return true;
}
} // namespace

const BMFontGlyph* BMFont::glyph(uint32_t cp) const {
    auto it = glyphs.find(cp);
    return it == glyphs.end() ? nullptr : &it->second;
}

int BMFont::kerning(uint32_t first, uint32_t second) const {
    if (kernings.empty()) return 0;
    // Packs the pair into one key, first character in the upper 32 bits, so (65, 86) and (86, 65)
    // stay apart.
    auto it = kernings.find((uint64_t(first) << 32) | second);
    return it == kernings.end() ? 0 : it->second;
}

// Gives back the references taken in load, also when load stops after only some of the pages.
BMFont::~BMFont() {
    for (auto* t : pages) F2D_SAFE_RELEASE(t);
}

// Fills out line by line, so after a false return it may be half filled and must be thrown away.
// Unknown tags are skipped.
bool BMFont::parse(const std::string& text, BMFont& out, std::string& error) {
    std::istringstream in(text);
    std::string line, tag;
    // -1 means the file states no page count, and the comparison near the end is then left out.
    int lineNo = 0, pageCount = -1;
    bool haveCommon = false;
    while (std::getline(in, line)) {
        ++lineNo;
        Fields f;
        if (!splitLine(line, tag, f)) {
            error = "line " + std::to_string(lineNo) + ": cannot read '" + line.substr(0, 40) + "'";
            return false;
        }
        if (tag == "common") {
            int packed = 0;
            if (!toInt(f, "lineHeight", out.lineHeight, true, error, lineNo) ||
                !toInt(f, "base", out.base, false, error, lineNo) ||
                !toInt(f, "scaleW", out.scaleW, false, error, lineNo) ||
                !toInt(f, "scaleH", out.scaleH, false, error, lineNo) ||
                !toInt(f, "pages", pageCount, false, error, lineNo) ||
                !toInt(f, "packed", packed, false, error, lineNo))
                return false;
            if (out.lineHeight <= 0) { error = "line " + std::to_string(lineNo) + ": lineHeight must be positive"; return false; }
            if (pageCount < 0 || pageCount > 64) pageCount = pageCount < 0 ? -1 : 64;
            haveCommon = true;
        } else if (tag == "page") {
            int id = -1;
            if (!toInt(f, "id", id, true, error, lineNo)) return false;
            auto file = f.find("file");
            if (file == f.end() || file->second.empty()) { error = "line " + std::to_string(lineNo) + ": page without file"; return false; }
            if (id < 0 || id >= 64) { error = "line " + std::to_string(lineNo) + ": bad page id"; return false; }
            // Page lines may come in any order: id 2 first makes three entries, two of them empty,
            // and a gap that is never filled is caught after the loop.
            if (size_t(id) >= out.pageFiles.size()) out.pageFiles.resize(size_t(id) + 1);
            out.pageFiles[size_t(id)] = file->second;
        } else if (tag == "char") {
            int id = 0;
            BMFontGlyph g;
            if (!toInt(f, "id", id, true, error, lineNo) || !toInt(f, "x", g.x, true, error, lineNo) ||
                !toInt(f, "y", g.y, true, error, lineNo) || !toInt(f, "width", g.width, true, error, lineNo) ||
                !toInt(f, "height", g.height, true, error, lineNo) ||
                !toInt(f, "xoffset", g.xoffset, false, error, lineNo) ||
                !toInt(f, "yoffset", g.yoffset, false, error, lineNo) ||
                !toInt(f, "xadvance", g.xadvance, true, error, lineNo) ||
                !toInt(f, "page", g.page, false, error, lineNo))
                return false;
            if (id < 0 || g.x < 0 || g.y < 0 || g.width < 0 || g.height < 0 || g.page < 0) {
                error = "line " + std::to_string(lineNo) + ": negative glyph field";
                return false;
            }
            out.glyphs[uint32_t(id)] = g;
        } else if (tag == "kerning") {
            int a = 0, b = 0, amount = 0;
            if (!toInt(f, "first", a, true, error, lineNo) || !toInt(f, "second", b, true, error, lineNo) ||
                !toInt(f, "amount", amount, true, error, lineNo))
                return false;
            out.kernings[(uint64_t(uint32_t(a)) << 32) | uint32_t(b)] = amount;
        }
        // info, chars, kernings: nothing we need.
    }
    if (!haveCommon) { error = "no common line"; return false; }
    if (out.pageFiles.empty()) { error = "no page"; return false; }
    for (size_t i = 0; i < out.pageFiles.size(); ++i)
        if (out.pageFiles[i].empty()) { error = "page " + std::to_string(i) + " missing"; return false; }
    if (pageCount >= 0 && size_t(pageCount) != out.pageFiles.size()) {
        error = "common says " + std::to_string(pageCount) + " pages, file lists " + std::to_string(out.pageFiles.size());
        return false;
    }
    // Checked after the whole file is read, as a char line may come before its page line. load
    // indexes its pages by this number without another test.
    for (auto& kv : out.glyphs)
        if (size_t(kv.second.page) >= out.pageFiles.size()) {
            error = "char " + std::to_string(kv.first) + " on missing page " + std::to_string(kv.second.page);
            return false;
        }
    return true;
}

namespace {
std::map<std::string, std::shared_ptr<BMFont>>& fontCache() {
    static std::map<std::string, std::shared_ptr<BMFont>> cache;
    return cache;
}
} // namespace

// Labels share ownership of their font, so those in use keep it; only the next load reads the file
// again.
void BMFont::purgeCache() { fontCache().clear(); }

std::shared_ptr<BMFont> BMFont::load(const std::string& fntFile) {
    auto* fu = FileUtils::getInstance();
    if (!fu->isFileExist(fntFile)) {
        logWarning("[Label] %s: bitmap font file not found", fntFile.c_str());
        return nullptr;
    }
    std::string full = fu->fullPathForFilename(fntFile);
    auto cached = fontCache().find(full);
    if (cached != fontCache().end()) return cached->second;

    std::string text = fu->getStringFromFile(full);
    auto font = std::make_shared<BMFont>();
    std::string error;
    if (text.empty()) error = "empty or unreadable file";
    else if (!BMFont::parse(text, *font, error)) {}
    if (!error.empty()) {
        logWarning("[Label] %s: %s", fntFile.c_str(), error.c_str());
        return nullptr;
    }
    for (auto& page : font->pageFiles) {
        std::string pagePath = fu->fullPathForNameInFile(page, full);
        Texture2D* tex = pagePath.empty() ? nullptr : TextureCache::getInstance()->addImage(pagePath);
        if (!tex) {
            logWarning("[Label] %s: page '%s' cannot be loaded", fntFile.c_str(), page.c_str());
            return nullptr;
        }
        tex->retain();
        font->pages.push_back(tex);
    }
    for (auto& kv : font->glyphs) {
        const BMFontGlyph& g = kv.second;
        Texture2D* t = font->pages[size_t(g.page)];
        // Needs the texture sizes, so it cannot be part of parse. On a page 256 wide, x = 250 with
        // width 10 ends at 260 and fails the whole font.
        if (g.x + g.width > t->getPixelsWide() || g.y + g.height > t->getPixelsHigh()) {
            logWarning("[Label] %s: char %u lies outside its page", fntFile.c_str(), kv.first);
            return nullptr;
        }
    }
    // Reached only when every check has passed, so failures are not cached and the next load tries
    // again.
    fontCache()[full] = font;
    return font;
}

// ---- Label ------------------------------------------------------------------------

Label* Label::create() { return createWithInit<Label>(); }

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment hAlign,
                               int maxLineWidth, const Vec2& imageOffset) {
    Label* l = new Label();
    if (l->initWithBMFont(fntFile, text, hAlign, maxLineWidth, imageOffset)) {
        l->autorelease();
        return l;
    }
    delete l;
    return nullptr;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    Label* l = new Label();
    if (l->initWithTTF(text, fontFile, fontSize, dimensions, hAlign, vAlign)) {
        l->autorelease();
        return l;
    }
    delete l;
    return nullptr;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    return createWithTTF(text, getDefaultFontFile(), fontSize, dimensions, hAlign, vAlign);
}

bool Label::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

bool Label::initWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment hAlign,
                           int maxLineWidth, const Vec2& imageOffset) {
    if (!init()) return false;
    _bmfont = BMFont::load(fntFile);
    if (!_bmfont) return false;
    _fontFile = fntFile;
    _text = text;
    _hAlign = hAlign;
    _imageOffset = Vec2(imageOffset.x, -imageOffset.y);  // given y down, like the font
    // Width 0 turns wrapping off, and height 0 lets the box take the height of the text.
    _dimensions = Size(float(std::max(0, maxLineWidth)), 0);
    updateContent();
    return true;
}

bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                        const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
    if (!init()) return false;
    _ttf = true;
    std::string font = fontFile;
    auto* fu = FileUtils::getInstance();
    if (font.empty() || !fu->isFileExist(font)) {
        if (!font.empty() && font != getDefaultFontFile())
            logWarning("[Label] font '%s' not found, using the default font", font.c_str());
        font = getDefaultFontFile();
    } else {
        font = fu->fullPathForFilename(font);
    }
    _fontFile = font;
    _fontSize = fontSize > 0 ? fontSize : 12;
    _text = text;
    _dimensions = Size(std::max(0.f, dimensions.width), std::max(0.f, dimensions.height));
    _hAlign = hAlign;
    _vAlign = vAlign;
    updateContent();
    return true;
}

Label::~Label() { F2D_SAFE_RELEASE(_texture); }

void Label::setString(const std::string& text) {
    if (text == _text) return;
    _text = text;
    updateContent();
}

void Label::setTextColor(const Color4B& color) {
    if (color == _textColor) return;
    _textColor = color;
    // TrueType text has its colour painted into the texture and must be redone; bitmap text is
    // tinted in draw instead.
    if (_ttf) updateContent();
}

void Label::enableOutline(const Color4B& color, int size) {
    _outlineColor = color;
    // Keeps the pen within 0..32, where 0 switches the outline off. Bitmap fonts do not use it.
    _outline = std::max(0, std::min(size, 32));
    if (_ttf) updateContent();
}

void Label::setDimensions(float width, float height) {
    _dimensions = Size(std::max(0.f, width), std::max(0.f, height));
    updateContent();
}

void Label::setAlignment(TextHAlignment h) { setAlignment(h, _vAlign); }

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    _hAlign = h;
    _vAlign = v;
    updateContent();
}

void Label::setSystemFontSize(float size) {
    if (size <= 0 || size == _fontSize) return;
    _fontSize = size;
    if (_ttf) updateContent();
}

void Label::setSystemFontName(const std::string&) {
    // Every system font name is the default font.
    if (_ttf && _fontFile != getDefaultFontFile()) {
        _fontFile = getDefaultFontFile();
        updateContent();
    }
}

// Measures ink as well as advance, because the last glyph may reach past its advance: with advance
// 8, offset 1 and width 10 the line is 11 wide, not 8. Must step through the text as layoutBMFont
// does, or alignment and wrapping no longer match what is drawn.
int Label::bmWidth(const Label& self, const std::string& line) {
    auto cps = decodeUtf8(line);
    int pen = 0, extent = 0;
    uint32_t prev = 0;
    for (uint32_t cp : cps) {
        const BMFontGlyph* g = self._bmfont->glyph(cp);
        // A character missing from the font takes no space and does not become prev, so kerning
        // applies across it.
        if (!g) continue;
        pen += self._bmfont->kerning(prev, cp);
        extent = std::max(extent, pen + std::max(g->xadvance, g->xoffset + g->width));
        pen += g->xadvance;
        prev = cp;
    }
    return std::max(extent, pen);
}

int Label::ttfWidth(const Label& self, const std::string& line) {
    FontRasterizer* r = getFontRasterizer();
    if (!r) return 0;
    int w = r->measureLine(self._fontFile, int(self._fontSize + 0.5f), line);
    // A failed measurement of -1 counts as 0. The outline adds its size on both sides, so 40 with
    // an outline of 2 gives 44.
    return std::max(0, w) + 2 * self._outline;
}

// Splits at line feeds, then wraps each paragraph wider than maxWidth. The result has at least one
// line, even for empty text, and a final line feed adds an empty one.
std::vector<std::string> Label::breakLines(const std::string& text, float maxWidth,
                                           int (*width)(const Label&, const std::string&)) const {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!para.empty() && para.back() == '\r') para.pop_back();
        if (maxWidth <= 0 || width(*this, para) <= maxWidth) {
            lines.push_back(para);
        } else {
            // Greedy word wrap; a word wider than the box is cut between characters.
            std::string current;
            size_t i = 0;
            // With 10 units per character and a box of 50, "ab abcdefg h" becomes "ab", "abcde"
            // and "fg h".
            while (i < para.size()) {
                size_t sp = para.find(' ', i);
                std::string word = para.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
                // Steps over the space, so the one at a line break is dropped rather than starting
                // the next line.
                i = sp == std::string::npos ? para.size() : sp + 1;
                std::string candidate = current.empty() ? word : current + " " + word;
                if (width(*this, candidate) <= maxWidth) {
                    current = candidate;
                    continue;
                }
                if (!current.empty()) {
                    lines.push_back(current);
                    current.clear();
                }
                if (width(*this, word) <= maxWidth) {
                    current = word;
                    continue;
                }
                std::string piece;
                for (size_t k = 0; k < word.size();) {
                    size_t len = utf8Len(word, k);
                    std::string next = piece + word.substr(k, len);
                    // The empty test puts at least one character on each line, so wrapping still
                    // advances in a box narrower than a character.
                    if (!piece.empty() && width(*this, next) > maxWidth) {
                        lines.push_back(piece);
                        piece = word.substr(k, len);
                    } else {
                        piece = next;
                    }
                    k += len;
                }
                current = piece;
            }
            lines.push_back(current);
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

// Drops the old quads and texture before either layout runs, so a layout that returns early leaves
// nothing stale for draw.
void Label::updateContent() {
    _quads.clear();
    F2D_SAFE_RELEASE_NULL(_texture);
    if (_bmfont) layoutBMFont();
    else if (_ttf) layoutTTF();
    else setContentSize(Size::ZERO);
}

namespace {
float alignX(TextHAlignment a, float boxW, float lineW) {
    switch (a) {
    case TextHAlignment::CENTER: return std::floor((boxW - lineW) / 2);
    case TextHAlignment::RIGHT: return boxW - lineW;
    default: return 0;
    }
}
float alignTop(TextVAlignment a, float boxH, float textH) {
    // Distance from the box top to the text block top.
    switch (a) {
    case TextVAlignment::CENTER: return std::floor((boxH - textH) / 2);
    case TextVAlignment::BOTTOM: return boxH - textH;
    default: return 0;
    }
}
} // namespace

void Label::layoutBMFont() {
    _lineHeight = _bmfont->lineHeight;
    _lines = breakLines(_text, _dimensions.width, &Label::bmWidth);
    std::vector<int> widths;
    int maxW = 0;
    for (auto& l : _lines) {
        widths.push_back(bmWidth(*this, l));
        maxW = std::max(maxW, widths.back());
    }
    float boxW = _dimensions.width > 0 ? _dimensions.width : float(maxW);
    float textH = float(_lineHeight) * float(_lines.size());
    float boxH = _dimensions.height > 0 ? _dimensions.height : textH;
    // Local y points up, so this is the height of the text's upper edge. Two lines of 20 centred
    // in a box of 100 start at 100 - 30 = 70, the second at 50.
    float top = boxH - alignTop(_vAlign, boxH, textH);
    for (size_t li = 0; li < _lines.size(); ++li) {
        float lineTop = top - float(li) * float(_lineHeight);
        float pen = alignX(_hAlign, boxW, float(widths[li]));
        uint32_t prev = 0;
        for (uint32_t cp : decodeUtf8(_lines[li])) {
            const BMFontGlyph* g = _bmfont->glyph(cp);
            if (!g) continue;
            pen += float(_bmfont->kerning(prev, cp));
            if (g->width > 0 && g->height > 0) {
                GlyphQuad q;
                q.page = g->page;
                q.textureRect = Rect(float(g->x), float(g->y), float(g->width), float(g->height));
                // yoffset counts down from the line top, while the rectangle wants its lower edge:
                // top 70, offset 3 and height 12 give 55.
                q.local = Rect(pen + float(g->xoffset) + _imageOffset.x,
                               lineTop - float(g->yoffset) - float(g->height) + _imageOffset.y,
                               float(g->width), float(g->height));
                _quads.push_back(q);
            }
            pen += float(g->xadvance);
            prev = cp;
        }
    }
    setContentSize(Size(boxW, boxH));
}

void Label::layoutTTF() {
    FontRasterizer* r = getFontRasterizer();
    int size = int(_fontSize + 0.5f);
    _lineHeight = 0;
    if (!r || !r->lineMetrics(_fontFile, size, _lineHeight)) {
        if (!r) {
            if (!warnedNoRasterizer()) {
                logWarning("[Label] no font rasteriser installed: TrueType text is not drawn");
                warnedNoRasterizer() = true;
            }
        } else {
            logWarning("[Label] %s: cannot open the font", _fontFile.c_str());
        }
        // With a width limit of 0 the text is split at line feeds only, so _lines is filled even
        // though nothing can be measured.
        _lines = breakLines(_text, 0, [](const Label&, const std::string&) { return 0; });
        setContentSize(_dimensions);
        return;
    }
    _lines = breakLines(_text, _dimensions.width, &Label::ttfWidth);
    int o = _outline;
    std::vector<int> widths;
    int maxW = 0;
    for (auto& l : _lines) {
        widths.push_back(ttfWidth(*this, l));
        maxW = std::max(maxW, widths.back());
    }
    // The outline margin is added once for the block, above the first line and below the last.
    // Lines keep their normal spacing, so outlines of neighbouring lines may overlap.
    int textH = _lineHeight * int(_lines.size()) + 2 * o;
    int boxW = _dimensions.width > 0 ? int(std::ceil(_dimensions.width)) : maxW;
    int boxH = _dimensions.height > 0 ? int(std::ceil(_dimensions.height)) : textH;
    setContentSize(Size(float(boxW), float(boxH)));
    // The size is set before this return, so a label with no visible text still takes up its box.
    // maxW is never below 2 * o, the width of an empty line.
    if (boxW <= 0 || boxH <= 0 || maxW <= 2 * o) return;

    // Paint into a canvas of the box: outline first, glyphs over it (straight alpha).
    std::vector<uint8_t> px(size_t(boxW) * size_t(boxH) * 4, 0);
    // Blends one coverage mask into the canvas at (ox, oy), row 0 at the top, and skips pixels
    // outside the box, so text larger than a fixed box is cut off.
    auto paint = [&](const AlphaMask& m, int ox, int oy, const Color4B& c) {
        for (int y = 0; y < m.height; ++y) {
            int ty = oy + y;
            if (ty < 0 || ty >= boxH) continue;
            for (int x = 0; x < m.width; ++x) {
                int tx = ox + x;
                if (tx < 0 || tx >= boxW) continue;
                float a = m.alpha[size_t(y) * size_t(m.width) + size_t(x)] / 255.f * (c.a / 255.f);
                // Also keeps outA above 0 for the division in mix.
                if (a <= 0) continue;
                uint8_t* d = &px[(size_t(ty) * size_t(boxW) + size_t(tx)) * 4];
                float da = d[3] / 255.f;
                // Source-over for colours not multiplied by alpha. White at a = 0.5 over opaque
                // black gives outA 1 and 128; over an empty pixel it stays pure white at half
                // alpha.
                float outA = a + da * (1 - a);
                auto mix = [&](uint8_t src, uint8_t dst) {
                    return uint8_t((src * a + dst * da * (1 - a)) / outA + 0.5f);
                };
                d[0] = mix(c.r, d[0]);
                d[1] = mix(c.g, d[1]);
                d[2] = mix(c.b, d[2]);
                d[3] = uint8_t(outA * 255.f + 0.5f);
            }
        }
    };
    int top = int(alignTop(_vAlign, float(boxH), float(textH)));
    for (size_t li = 0; li < _lines.size(); ++li) {
        // Blank lines paint nothing but keep their height, as y is worked out from li.
        if (_lines[li].empty()) continue;
        int x = int(alignX(_hAlign, float(boxW), float(widths[li])));
        int y = top + int(li) * _lineHeight;
        AlphaMask mask;
        // The size test matters because paint indexes alpha by width and height without a check of
        // its own.
        if (o > 0 && r->renderLine(_fontFile, size, _lines[li], o, mask) &&
            mask.alpha.size() == size_t(mask.width) * size_t(mask.height))
            paint(mask, x, y, _outlineColor);
        // The outline mask reaches o pixels further left and up than the glyphs, hence the shift
        // by o when the fill is painted.
        if (r->renderLine(_fontFile, size, _lines[li], 0, mask) &&
            mask.alpha.size() == size_t(mask.width) * size_t(mask.height))
            paint(mask, x + o, y + o, _textColor);
    }
    _texture = new Texture2D();
    // If no texture can be made, the label keeps its size and draws nothing.
    if (!_texture->initWithPixels(boxW, boxH, std::move(px))) F2D_SAFE_RELEASE_NULL(_texture);
}

void Label::draw(const DrawContext& ctx) {
    if (!ctx.renderer) return;
    Color4B tint(uint8_t(ctx.color.r), uint8_t(ctx.color.g), uint8_t(ctx.color.b),
                 uint8_t(clampf(ctx.opacity, 0, 1) * 255.f + 0.5f));
    if (_bmfont) {
        // Scales the node's tint by the text colour: 200 with a text value of 128 gives 200 * 128
        // / 255 = 100. TrueType text skips this, as its colour is already in the pixels.
        tint.r = uint8_t(tint.r * _textColor.r / 255);
        tint.g = uint8_t(tint.g * _textColor.g / 255);
        tint.b = uint8_t(tint.b * _textColor.b / 255);
        tint.a = uint8_t(tint.a * _textColor.a / 255);
        for (auto& q : _quads) {
            QuadCommand cmd;
            cmd.texture = _bmfont->pages[size_t(q.page)];
            cmd.textureRect = q.textureRect;
            cmd.size = q.local.size;
            // The glyph's offset is in the label's local space, so it takes part in the label's
            // scale and rotation.
            cmd.transform = ctx.transform.concat(AffineTransform::translation(q.local.origin.x, q.local.origin.y));
            cmd.color = tint;
            ctx.renderer->drawQuad(cmd);
        }
    } else if (_texture) {
        QuadCommand cmd;
        cmd.texture = _texture;
        cmd.textureRect = Rect(0, 0, float(_texture->getPixelsWide()), float(_texture->getPixelsHigh()));
        cmd.size = Size(float(_texture->getPixelsWide()), float(_texture->getPixelsHigh()));
        cmd.transform = ctx.transform;
        cmd.color = tint;
        ctx.renderer->drawQuad(cmd);
    }
}

} // namespace fennel2d
