#pragma once
// A picture in memory (RGBA8, straight alpha, rows top to bottom). Backends
// upload it lazily and keep their own handle in backendHandle.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"

namespace fennel2d {

class Texture2D : public Ref {
public:
    static Texture2D* createWithPixels(int width, int height, std::vector<uint8_t> rgba);
    bool initWithPixels(int width, int height, std::vector<uint8_t> rgba);
    ~Texture2D() override;

    int getPixelsWide() const { return _width; }
    int getPixelsHigh() const { return _height; }
    Size getContentSize() const { return Size(float(_width), float(_height)); }
    const std::vector<uint8_t>& getPixels() const { return _pixels; }
    // Pixels changed: backends re-upload.
    void markDirty() { ++_version; }
    unsigned getVersion() const { return _version; }
    const std::string& getPath() const { return _path; }
    void setPath(const std::string& p) { _path = p; }

    // Backend state; the deleter runs when the texture dies.
    void* backendHandle = nullptr;
    unsigned backendVersion = 0;
    std::function<void(void*)> backendDeleter;

private:
    int _width = 0, _height = 0;
    std::vector<uint8_t> _pixels;
    unsigned _version = 1;
    std::string _path;
};

} // namespace fennel2d
