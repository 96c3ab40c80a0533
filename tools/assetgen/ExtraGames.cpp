/*
 * Draws the pictures of three small games with Cairo, synthesises a one-second WAV and copies a
 * font into the asset folder. One Job travels through the three picture functions; each hands its
 * finished pictures to Job::png, which writes them and folds the result into a shared flag. The
 * output folder has to be set on the Job before the first picture. A failed write does not stop
 * the run: the remaining files are still attempted, and the caller learns of the failure from the
 * final return value. Sizes and coordinates are fixed numbers that several pictures share, so
 * change them together.
 */
#include "ExtraGames.h"

#include "Common.h"
#include "Fonts.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace assetgen {

namespace {

const double PI = 3.14159265358979;

// Carries the output folder and the running result. ok starts true and, once false, stays false,
// because each new result is joined to it with &&.
struct Job {
    bool ok = true;
    std::string out;
    // The write stands to the left of && on purpose: with ok first, short-circuiting would skip
    // each picture after the first failure.
    void png(const std::string& name, const Picture& p) { ok = writePng(out + "/" + name, p) && ok; }
};

// Leaves c as the current colour and the path empty. Call it with no path pending, since
// cairo_fill would fill that too, and set the colour again before drawing anything else.
void fillRect(cairo_t* cr, double x, double y, double w, double h, RGB c) {
    setRGB(cr, c);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
}

// A rounded, shaded button with a word on it.
Picture button(int w, int h, const std::string& text, RGB base, bool pressed = false) {
    return draw(w, h, [&](cairo_t* cr) {
        // A pressed button darkens only its face. Border and text outline come from base, so both
        // states keep the same edges.
        RGB face = pressed ? darker(base, 0.25) : base;
        roundRect(cr, 2, 2, w - 4, h - 4, h * 0.3);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
        cairo_pattern_add_color_stop_rgb(g, 0, lighter(face, 0.35).r, lighter(face, 0.35).g, lighter(face, 0.35).b);
        cairo_pattern_add_color_stop_rgb(g, 1, darker(face, 0.2).r, darker(face, 0.2).g, darker(face, 0.2).b);
        cairo_set_source(cr, g);
        // The preserving fill keeps the path, so the stroke below can trace the same shape.
        cairo_fill_preserve(cr);
        // Drops only this function's reference; the context has held its own since
        // cairo_set_source.
        cairo_pattern_destroy(g);
        setRGB(cr, darker(base, 0.5));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        if (!text.empty()) {
            // The limits follow the button's shape. A 180 by 320 button passes 160 for the height
            // and 144 for the width, so there the width is the tighter one.
            double size = fitFontSize(cr, text, h * 0.5, w * 0.8);
            outlinedText(cr, text, w / 2.0, h / 2.0, size, {1, 1, 1}, {0.9, 0.9, 0.85}, darker(base, 0.6), 2);
        }
    });
}

// ---- falling blocks ----------------------------------------------------------

void blocksPictures(Job& job) {
    const RGB colours[7] = {{0.2, 0.8, 0.9}, {0.2, 0.35, 0.9}, {0.95, 0.55, 0.1}, {0.95, 0.85, 0.15},
                            {0.3, 0.8, 0.3}, {0.65, 0.3, 0.85}, {0.9, 0.2, 0.2}};
    for (int k = 0; k < 7; ++k) {
        RGB c = colours[k];
        job.png(fmt("%d.png", k + 1), draw(16, 16, [&](cairo_t* cr) {
                    // The rectangles are painted over one another, so their order matters. The
                    // dark square survives as a rim 1 wide, and the left strip, painted last, wins
                    // over the top strip in the corner they share.
                    fillRect(cr, 0, 0, 16, 16, darker(c, 0.35));
                    fillRect(cr, 1, 1, 14, 14, c);
                    fillRect(cr, 1, 1, 14, 3, lighter(c, 0.4));
                    fillRect(cr, 1, 1, 3, 14, lighter(c, 0.25));
                }));
    }
    // The board sits at the lower left: columns 1 to 13 are x 16 to 224, rows 0 to 27 are y 0 to 448.
    job.png("bg.png", draw(640, 1136, [](cairo_t* cr) {
                cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 1136);
                cairo_pattern_add_color_stop_rgb(g, 0, 0.78, 0.86, 0.95);
                cairo_pattern_add_color_stop_rgb(g, 1, 0.93, 0.95, 0.98);
                cairo_set_source(cr, g);
                cairo_paint(cr);
                cairo_pattern_destroy(g);
                // Cairo's y runs downwards, so a board standing on the lower edge starts at 1136 -
                // 448 = 688. Its 28 rows of 16 make up the 448, its 13 columns of 16 the width of
                // 208.
                const double top = 1136 - 448;
                // The frame shows 6 wide at the left, right and top. It ends at 688 - 6 + 454 =
                // 1136 like the board, so there is none below.
                fillRect(cr, 10, top - 6, 220, 454, {0.25, 0.28, 0.35});
                fillRect(cr, 16, top, 208, 448, {0.12, 0.13, 0.18});
                cairo_set_line_width(cr, 1);
                cairo_set_source_rgba(cr, 1, 1, 1, 0.06);
                for (int c = 1; c < 13; ++c) {
                    cairo_move_to(cr, 16 + 16 * c + 0.5, top);
                    cairo_line_to(cr, 16 + 16 * c + 0.5, 1136);
                }
                for (int r = 1; r < 28; ++r) {
                    cairo_move_to(cr, 16, top + 16 * r + 0.5);
                    cairo_line_to(cr, 224, top + 16 * r + 0.5);
                }
                // All lines go into one stroke, so crossings are not painted twice and stay as
                // faint as the rest.
                cairo_stroke(cr);
                // the preview box around (272, 368) and above
                roundRect(cr, 262, 1136 - 368 - 74, 84, 84, 8);
                // The path just added covers x 262 to 346 and, counted from the lower edge, 358 to
                // 442. That leaves 10 to the left of and below the point (272, 368).
                setRGB(cr, {0.25, 0.28, 0.35});
                cairo_set_line_width(cr, 4);
                cairo_stroke(cr);
            }));
}

// ---- chess board --------------------------------------------------------------

void stonePicture(Job& job, const std::string& name, const std::string& glyph, bool red) {
    RGB ink = red ? RGB{0.75, 0.1, 0.1} : RGB{0.1, 0.1, 0.12};
    job.png(name, draw(52, 52, [&](cairo_t* cr) {
                // A darker disc 2 lower than the face shows as a thick lower edge. It reaches y 27
                // + 24 = 51, just inside the 52 high picture.
                cairo_arc(cr, 26, 27, 24, 0, 2 * PI);
                setRGB(cr, {0.45, 0.3, 0.15});
                cairo_fill(cr);
                cairo_arc(cr, 26, 25, 24, 0, 2 * PI);
                setRGB(cr, {0.93, 0.8, 0.55});
                cairo_fill(cr);
                cairo_arc(cr, 26, 25, 19, 0, 2 * PI);
                setRGB(cr, ink);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
                setRGB(cr, ink);
                setFont(cr, 20, true);
                cairo_text_extents_t e;
                cairo_text_extents(cr, glyph.c_str(), &e);
                // Centres the ink rather than the advance box. With a width of 12 and an x_bearing
                // of 1 the pen starts at 26 - 6 - 1 = 19 and the ink covers 20 to 32. The font
                // must be set before measuring.
                cairo_move_to(cr, 26 - e.width / 2 - e.x_bearing, 25 - e.height / 2 - e.y_bearing);
                cairo_show_text(cr, glyph.c_str());
            }));
}

// The three arrays run in step: index t gives the red file, the black file and the letter both
// stones share. Reordering one means reordering all three.
void chessPictures(Job& job) {
    const char* red[7] = {"rshuai", "rshi", "rxiang", "rche", "rma", "rpao", "rbing"};
    const char* black[7] = {"bjiang", "bshi", "bxiang", "bche", "bma", "bpao", "bzu"};
    const char* letters[7] = {"G", "A", "E", "R", "H", "C", "S"};
    for (int t = 0; t < 7; ++t) {
        stonePicture(job, std::string(red[t]) + ".png", letters[t], true);
        stonePicture(job, std::string(black[t]) + ".png", letters[t], false);
    }
    // Drawn at scale 2 from the corner (20, 10): the square centres (60 + 46x, 33 + 46y) fall on
    // (20 + 23x, 11.5 + 23y) from the picture's lower edge.
    const int bw = 224, bh = 558;
    job.png("background.png", draw(bw, bh, [&](cairo_t* cr) {
                fillRect(cr, 0, 0, bw, bh, {0.86, 0.7, 0.45});
                auto gx = [](int x) { return 20 + 23.0 * x; };
                // Turns a rank counted from below into Cairo's downward y: rank 0 lies at 546.5
                // and rank 9 at 339.5. All the grid lines go through gx and gy, so the origin and
                // the pitch of 23 are set in these two places.
                auto gy = [&](int y) { return bh - (11.5 + 23.0 * y); };
                setRGB(cr, {0.3, 0.18, 0.08});
                cairo_set_line_width(cr, 1.2);
                for (int y = 0; y <= 9; ++y) {
                    cairo_move_to(cr, gx(0), gy(y));
                    cairo_line_to(cr, gx(8), gy(y));
                }
                for (int x = 0; x <= 8; ++x) {
                    // The two outer files run the whole height. The seven inner ones stop at rank
                    // 4 and start again at rank 5, which leaves the river open.
                    bool edge = x == 0 || x == 8;
                    cairo_move_to(cr, gx(x), gy(0));
                    cairo_line_to(cr, gx(x), gy(edge ? 9 : 4));
                    if (!edge) {
                        cairo_move_to(cr, gx(x), gy(5));
                        cairo_line_to(cr, gx(x), gy(9));
                    }
                }
                // Each base is the lowest rank of a palace, so the crosses span ranks 0 to 2 and 7
                // to 9 between files 3 and 5.
                for (int base : {0, 7}) {  // palace diagonals
                    cairo_move_to(cr, gx(3), gy(base));
                    cairo_line_to(cr, gx(5), gy(base + 2));
                    cairo_move_to(cr, gx(5), gy(base));
                    cairo_line_to(cr, gx(3), gy(base + 2));
                }
                // Stroke before the width changes: Cairo applies the width in force at the stroke,
                // not the one set when the lines were added.
                cairo_stroke(cr);
                cairo_set_line_width(cr, 2.5);
                // Rank 9 has the smaller y, so it gives the top of the border and gy(0) - gy(9) is
                // positive. The result is 194 by 217, standing 5 outside the grid.
                cairo_rectangle(cr, gx(0) - 5, gy(9) - 5, gx(8) - gx(0) + 10, gy(0) - gy(9) + 10);
                cairo_stroke(cr);
            }));
    job.png("floor.jpg", draw(320, 568, [](cairo_t* cr) {
                fillRect(cr, 0, 0, 320, 568, {0.55, 0.38, 0.22});
                setRGB(cr, {0.47, 0.31, 0.17});
                cairo_set_line_width(cr, 2);
                for (int y = 0; y < 568; y += 40) {
                    cairo_move_to(cr, 0, y);
                    cairo_line_to(cr, 320, y);
                }
                // Joints are 120 apart and shifted by half of that in every other row. Row y = 0
                // has them at 0, 120 and 240, row y = 40 at 60, 180 and 300.
                for (int y = 0; y < 568; y += 40)
                    for (int x = (y / 40) % 2 * 60; x < 320; x += 120) {
                        cairo_move_to(cr, x, y);
                        cairo_line_to(cr, x, y + 40);
                    }
                cairo_stroke(cr);
            }));
    job.png("bkg1.png", button(180, 320, "PLAY", {0.7, 0.15, 0.15}));
    job.png("bkg2.png", button(180, 320, "CHESS", {0.15, 0.15, 0.2}));
    // Same 52 by 52 size as the stones, with nothing painted inside the square. The line covers 1
    // to 5 from each side, so it is not clipped.
    job.png("selected.png", draw(52, 52, [](cairo_t* cr) {
                cairo_set_line_width(cr, 4);
                cairo_set_source_rgba(cr, 0.1, 0.8, 0.2, 0.9);
                cairo_rectangle(cr, 3, 3, 46, 46);
                cairo_stroke(cr);
            }));
    job.png("yingjiemian.png", button(400, 200, "YOU WIN", {0.85, 0.6, 0.1}));
    const char* buttons[5][2] = {{"new.jpg", "NEW"},       {"start.jpg", "START"},         {"regret.jpg", "UNDO"},
                                 {"pause.jpg", "PAUSE"},   {"difficulty.jpg", "LEVEL"}};
    // b[0] is the file name and b[1] the word. The .jpg names take the same route through Job::png
    // as the others; nothing here chooses a format by extension.
    for (auto& b : buttons) job.png(b[0], button(110, 48, b[1], {0.5, 0.3, 0.15}));
    auto speaker = [](bool on) {
        return draw(48, 48, [on](cairo_t* cr) {
            roundRect(cr, 2, 2, 44, 44, 10);
            setRGB(cr, {0.5, 0.3, 0.15});
            cairo_fill(cr);
            setRGB(cr, {1, 1, 1});
            cairo_move_to(cr, 10, 19);
            cairo_line_to(cr, 17, 19);
            cairo_line_to(cr, 25, 11);
            cairo_line_to(cr, 25, 37);
            cairo_line_to(cr, 17, 29);
            cairo_line_to(cr, 10, 29);
            cairo_close_path(cr);
            cairo_fill(cr);
            cairo_set_line_width(cr, 3);
            if (on) {
                cairo_arc(cr, 26, 24, 8, -0.8, 0.8);
                // Stroking after each arc empties the path. Otherwise cairo_arc would join the end
                // of the first arc to the start of the second with a straight line.
                cairo_stroke(cr);
                cairo_arc(cr, 26, 24, 14, -0.8, 0.8);
                cairo_stroke(cr);
            } else {
                cairo_move_to(cr, 30, 17);
                cairo_line_to(cr, 40, 31);
                cairo_move_to(cr, 40, 17);
                cairo_line_to(cr, 30, 31);
                cairo_stroke(cr);
            }
        });
    };
    job.png("openVolice.png", speaker(true));
    job.png("closeVolice.png", speaker(false));
}

// A short looping two-note tune, 16-bit mono PCM.
bool writeWav(const std::string& path) {
    const int rate = 22050;
    const int n = rate;  // one second
    std::vector<int16_t> pcm(n);
    for (int i = 0; i < n; ++i) {
        double t = double(i) / rate;
        // The pitch changes at sample 11025, which is t = 0.5, exactly where the envelope below
        // returns to zero.
        double f = i < n / 2 ? 392.0 : 523.25;
        // One half sine per note, so the volume is zero at the start, rises to its peak and falls
        // back. Neither the note change nor the loop point clicks.
        double env = std::sin(PI * std::fmod(t, 0.5) / 0.5);
        // The peak of 6000 is far inside the 16-bit range, so the cast cannot overflow.
        pcm[i] = int16_t(6000 * env * std::sin(2 * PI * f * t));
    }
    std::vector<uint8_t> b;
    // WAV numbers are little-endian. Shifting out the lowest byte first gives that on any host:
    // 22050 is 0x5622 and becomes 22 56 00 00.
    auto u32 = [&](uint32_t v) { for (int k = 0; k < 4; ++k) b.push_back(uint8_t(v >> (8 * k))); };
    auto u16 = [&](uint16_t v) { b.push_back(uint8_t(v)); b.push_back(uint8_t(v >> 8)); };
    // Copies exactly four characters without the terminator, so the tag has to be four long; hence
    // the space in "fmt ".
    auto tag = [&](const char* s) { b.insert(b.end(), s, s + 4); };
    tag("RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the format chunk, 8 for
    // the data header, then the samples. Here that is 44136 in a file of 44144 bytes.
    u32(36 + 2 * n);
    tag("WAVE");
    tag("fmt ");
    // The format chunk holds 16 bytes, and the order is fixed: PCM, one channel, sample rate,
    // bytes per second, bytes per sample frame, bits per sample. Changing the channels or the
    // sample width alters the last three and both size fields.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(2 * n);
    // The unsigned cast keeps the two's complement bits, so -1 is stored as FF FF.
    for (int16_t s : pcm) u16(uint16_t(s));
    return writeBytes(path, b);
}

// ---- runner --------------------------------------------------------------------

Picture hero(int frame, int kind) {  // kind 0 running, 1 hurt, 2 jumping
    return draw(170, 180, [&](cairo_t* cr) {
        // A step is 60 degrees, so six frames make one full cycle and frame 5 leads back to frame
        // 0.
        double phase = frame * PI / 3;
        RGB body = kind == 1 ? RGB{0.9, 0.35, 0.3} : RGB{0.25, 0.55, 0.9};
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setRGB(cr, darker(body, 0.4));
        cairo_set_line_width(cr, 14);
        // Sideways offset of the feet, with opposite signs for the two legs. Running frame 1 gives
        // 28 * sin(60°), about 24, so the feet stand near x 109 and 61. Jumping holds them 20
        // apart from the middle, and hurt keeps them together.
        double swing = kind == 0 ? 28 * std::sin(phase) : kind == 2 ? 20 : 0;
        cairo_move_to(cr, 85, 120);
        cairo_line_to(cr, 85 + swing, 172);
        cairo_move_to(cr, 85, 120);
        cairo_line_to(cr, 85 - swing, 172);
        cairo_stroke(cr);
        // Drawn after the legs, so the body hides the point at (85, 120) where they meet.
        roundRect(cr, 55, 60, 60, 70, 20);
        setRGB(cr, body);
        cairo_fill(cr);
        cairo_arc(cr, 85, 40, 30, 0, 2 * PI);
        setRGB(cr, {0.98, 0.85, 0.7});
        cairo_fill(cr);
        setRGB(cr, {0.1, 0.1, 0.1});
        if (kind == 1) {
            cairo_set_line_width(cr, 3);
            for (double ex : {95.0, 75.0}) {
                cairo_move_to(cr, ex - 5, 33);
                cairo_line_to(cr, ex + 5, 43);
                cairo_move_to(cr, ex + 5, 33);
                cairo_line_to(cr, ex - 5, 43);
            }
            cairo_stroke(cr);
        } else {
            cairo_arc(cr, 97, 38, 4, 0, 2 * PI);
            cairo_fill(cr);
        }
    });
}

void runnerPictures(Job& job) {
    // File names count from 1, while the frames count from 0 so that the first picture has phase
    // 0.
    for (int i = 1; i <= 6; ++i) job.png(fmt("s_%d.png", i), hero(i - 1, 0));
    job.png("s_hurt.png", hero(0, 1));
    job.png("s_jump.png", hero(0, 2));
    // A ground segment hangs from the window's top at half size: this tall, its lower edge is
    // 62 units up, where the road's top (56 more) meets the hero's feet and "back_5.png" fills below.
    constexpr int skyHigh = 2 * (1136 - 62);
    // skyHigh is 2148. Being constexpr, it can be used inside the lambda without a capture.
    job.png("back_1.png", draw(960, skyHigh, [](cairo_t* cr) {
                cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, skyHigh);
                cairo_pattern_add_color_stop_rgb(g, 0, 0.45, 0.7, 0.95);
                cairo_pattern_add_color_stop_rgb(g, 1, 0.8, 0.92, 1.0);
                cairo_set_source(cr, g);
                cairo_paint(cr);
                cairo_pattern_destroy(g);
                setRGB(cr, {0.55, 0.75, 0.5});
                cairo_move_to(cr, 0, skyHigh);
                // The sine completes one period over 960, so the hills have the same height at
                // both edges and copies placed side by side join up. The crest is at x 240, y
                // 1968, the dip at x 720, y 2088.
                for (int x = 0; x <= 960; x += 40) cairo_line_to(cr, x, skyHigh - 120 - 60 * std::sin(x * PI / 480));
                cairo_line_to(cr, 960, skyHigh);
                cairo_close_path(cr);
                cairo_fill(cr);
            }));
    job.png("back_5.png", draw(960, 124, [](cairo_t* cr) {
                fillRect(cr, 0, 60, 960, 64, {0.35, 0.55, 0.3});
                setRGB(cr, {0.3, 0.5, 0.25});
                for (int x = 0; x < 960; x += 60) {
                    // PI to 2 * PI is the upper half circle because y points down. The 16 bumps
                    // meet edge to edge from x 0 to 960 and rise to y 32; above them the picture
                    // stays transparent.
                    cairo_arc(cr, x + 30, 62, 30, PI, 2 * PI);
                    cairo_fill(cr);
                }
            }));
    auto ground = [](int w, bool surface) {
        return draw(w, 112, [w, surface](cairo_t* cr) {
            fillRect(cr, 0, 0, w, 112, {0.6, 0.4, 0.2});
            if (surface) fillRect(cr, 0, 0, w, 22, {0.3, 0.7, 0.25});
            setRGB(cr, {0.5, 0.32, 0.15});
            for (int k = 0; k < 4; ++k) {
                // Spreads four pebbles evenly with 20 left at either end: for w = 128 they sit at
                // about 20, 49, 79 and 108. With a surface they start at y 60, which keeps them
                // below the 22 of grass.
                cairo_arc(cr, 20 + k * (w - 40) / 3.0, surface ? 60 + 15 * (k % 2) : 40 + 20 * (k % 2), 6, 0, 2 * PI);
                cairo_fill(cr);
            }
        });
    };
    job.png("road_1.png", ground(102, true));
    job.png("road_2.png", ground(128, true));
    job.png("road_5.png", ground(128, true));
    job.png("road_3.png", ground(128, false));
    job.png("road_4.png", ground(102, false));
    job.png("back_2.png", draw(100, 80, [](cairo_t* cr) {
                setRGB(cr, {0.2, 0.6, 0.2});
                for (double cx : {30.0, 50.0, 70.0}) {
                    cairo_arc(cr, cx, 50, 28, 0, 2 * PI);
                    cairo_fill(cr);
                }
            }));
    job.png("enemy.png", draw(80, 80, [](cairo_t* cr) {
                cairo_arc(cr, 40, 46, 32, 0, 2 * PI);
                setRGB(cr, {0.55, 0.2, 0.6});
                cairo_fill(cr);
                setRGB(cr, {1, 1, 1});
                for (double ex : {28.0, 52.0}) {
                    cairo_arc(cr, ex, 38, 7, 0, 2 * PI);
                    cairo_fill(cr);
                }
            }));
    job.png("star.png", draw(73, 71, [](cairo_t* cr) {
                starPath(cr, 36.5, 37, 34, 15, 5, -PI / 2);
                setRGB(cr, {1.0, 0.82, 0.1});
                cairo_fill_preserve(cr);
                setRGB(cr, {0.7, 0.45, 0.05});
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
            }));
    job.png("gameover.png", button(400, 140, "GAME OVER", {0.7, 0.15, 0.15}));
    job.png("back.png", button(200, 80, "BACK", {0.2, 0.5, 0.8}));
    job.png("score.png", draw(120, 40, [](cairo_t* cr) {
                outlinedText(cr, "SCORE", 60, 20, 28, {1, 0.9, 0.3}, {1, 0.6, 0.1}, {0.3, 0.15, 0}, 3);
            }));
    // Ten glyphs 26 by 31 in a row: 1 to 9 first, then 0.
    job.png("shu.png", draw(260, 31, [](cairo_t* cr) {
                for (int i = 0; i < 10; ++i) {
                    // The modulo sends the last cell to 0. The digit 7 is in cell 6, centred at 13
                    // + 156 = 169, so a change of the cell width has to be made in the picture's
                    // width as well.
                    std::string d = std::to_string((i + 1) % 10);
                    outlinedText(cr, d, 13 + 26 * i, 15.5, 26, {1, 1, 1}, {0.9, 0.9, 0.6}, {0.2, 0.2, 0.2}, 2);
                }
            }));
    job.png("MainMenu.png", draw(640, 1136, [](cairo_t* cr) {
                cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 1136);
                cairo_pattern_add_color_stop_rgb(g, 0, 0.3, 0.55, 0.9);
                cairo_pattern_add_color_stop_rgb(g, 1, 0.6, 0.85, 0.6);
                cairo_set_source(cr, g);
                cairo_paint(cr);
                cairo_pattern_destroy(g);
                outlinedText(cr, "RUN!", 320, 300, 140, {1, 0.9, 0.3}, {1, 0.5, 0.1}, {0.3, 0.1, 0}, 6);
            }));
    const char* items[3][2] = {{"newGame", "NEW GAME"}, {"continue", "CONTINUE"}, {"about", "ABOUT"}};
    for (auto& it : items) {
        job.png(std::string(it[0]) + "A.png", button(240, 70, it[1], {0.9, 0.5, 0.1}));
        // The A and B pictures differ only in the pressed flag, so they have the same size and can
        // replace each other in place.
        job.png(std::string(it[0]) + "B.png", button(240, 70, it[1], {0.9, 0.5, 0.1}, true));
    }
    auto note = [](bool on, bool pressed) {
        return draw(80, 80, [=](cairo_t* cr) {
            cairo_arc(cr, 40, 40, 36, 0, 2 * PI);
            setRGB(cr, pressed ? RGB{0.2, 0.4, 0.65} : RGB{0.3, 0.55, 0.85});
            cairo_fill(cr);
            setRGB(cr, {1, 1, 1});
            cairo_arc(cr, 32, 52, 9, 0, 2 * PI);
            cairo_fill(cr);
            // The stem starts at x 38, inside the head, which reaches x 41, so the two fills read
            // as one shape.
            cairo_rectangle(cr, 38, 20, 5, 33);
            cairo_fill(cr);
            // The slash comes last so that it lies over the note.
            if (!on) {
                cairo_set_line_width(cr, 6);
                setRGB(cr, {0.9, 0.15, 0.15});
                cairo_move_to(cr, 16, 16);
                cairo_line_to(cr, 64, 64);
                cairo_stroke(cr);
            }
        });
    };
    job.png("sound-on-A.png", note(true, false));
    job.png("sound-on-B.png", note(true, true));
    job.png("sound-off-A.png", note(false, false));
    job.png("sound-off-B.png", note(false, true));
    job.png("tb.png", draw(600, 400, [](cairo_t* cr) {
                roundRect(cr, 4, 4, 592, 392, 30);
                setRGB(cr, {0.98, 0.95, 0.85});
                cairo_fill_preserve(cr);
                setRGB(cr, {0.6, 0.45, 0.25});
                cairo_set_line_width(cr, 6);
                cairo_stroke(cr);
            }));
    job.png("about.png", draw(200, 60, [](cairo_t* cr) {
                outlinedText(cr, "ABOUT", 100, 30, 40, {1, 1, 1}, {0.8, 0.9, 1}, {0.1, 0.2, 0.4}, 3);
            }));
    job.png("backA.png", button(80, 80, "<", {0.2, 0.5, 0.8}));
    job.png("backB.png", button(80, 80, "<", {0.2, 0.5, 0.8}, true));
}

}  // namespace

// Returns true only if all the pictures, the sound and the font copies were written. After a false
// result the folder may hold part of the set, since nothing is removed.
bool writeExtraGames(const std::string& out) {
    Job job;
    job.out = out;
    makeDirs(out + "/fonts");
    blocksPictures(job);
    chessPictures(job);
    runnerPictures(job);
    // As in Job::png, the call comes before && so that an earlier failure does not skip the sound;
    // the same goes for the font below.
    job.ok = writeWav(out + "/floor.wav") && job.ok;
    // The title font of the falling-blocks game, under both names its screens use.
    job.ok = writeMarkerFont(out) && job.ok;
    return job.ok;
}

}  // namespace assetgen
