/*
 * Holds a picture's RGBA bytes and, when a source is set, lets them be dropped and fetched again
 * on demand, with a version number telling backends when to upload anew.
 */
#include "render/Texture2D.h"

#include <utility>

#include "base/Log.h"

namespace fennel2d {

Texture2D* Texture2D::createWithPixels(int width, int height, std::vector<uint8_t> rgba) {
    auto* tex = new Texture2D();
    if (!tex->initWithPixels(width, height, std::move(rgba))) {
        delete tex;
        return nullptr;
    }
    tex->autorelease();
    return tex;
}

bool Texture2D::initWithPixels(int width, int height, std::vector<uint8_t> rgba) {
    // Widening before the multiplication keeps large sizes from overflowing int; a 2x2 picture
    // needs 16 bytes.
    if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * size_t(height) * 4) {
        logWarning("[Texture2D] bad picture: %dx%d with %zu bytes", width, height, rgba.size());
        return false;
    }
    _width = width;
    _height = height;
    _pixels = std::move(rgba);
    markDirty();
    return true;
}

const std::vector<uint8_t>& Texture2D::getPixels() const {
    if (_pixels.empty() && _source) {
        std::vector<uint8_t> again;
        if (_source(again, _width, _height) && again.size() == size_t(_width) * size_t(_height) * 4)
            _pixels = std::move(again);
        else
            logWarning("[Texture2D] %s: the pixels cannot be read again", _path.c_str());
    }
    return _pixels;
}

bool Texture2D::dropPixels() {
    if (!_source) return false;
    // Swapping with an empty vector gives the memory back, which clear() would not.
    std::vector<uint8_t>().swap(_pixels);
    return true;
}

std::vector<uint8_t> Texture2D::takePixels() {
    if (!_source) return {};
    getPixels();
    // The move leaves _pixels empty, so a later getPixels asks the source again.
    return std::move(_pixels);
}

Texture2D::~Texture2D() {
    if (backendHandle && backendDeleter) backendDeleter(backendHandle);
    backendHandle = nullptr;
}

} // namespace fennel2d
