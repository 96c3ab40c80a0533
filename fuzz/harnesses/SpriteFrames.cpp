// Sprite frame lists: read against a texture as large as the sheets, every
// frame they name drawn once; read again from a file, where the texture's
// name comes from the list itself.
#include "FuzzSupport.h"
#include "Harnesses.h"
#include "platform/Plist.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrameCache.h"

namespace vexo_fuzz {

namespace {
// Kept for the whole process: making 16 MB of pixels per input would be most
// of the work.
fennel2d::Texture2D* sheetTexture() {
    static fennel2d::Texture2D* texture = [] {
        const int side = 2048;
        auto* t = fennel2d::Texture2D::createWithPixels(side, side, std::vector<uint8_t>(size_t(side) * side * 4, 0x80));
        t->retain();
        return t;
    }();
    return texture;
}
}  // namespace

int fuzzSpriteFrames(const uint8_t* data, size_t size) {
    Session session;
    const std::string plist = text(data, size);
    auto* cache = fennel2d::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFileContent(plist, "fuzz.plist", sheetTexture());

    fennel2d::ValueMap root;
    fennel2d::parsePlistDictionary(plist, "fuzz.plist", root);
    auto frames = root.find("frames");
    int drawn = 0;
    if (frames != root.end()) {
        for (const auto& entry : frames->second.asValueMap()) {
            if (++drawn > 64) break;
            if (!cache->hasSpriteFrame(entry.first)) continue;
            session.drawAndStep(fennel2d::Sprite::createWithSpriteFrameName(entry.first), 1);
        }
    }
    cache->removeSpriteFramesFromFile("fuzz.plist");
    FUZZ_CHECK(cache->getSpriteFrameCount() == 0, "frames stayed after their list was removed");

    cache->addSpriteFramesWithFile(session.write("file.plist", data, size));
    return 0;
}

}  // namespace vexo_fuzz
