// Pictures: PNG and WebP bytes through every decoder, and a decoded picture
// encoded as PNG must decode to the same pixels.
#include "FuzzSupport.h"
#include "Harnesses.h"
#include "media/Image.h"

namespace vexo_fuzz {

int fuzzPictures(const uint8_t* data, size_t size) {
    Session session;
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    // Both decoders get the bytes whatever their format, and their results are ignored: a refusal
    // is a normal outcome here.
    fennel2d::Image::decodePng(data, size, w, h, rgba);
    rgba.clear();
    fennel2d::Image::decodeWebp(data, size, w, h, rgba);

    fennel2d::Image image;
    if (!image.initWithImageData(data, size)) {
        FUZZ_CHECK(image.isEmpty(), "a refused picture has pixels");
        return 0;
    }
    // Four bytes per pixel, so a 3 by 2 picture must hold 24. The casts come before the products,
    // so large sides are not multiplied as int.
    FUZZ_CHECK(image.getData().size() == size_t(image.getWidth()) * size_t(image.getHeight()) * 4,
               "pixel count does not match the size");
    std::vector<uint8_t> png;
    FUZZ_CHECK(fennel2d::Image::encodePng(image.getData().data(), image.getWidth(), image.getHeight(), png),
               "a decoded picture cannot be encoded");
    fennel2d::Image again;
    FUZZ_CHECK(again.initWithImageData(png), "an encoded picture does not decode: " + again.getLastError());
    // PNG is lossless, so exact equality can be asked even of a lossy WebP input: the comparison
    // starts from the decoded pixels, not from the input bytes.
    FUZZ_CHECK(again.getWidth() == image.getWidth() && again.getHeight() == image.getHeight() &&
                   again.getData() == image.getData(),
               "an encoded picture decodes to other pixels");
    return 0;
}

}  // namespace vexo_fuzz
