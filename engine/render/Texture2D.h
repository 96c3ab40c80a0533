#pragma once
// A picture in memory (RGBA8, straight alpha, rows top to bottom). Backends
// upload it lazily and keep their own handle in backendHandle. A backend that
// holds the picture itself drops the copy here when the texture can fetch its
// pixels again (a pixel source: its file); getPixels then reads them anew, for
// another backend's upload or a caller that looks at them.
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
    // Empty when dropped pixels can no longer be fetched (logged).
    const std::vector<uint8_t>& getPixels() const;
    using PixelSource = std::function<bool(std::vector<uint8_t>& rgba, int width, int height)>;
    void setPixelSource(PixelSource source) { _source = std::move(source); }
    // Frees the pixels when a source can give them back; false when kept.
    bool dropPixels();
    // The same, handing them over (read anew first if dropped); empty when kept.
    std::vector<uint8_t> takePixels();
    bool hasPixelsInMemory() const { return !_pixels.empty(); }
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
    mutable std::vector<uint8_t> _pixels;
    PixelSource _source;
    unsigned _version = 1;
    std::string _path;
};

} // namespace fennel2d
