#pragma once
// Offscreen frames of a screen drawn by the SDL renderer, and how much of a
// design-unit rectangle changed between two of them. With VEXO_SCREENSHOT_DIR
// set the named frames are also saved there.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Director.h"
#include "nodes/Node.h"
#include "render/sdl/SdlRenderer.h"

namespace screen_shots {

struct Frame {
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
};

class Shots {
public:
    // Draws through an offscreen renderer while alive, then gives the Director
    // back the renderer it had.
    Shots()
        : m_previous(fennel2d::Director::getInstance()->getRenderer()),
          m_renderer(fennel2d::SdlRenderer::createOffscreen(320, 568)) {
        if (m_renderer) fennel2d::Director::getInstance()->setRenderer(m_renderer.get());
    }
    ~Shots() { fennel2d::Director::getInstance()->setRenderer(m_previous); }
    bool ok() const { return m_renderer != nullptr; }
    Frame draw(const char* saveAs = nullptr) {
        fennel2d::Director::getInstance()->stepFrame();
        Frame f;
        EXPECT_TRUE(m_renderer->readPixels(f.rgba, f.width, f.height));
        const char* dir = std::getenv("VEXO_SCREENSHOT_DIR");
        if (dir && saveAs) m_renderer->savePng(std::string(dir) + "/" + saveAs);
        return f;
    }
    // Share of the pixels of a design-unit rectangle that differ between two frames.
    static double changed(const Frame& a, const Frame& b, const fennel2d::Rect& design) {
        const float scale = float(a.width) / 640.0f;
        const int x0 = std::max(0, int(design.getMinX() * scale)), x1 = std::min(a.width, int(design.getMaxX() * scale));
        const int y0 = std::max(0, int((1136 - design.getMaxY()) * scale));
        const int y1 = std::min(a.height, int((1136 - design.getMinY()) * scale));
        int diff = 0, total = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const size_t i = (size_t(y) * size_t(a.width) + size_t(x)) * 4;
                int d = 0;
                for (int c = 0; c < 3; ++c) d += std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c]));
                diff += d > 24;
                ++total;
            }
        }
        return total ? double(diff) / total : 0.0;
    }

    // Share of the pixels of a design-unit rectangle that stand out from the
    // rectangle's median colour: near 0 on a plain or gently shaded ground.
    static double standingOut(const Frame& f, const fennel2d::Rect& design) {
        const float scale = float(f.width) / 640.0f;
        const int x0 = std::max(0, int(design.getMinX() * scale)), x1 = std::min(f.width, int(design.getMaxX() * scale));
        const int y0 = std::max(0, int((1136 - design.getMaxY()) * scale));
        const int y1 = std::min(f.height, int((1136 - design.getMinY()) * scale));
        std::vector<int> channel[3];
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const size_t i = (size_t(y) * size_t(f.width) + size_t(x)) * 4;
                for (int c = 0; c < 3; ++c) channel[c].push_back(f.rgba[i + c]);
            }
        }
        if (channel[0].empty()) return 0.0;
        int median[3];
        for (int c = 0; c < 3; ++c) {
            std::vector<int> v = channel[c];
            std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
            median[c] = v[v.size() / 2];
        }
        size_t off = 0;
        for (size_t k = 0; k < channel[0].size(); ++k) {
            int d = 0;
            for (int c = 0; c < 3; ++c) d += std::abs(channel[c][k] - median[c]);
            off += d > 48;
        }
        return double(off) / double(channel[0].size());
    }

    // The design-unit box of the pixels that differ between two frames (empty
    // when none do).
    static fennel2d::Rect drawnBox(const Frame& a, const Frame& b) {
        const float scale = float(a.width) / 640.0f;
        int x0 = a.width, x1 = -1, y0 = a.height, y1 = -1;
        for (int y = 0; y < a.height; ++y) {
            for (int x = 0; x < a.width; ++x) {
                const size_t i = (size_t(y) * size_t(a.width) + size_t(x)) * 4;
                int d = 0;
                for (int c = 0; c < 3; ++c) d += std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c]));
                if (d <= 24) continue;
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
        }
        if (x1 < 0) return fennel2d::Rect();
        return fennel2d::Rect(x0 / scale, 1136 - (y1 + 1) / scale, (x1 + 1 - x0) / scale, (y1 + 1 - y0) / scale);
    }

private:
    fennel2d::Renderer* m_previous;
    std::unique_ptr<fennel2d::SdlRenderer> m_renderer;
};

// A node's bounding box on the screen, in design units.
inline fennel2d::Rect onScreen(fennel2d::Node* node) {
    const fennel2d::Rect box = node->getBoundingBox();
    const fennel2d::Vec2 a = node->getParent()->convertToWorldSpace(box.origin);
    const fennel2d::Vec2 b = node->getParent()->convertToWorldSpace(fennel2d::Vec2(box.getMaxX(), box.getMaxY()));
    return fennel2d::Rect(a.x, a.y, b.x - a.x, b.y - a.y);
}

// The renderer's current frame, RGBA rows.
inline std::vector<uint8_t> pixels(const fennel2d::SdlRenderer& renderer) {
    Frame f;
    EXPECT_TRUE(renderer.readPixels(f.rgba, f.width, f.height));
    return f.rgba;
}

// How two frames of one size differ: the largest colour channel difference
// and the number of pixels that differ at all.
struct Difference {
    int worst = 0;
    size_t differing = 0;
};
inline Difference difference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    Difference d;
    EXPECT_EQ(a.size(), b.size());
    for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4) {
        int most = 0;
        for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(int(a[i + c]) - int(b[i + c])));
        d.worst = std::max(d.worst, most);
        d.differing += most > 0;
    }
    return d;
}

inline fennel2d::Rect around(fennel2d::Node* node) {
    fennel2d::Vec2 at = node->getParent()->convertToWorldSpace(node->getPosition());
    const fennel2d::Size s = node->getContentSize();
    return fennel2d::Rect(at.x - s.width / 2, at.y - s.height / 2, s.width, s.height);
}

} // namespace screen_shots
