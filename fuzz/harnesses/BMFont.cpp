// Bitmap fonts: the .fnt text alone, then as a file beside the generated
// pages, laid out with texts that take every path of the layout (wrapping,
// long words, alignments, code points the font lacks).
#include "FuzzSupport.h"
#include "Harnesses.h"
#include "labels/Label.h"

namespace vexo_fuzz {

int fuzzBMFont(const uint8_t* data, size_t size) {
    Session session;
    const std::string fnt = text(data, size);
    fennel2d::BMFont parsed;
    std::string error;
    if (!fennel2d::BMFont::parse(fnt, parsed, error)) FUZZ_CHECK(!error.empty(), "a refused font gives no reason");

    session.providePictures();
    session.write("fuzz.fnt", data, size);
    const char* const texts[] = {"", "Score 1234567890", "LEVEL 12\nStars 3/3  ", "a verylongwordthatcannotfit x",
                                 "\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80 \xFF\xFE broken"};
    fennel2d::Label* label = fennel2d::Label::createWithBMFont("fuzz.fnt", texts[1], fennel2d::TextHAlignment::CENTER, 120);
    if (!label) return 0;
    const fennel2d::TextHAlignment aligns[] = {fennel2d::TextHAlignment::LEFT, fennel2d::TextHAlignment::CENTER,
                                               fennel2d::TextHAlignment::RIGHT};
    int n = 0;
    for (const char* t : texts) {
        label->setString(t);
        label->setAlignment(aligns[n % 3], fennel2d::TextVAlignment(n % 3));
        label->setDimensions(float(n * 40), float(n % 2) * 50);
        session.drawAndStep(label, 1);
        ++n;
    }
    return 0;
}

}  // namespace vexo_fuzz
