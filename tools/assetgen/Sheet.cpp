/*
 * Packs named pictures into one texture, describes their positions in a property list, and draws a
 * labelled overview of the same frames. The packer tries texture sizes from the smallest area up,
 * laying frames on shelves until a size holds them all, then copies the pixels across. The
 * placements stay in the order of the input frames, so index i means the same frame in the input
 * and in the packed sheet. Name clashes and frames that cannot fit end the process, while failed
 * writes come back as false.
 */
#include "Sheet.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <set>
#include <sstream>

namespace assetgen {

namespace {

// Gap in pixels kept between neighbouring frames and along all four texture edges.
const int kPad = 2;
const int kMaxSide = 2048;

// Portrait frames go in turned, so the reader's rotated path is used on every sheet that has one.
bool wantsRotation(const Picture& p) { return p.h > p.w + 8; }

// Fills shelves left to right, top to bottom, visiting frames in the given order but storing each
// result under its own index. On failure the list is left partly filled, which is harmless because
// the next attempt resets it.
bool tryPack(const std::vector<Frame>& frames, const std::vector<size_t>& order, int texW, int texH,
             std::vector<PlacedFrame>& placed) {
    placed.assign(frames.size(), PlacedFrame());
    int shelfY = kPad, shelfH = 0, x = kPad;
    for (size_t idx : order) {
        const Picture& p = frames[idx].pic;
        bool rot = wantsRotation(p);
        int bw = rot ? p.h : p.w, bh = rot ? p.w : p.h;
        // Must come before the wrap: a frame too wide for an empty shelf would not fit on the next
        // one either.
        if (bw + 2 * kPad > texW) return false;
        // With a width of 64 and frames 30 wide, the first sits at x = 2 and the second would
        // start at 34; 34 + 30 + 2 = 66 is too much, so it opens a new shelf.
        if (x + bw + kPad > texW) {
            shelfY += shelfH + kPad;
            x = kPad;
            shelfH = 0;
        }
        if (shelfY + bh + kPad > texH) return false;
        PlacedFrame& pf = placed[idx];
        pf.name = frames[idx].name;
        pf.x = x;
        pf.y = shelfY;
        // Width and height stay those of the unturned picture; only the flag says that the texture
        // area has them swapped.
        pf.w = p.w;
        pf.h = p.h;
        pf.rotated = rot;
        x += bw + kPad;
        shelfH = std::max(shelfH, bh);
    }
    return true;
}

}  // namespace

PackedSheet packFrames(const std::vector<Frame>& frames) {
    std::set<std::string> names;
    for (const Frame& f : frames) {
        // Names become keys in the property list, so each may occur only once.
        if (!names.insert(f.name).second) {
            std::fprintf(stderr, "assetgen: frame %s given twice\n", f.name.c_str());
            std::exit(1);
        }
    }
    std::vector<size_t> order(frames.size());
    std::iota(order.begin(), order.end(), 0);
    auto packedH = [&](size_t i) {
        const Picture& p = frames[i].pic;
        return wantsRotation(p) ? p.w : p.h;
    };
    // Tallest first, as packed, so the first frame on a shelf sets its height and later ones waste
    // little. Equal heights keep their input order, which makes the layout repeatable.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return packedH(a) > packedH(b); });

    PackedSheet sheet;
    // Smallest area first; square before tall before wide at equal area.
    std::vector<std::pair<int, int>> sizes;
    for (int w = 64; w <= kMaxSide; w *= 2)
        for (int h = 64; h <= kMaxSide; h *= 2) sizes.push_back({w, h});
    // For an area of 16384 the order is 128x128, 64x256, 256x64. The last two tie on both tests,
    // so the stable sort keeps the narrower width that was generated first.
    std::stable_sort(sizes.begin(), sizes.end(), [](auto a, auto b) {
        long aa = long(a.first) * a.second, bb = long(b.first) * b.second;
        if (aa != bb) return aa < bb;
        return std::abs(a.first - a.second) < std::abs(b.first - b.second);
    });
    // An empty frame list succeeds at once and gives a 64x64 sheet.
    for (auto [w, h] : sizes) {
        if (tryPack(frames, order, w, h, sheet.placed)) {
            sheet.texW = w;
            sheet.texH = h;
            break;
        }
    }
    if (sheet.texW == 0) {
        std::fprintf(stderr, "assetgen: frames do not fit into %dx%d\n", kMaxSide, kMaxSide);
        std::exit(1);
    }
    sheet.texture = Picture(sheet.texW, sheet.texH);
    for (size_t i = 0; i < frames.size(); ++i) {
        const Picture& p = frames[i].pic;
        const PlacedFrame& pf = sheet.placed[i];
        for (int sy = 0; sy < p.h; ++sy) {
            for (int sx = 0; sx < p.w; ++sx) {
                int dx, dy;
                if (pf.rotated) {  // a quarter turn clockwise: top-left ends top-right
                    // For a picture 10 wide and 30 high, source pixel (0,0) lands 29 to the right
                    // of the frame's corner, and source row 29 becomes the leftmost column.
                    dx = pf.x + (p.h - 1 - sy);
                    dy = pf.y + sx;
                } else {
                    dx = pf.x + sx;
                    dy = pf.y + sy;
                }
                sheet.texture.px[size_t(dy) * sheet.texW + dx] = p.px[size_t(sy) * p.w + sx];
            }
        }
    }
    return sheet;
}

std::string framePlist(const PackedSheet& sheet, const std::string& textureFile) {
    std::vector<const PlacedFrame*> sorted;
    for (const PlacedFrame& pf : sheet.placed) sorted.push_back(&pf);
    // Sorting pointers leaves the placements in input order, which the pixel copy's indexing
    // relies on; unique names make the listing order unambiguous.
    std::sort(sorted.begin(), sorted.end(), [](auto a, auto b) { return a->name < b->name; });
    std::ostringstream o;
    o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">\n<dict>\n  <key>frames</key>\n  <dict>\n";
    for (const PlacedFrame* pf : sorted) {
        o << "    <key>" << pf->name << "</key>\n    <dict>\n"
          << "      <key>frame</key><string>{{" << pf->x << "," << pf->y << "},{" << pf->w << "," << pf->h
          << "}}</string>\n"
          << "      <key>offset</key><string>{0,0}</string>\n"
          << "      <key>rotated</key>" << (pf->rotated ? "<true/>" : "<false/>") << "\n"
          << "      <key>sourceColorRect</key><string>{{0,0},{" << pf->w << "," << pf->h << "}}</string>\n"
          << "      <key>sourceSize</key><string>{" << pf->w << "," << pf->h << "}</string>\n"
          << "    </dict>\n";
    }
    o << "  </dict>\n  <key>metadata</key>\n  <dict>\n"
      << "    <key>format</key><integer>2</integer>\n"
      << "    <key>realTextureFileName</key><string>" << textureFile << "</string>\n"
      << "    <key>size</key><string>{" << sheet.texW << "," << sheet.texH << "}</string>\n"
      << "    <key>textureFileName</key><string>" << textureFile << "</string>\n"
      << "  </dict>\n</dict>\n</plist>\n";
    return o.str();
}

bool writeSheet(const std::string& out, const std::string& name, const std::vector<Frame>& frames) {
    PackedSheet sheet = packFrames(frames);
    bool ok = writeText(out + "/images/" + name + ".plist", framePlist(sheet, name + ".webp"));
    // The write stands before the && so the texture is still attempted when the property list
    // failed.
    return writeWebp(out + "/images/" + name + ".webp", sheet.texture) && ok;
}

Picture contactSheet(const std::string& title, const std::vector<Frame>& frames) {
    const int cell = 170, label = 30, cols = 8, head = 50;
    // Rounds up: 9 frames take 2 rows, and no frames take 0, leaving just the title bar.
    int rows = int((frames.size() + cols - 1) / cols);
    int w = cols * cell, h = head + rows * (cell + label);
    Picture sheet = draw(w, h, [&](cairo_t* cr) {
        // checker board so transparency shows
        for (int y = 0; y < h; y += 16)
            for (int x = 0; x < w; x += 16) {
                double v = ((x / 16 + y / 16) % 2) ? 0.78 : 0.86;
                cairo_set_source_rgb(cr, v, v, v);
                cairo_rectangle(cr, x, y, 16, 16);
                cairo_fill(cr);
            }
        cairo_set_source_rgb(cr, 0.15, 0.15, 0.2);
        cairo_rectangle(cr, 0, 0, w, head);
        cairo_fill(cr);
        setFont(cr, 24, true);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_move_to(cr, 12, 34);
        cairo_show_text(cr, title.c_str());
    });
    for (size_t i = 0; i < frames.size(); ++i) {
        const Picture& p = frames[i].pic;
        int cx = int(i % cols) * cell, cy = head + int(i / cols) * (cell + label);
        // A 40x20 frame would scale by 160 / 40 = 4 and is held to 3; a 320x100 one shrinks to
        // 0.5.
        double scale = std::min(3.0, double(cell - 10) / std::max(p.w, p.h));  // small frames shown larger
        // Cairo wants a writable pixel pointer and does not copy the data, so this copy must
        // outlive the surface made from it.
        Picture copy = p;
        drawOnto(sheet, [&](cairo_t* cr) {
            int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, copy.w);
            cairo_surface_t* s = cairo_image_surface_create_for_data(
                reinterpret_cast<unsigned char*>(copy.px.data()), CAIRO_FORMAT_ARGB32, copy.w, copy.h, stride);
            cairo_save(cr);
            cairo_translate(cr, cx + (cell - p.w * scale) / 2, cy + (cell - p.h * scale) / 2);
            cairo_scale(cr, scale, scale);
            cairo_set_source_surface(cr, s, 0, 0);
            cairo_paint(cr);
            // Undoes the shift and scale, so the caption below is placed in sheet pixels, and
            // drops the context's hold on the surface before it is destroyed.
            cairo_restore(cr);
            cairo_surface_destroy(s);
            cairo_set_source_rgba(cr, 0, 0, 0, 0.75);
            cairo_rectangle(cr, cx, cy + cell, cell, label);
            cairo_fill(cr);
            double fs = fitFontSize(cr, frames[i].name, 13, cell - 6, false);
            setFont(cr, fs, false);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_move_to(cr, cx + 3, cy + cell + 14);
            cairo_show_text(cr, frames[i].name.c_str());
            std::string size = fmt("%dx%d", p.w, p.h);
            setFont(cr, 11, false);
            cairo_move_to(cr, cx + 3, cy + cell + 27);
            cairo_show_text(cr, size.c_str());
        });
    }
    return sheet;
}

}  // namespace assetgen
