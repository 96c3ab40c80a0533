// Bitmap fonts in the BMFont text format, drawn with Cairo, and the English text table.
#include "Fonts.h"

#include <cmath>
#include <sstream>

namespace assetgen {

namespace {

// One look of a bitmap font. The rows of kFonts fill it by position, so a new field or a changed
// order affects every row.
struct FontStyle {
    const char* name;
    double size;
    RGB top, bottom, outline;
    // Full width of the stroke centred on the letter's edge. Half of it lies outside the letter,
    // which is what writeFont has to leave room for.
    double outlineWidth;
};

// The names writeFont accepts. fontNames below lists only the first five, so a caller going
// through that list does not write Number_1.
const FontStyle kFonts[] = {
    {"default", 32, {1, 1, 1}, {0.88, 0.92, 1.0}, {0.1, 0.1, 0.25}, 3.5},
    {"default_small", 24, {1, 1, 1}, {0.88, 0.92, 1.0}, {0.1, 0.1, 0.25}, 3.0},
    {"top_score", 44, {1, 0.97, 0.6}, {1, 0.6, 0.1}, {0.3, 0.12, 0.02}, 5.0},
    {"score", 30, {1, 1, 0.7}, {1, 0.75, 0.2}, {0.35, 0.15, 0.02}, 4.0},
    {"comb", 36, {1, 0.85, 0.75}, {1, 0.3, 0.15}, {0.25, 0.02, 0.05}, 4.5},
    // The campaign's counters (stars, money); written by the campaign's own jobs.
    {"Number_1", 30, {1, 0.98, 0.8}, {1, 0.78, 0.25}, {0.28, 0.14, 0.02}, 4.0},
};

}  // namespace

// Measures the glyphs, packs them on one page, draws them, then describes the same boxes in the
// .fnt text. An unknown name returns false before anything is written. The fonts folder has to
// exist already, as it is not made here.
bool writeFont(const std::string& out, const std::string& name) {
    const FontStyle* st = nullptr;
    for (const FontStyle& f : kFonts)
        if (name == f.name) st = &f;
    if (!st) return false;
    const int page = 512;
    // Half the outline rounded up, plus 1 for soft edges: 3.5 gives 3 and 5.0 gives 4.
    const int pad = int(std::ceil(st->outlineWidth / 2)) + 1;

    // Measure with a scratch surface.
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
    cairo_t* m = cairo_create(scratch);
    setFont(m, st->size, true);
    cairo_font_extents_t fe;
    cairo_font_extents(m, &fe);
    // The measured extents and the place on the page. A w of 0 marks a glyph without a picture.
    struct Glyph { int id; cairo_text_extents_t ext; int x = 0, y = 0, w = 0, h = 0; };
    std::vector<Glyph> glyphs;
    for (int c = 32; c <= 126; ++c) {
        Glyph g;
        g.id = c;
        char s[2] = {char(c), 0};
        cairo_text_extents(m, s, &g.ext);
        // The space has no ink, so it keeps an empty box. It is still listed, because the text
        // needs its advance.
        if (c != 32) {
            g.w = int(std::ceil(g.ext.width)) + 2 * pad + 1;
            g.h = int(std::ceil(g.ext.height)) + 2 * pad + 1;
        }
        glyphs.push_back(g);
    }
    cairo_destroy(m);
    cairo_surface_destroy(scratch);

    // Fills the page in rows from left to right, with a gap of 1 so that neighbours do not bleed
    // into each other. The tallest glyph of a row decides where the next one starts.
    int x = 1, y = 1, rowH = 0;
    for (Glyph& g : glyphs) {
        if (g.w == 0) continue;
        if (x + g.w + 1 > page) {
            x = 1;
            y += rowH + 1;
            rowH = 0;
        }
        g.x = x;
        g.y = y;
        x += g.w + 1;
        rowH = std::max(rowH, g.h);
    }
    // Baseline measured from the top of the line. It includes the padding, so that an outline
    // above a tall letter still fits.
    int base = int(std::ceil(fe.ascent)) + pad;
    int lineHeight = int(std::ceil(fe.ascent + fe.descent)) + 2 * pad;

    Picture pic = draw(page, page, [&](cairo_t* cr) {
        for (const Glyph& g : glyphs) {
            if (g.w == 0) continue;
            char s[2] = {char(g.id), 0};
            // Places the pen so that the ink, not the origin, starts pad inside the box. With g.x
            // 1, pad 3 and an x_bearing of 2 the pen is at 2 and the ink starts at 4.
            double ox = g.x + pad - g.ext.x_bearing, oy = g.y + pad - g.ext.y_bearing;
            // Must match the size and weight used for measuring, or the letters would not fit
            // their boxes.
            setFont(cr, st->size, true);
            cairo_new_path(cr);
            cairo_move_to(cr, ox, oy);
            cairo_text_path(cr, s);
            setRGB(cr, st->outline);
            cairo_set_line_width(cr, st->outlineWidth);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            // Outline first, fill second: the fill covers the inner half of the stroke and the
            // letter keeps its full weight.
            cairo_stroke_preserve(cr);
            // Tied to the baseline and not to each letter's height, so all letters shade alike.
            // Tails below the baseline take the bottom colour.
            cairo_pattern_t* grad = cairo_pattern_create_linear(0, oy - fe.ascent * 0.75, 0, oy);
            cairo_pattern_add_color_stop_rgb(grad, 0, st->top.r, st->top.g, st->top.b);
            cairo_pattern_add_color_stop_rgb(grad, 1, st->bottom.r, st->bottom.g, st->bottom.b);
            cairo_set_source(cr, grad);
            cairo_fill(cr);
            cairo_pattern_destroy(grad);
        }
    });

    std::ostringstream o;
    o << "info face=\"DejaVu Sans\" size=" << int(st->size)
      << " bold=1 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=1,1\n";
    o << "common lineHeight=" << lineHeight << " base=" << base << " scaleW=" << page << " scaleH=" << page
      << " pages=1 packed=0\n";
    o << "page id=0 file=\"" << name << ".png\"\n";
    o << "chars count=" << glyphs.size() << "\n";
    for (const Glyph& g : glyphs) {
        int xoff = 0, yoff = 0;
        if (g.w) {
            // Offsets run from the pen position to the corner of the padded box. With base 33, a
            // y_bearing of -23.4 and pad 3, yoffset is 33 - 24 - 3 = 6.
            xoff = int(std::floor(g.ext.x_bearing)) - pad;
            yoff = base + int(std::floor(g.ext.y_bearing)) - pad;
        }
        // The advance leaves out the padding, so letters keep the typeface's spacing and their
        // outlines may overlap.
        o << "char id=" << g.id << " x=" << g.x << " y=" << g.y << " width=" << g.w << " height=" << g.h
          << " xoffset=" << xoff << " yoffset=" << yoff << " xadvance=" << int(std::lround(g.ext.x_advance))
          << " page=0 chnl=15\n";
    }
    o << "kernings count=0\n";
    bool ok = writeText(out + "/fonts/" + name + ".fnt", o.str());
    // The page is written even when the text failed; the result needs both.
    return writePng(out + "/fonts/" + name + ".png", pic) && ok;
}

const std::vector<std::string>& fontNames() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<std::string> names = {"default", "default_small", "top_score", "score", "comb"};
    return names;
}

bool writeMarkerFont(const std::string& out) {
    makeDirs(out + "/fonts");
    // Both copies are attempted, whatever the first one returns.
    const bool ok = copyFile(VEXO_MARKER_FONT, out + "/fonts/Marker Felt.ttf");
    return copyFile(VEXO_MARKER_FONT, out + "/Marker Felt.ttf") && ok;
}

bool writeTextTable(const std::string& out) {
    const std::pair<const char*, const char*> entries[] = {
        {"arcade_best_level", "Best arcade level"},
        {"arcade_best_score", "Best arcade score"},
        {"best_comb_count", "Best combo"},
        {"best_link_count", "Best chain reaction"},
        {"clear_bubbles", "Marbles cleared"},
        {"current_score", "Score"},
        {"final_score_name", "Final score"},
        {"final_score_name_fail", "Your score"},
        {"high_score", "High score"},
        {"history_high_score", "Best score"},
        {"level_label", "Level"},
        {"level_reward", "Level reward"},
        {"my_achivement", "My statistics"},
        {"play_game_time", "Time played"},
        {"puzzle_all_score", "Puzzle total score"},
        {"puzzle_all_star", "Puzzle stars"},
        {"shoot_bubbles", "Marbles shot"},
        {"test", "English text table ready"},
        {"time", "Time bonus"},
    };
    std::ostringstream o;
    o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">\n<dict>\n";
    // Keys and texts go into the XML unescaped, so an entry must not contain & or <.
    for (auto& e : entries) o << "  <key>" << e.first << "</key>\n  <string>" << e.second << "</string>\n";
    o << "</dict>\n</plist>\n";
    return writeText(out + "/fonts/text_en.plist", o.str());
}

}  // namespace assetgen
