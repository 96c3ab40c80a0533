#pragma once
// Pictures in memory and on disk: WebP and PNG decoding, PNG encoding.
// Pixels are RGBA8, straight alpha, rows top to bottom, as Texture2D keeps them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fennel2d {

class Image {
public:
    enum class Format { UNKNOWN, PNG, WEBP };

    Image() = default;

    // Decodes PNG or WebP bytes (told apart by their signature). On failure
    // the image stays empty and getLastError() says why.
    bool initWithImageData(const uint8_t* data, size_t length);
    bool initWithImageData(const std::vector<uint8_t>& data) {
        return initWithImageData(data.data(), data.size());
    }
    // Reads through FileUtils (search paths). Failures are logged with the
    // file's name and the reason.
    bool initWithImageFile(const std::string& path);
    // Copies width*height*4 bytes of RGBA.
    bool initWithRawData(const uint8_t* rgba, int width, int height);
    bool initWithRawData(std::vector<uint8_t> rgba, int width, int height);

    bool isEmpty() const { return _width == 0 || _height == 0; }
    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    Format getSourceFormat() const { return _format; }
    const std::vector<uint8_t>& getData() const { return _pixels; }
    // Hands the pixels over (the image is empty afterwards).
    std::vector<uint8_t> takeData();
    const std::string& getLastError() const { return _error; }

    // Writes the picture as a PNG with alpha (atomically: temporary file,
    // then rename). False, logged, on failure.
    bool saveToFile(const std::string& path) const;

    static Format detectFormat(const uint8_t* data, size_t length);

    // Codecs without an Image object. Errors go to *error when given.
    static bool decodeWebp(const uint8_t* data, size_t length, int& width, int& height,
                           std::vector<uint8_t>& rgba, std::string* error = nullptr);
    static bool decodePng(const uint8_t* data, size_t length, int& width, int& height,
                          std::vector<uint8_t>& rgba, std::string* error = nullptr);
    static bool encodePng(const uint8_t* rgba, int width, int height, std::vector<uint8_t>& out,
                          std::string* error = nullptr);
    static bool savePng(const std::string& path, const uint8_t* rgba, int width, int height,
                        std::string* error = nullptr);

    // Decoding refuses a picture wider or higher than the largest texture:
    // 4096, the side phones take, or less where the renderer says so.
    static constexpr int MAX_TEXTURE_SIDE = 4096;
    static void limitTextureSide(int side);  // lowers only; 0 or less: no limit known
    static int getMaxTextureSide();

    // zlib level used by the PNG encoder (0..9). Decoded sheets are written
    // once and read often, so speed matters more than size: default 1.
    static void setPngCompressionLevel(int level);
    static int getPngCompressionLevel();

private:
    int _width = 0, _height = 0;
    Format _format = Format::UNKNOWN;
    std::vector<uint8_t> _pixels;
    std::string _error;
};

} // namespace fennel2d
