/*
 * Reads sprite sheet lists and stores their frames by name, holding one reference to each stored
 * frame. The loaders resolve the file and pass its text to addFrames, which checks the whole list
 * before it stores anything. Three maps work together: _frames holds the frames, _framesByFile
 * lists the names a file brought in, and _fileOfFrame tells which file owns a name now. Removal by
 * file follows the last one, so a name taken over since then survives. Lookups return borrowed
 * pointers, which a caller must retain to keep past removal.
 */
#include "sprites/SpriteFrameCache.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "base/Log.h"
#include "base/Value.h"
#include "platform/FileUtils.h"
#include "platform/Plist.h"
#include "sprites/TextureCache.h"

namespace fennel2d {
namespace {

SpriteFrameCache* g_frameCache = nullptr;

// Numbers of a "{{x,y},{w,h}}" or "{x,y}" string; false on anything else.
bool parseNumbers(const std::string& text, size_t expected, float* out) {
    // A small scanner in which wantNumber alternates between number and comma, and depth tracks
    // the braces. Grouping is not checked, so "{1,2,3,4}" passes like "{{1,2},{3,4}}". "{1 2}"
    // fails for want of a comma. On failure, out may already hold the first numbers.
    size_t count = 0;
    const char* p = text.c_str();
    int depth = 0;
    bool wantNumber = true;
    while (*p) {
        char c = *p;
        if (c == ' ' || c == '\t') { ++p; continue; }
        if (c == '{') { ++depth; ++p; continue; }
        if (c == '}') { if (--depth < 0) return false; ++p; continue; }
        if (c == ',') { if (wantNumber) return false; wantNumber = true; ++p; continue; }
        if (!wantNumber) return false;
        char* end = nullptr;
        double v = std::strtod(p, &end);
        // strtod leaves end at p when it read no number. The count is tested before the write
        // below, so out gets no more than `expected` values.
        if (end == p || !isFloatNumber(v) || count >= expected) return false;
        out[count++] = float(v);
        wantNumber = false;
        p = end;
    }
    // The last test refuses a trailing comma, as in "{1,2,}", where the count and the braces are
    // right.
    return depth == 0 && count == expected && !wantNumber;
}

// Holds a frame's data apart from the cache until the whole list has passed its checks.
struct ParsedFrame {
    std::string name;
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size original;
};

const Value* find(const ValueMap& m, const char* key) {
    auto it = m.find(key);
    return it == m.end() ? nullptr : &it->second;
}

bool isNumber(const Value* v) {
    return v && (v->getType() == Value::Type::INTEGER || v->getType() == Value::Type::DOUBLE ||
                 v->getType() == Value::Type::STRING);
}

// One frame's dictionary; `why` says what is wrong when false.
bool parseFrame(const std::string& name, const ValueMap& d, int format, ParsedFrame& f, std::string& why) {
    f.name = name;
    // Scratch space shared by rectKey and pairKey; each copies its numbers out before another call
    // can overwrite them.
    float n[4];
    // The three helpers write their target only after the value was accepted and set `why` before
    // returning false, so the branches below can simply return.
    auto rectKey = [&](const char* key, Rect& r) {
        const Value* v = find(d, key);
        if (!v || v->getType() != Value::Type::STRING || !parseNumbers(v->asString(), 4, n)) {
            why = "frame " + name + ": bad or missing " + key;
            return false;
        }
        r = Rect(n[0], n[1], n[2], n[3]);
        return true;
    };
    auto pairKey = [&](const char* key, float& a, float& b) {
        const Value* v = find(d, key);
        if (!v || v->getType() != Value::Type::STRING || !parseNumbers(v->asString(), 2, n)) {
            why = "frame " + name + ": bad or missing " + key;
            return false;
        }
        a = n[0];
        b = n[1];
        return true;
    };
    auto number = [&](const char* key, float& out) {
        const Value* v = findField(d, key);
        if (!isNumber(v)) {
            why = "frame " + name + ": bad or missing " + key;
            return false;
        }
        out = v->asFloat();
        return true;
    };

    // Format 0 gives each value its own key, 1 and 2 use brace strings, with rotation read only
    // for 2, and 3 carries the same data under other keys. In all of them a missing offset means
    // zero and a missing original size means the rect's size, while a key that is present but
    // malformed fails the frame.
    if (format == 0) {
        float x, y, w, h, ox = 0, oy = 0, W, H;
        if (!number("x", x) || !number("y", y) || !number("width", w) || !number("height", h)) return false;
        if (findField(d, "offsetX") && !number("offsetX", ox)) return false;
        if (findField(d, "offsetY") && !number("offsetY", oy)) return false;
        // Set before the optional keys are read, as these stay when a key is absent. With width 60
        // and originalWidth -100 the original width ends as 100; without that key it is 60.
        W = w; H = h;
        if (findField(d, "originalWidth") && !number("originalWidth", W)) return false;
        if (findField(d, "originalHeight") && !number("originalHeight", H)) return false;
        f.rect = Rect(x, y, w, h);
        f.offset = Vec2(ox, oy);
        // Old writers stored the untrimmed size as negative numbers.
        f.original = Size(std::fabs(W), std::fabs(H));
    } else if (format == 1 || format == 2) {
        if (!rectKey("frame", f.rect)) return false;
        if (format == 2) {
            const Value* r = findField(d, "rotated");
            // A missing key means not rotated, and the pointer test keeps asBool from being called
            // through null.
            f.rotated = r && r->asBool();
        }
        float a = 0, b = 0;
        if (find(d, "offset") && !pairKey("offset", a, b)) return false;
        f.offset = Vec2(a, b);
        // The two variables are reused: they start as the rect's size and keep it when sourceSize
        // is absent, because pairKey is then not called.
        a = f.rect.size.width;
        b = f.rect.size.height;
        if (find(d, "sourceSize") && !pairKey("sourceSize", a, b)) return false;
        f.original = Size(a, b);
    } else {  // format 3
        float a = 0, b = 0;
        if (!rectKey("textureRect", f.rect)) return false;
        const Value* r = findField(d, "textureRotated");
        f.rotated = r && r->asBool();
        if (find(d, "spriteOffset") && !pairKey("spriteOffset", a, b)) return false;
        f.offset = Vec2(a, b);
        a = f.rect.size.width;
        b = f.rect.size.height;
        if (find(d, "spriteSourceSize") && !pairKey("spriteSourceSize", a, b)) return false;
        f.original = Size(a, b);
    }
    // Zero sizes pass, and offsets may be negative, since a trimmed picture can sit on either side
    // of the centre. The upper limits depend on the texture and are tested in addFrames.
    if (f.rect.origin.x < 0 || f.rect.origin.y < 0 || f.rect.size.width < 0 || f.rect.size.height < 0 ||
        f.original.width < 0 || f.original.height < 0) {
        why = "frame " + name + ": negative rectangle";
        return false;
    }
    return true;
}

// Keeps the slash: "ui/menu.plist" gives "ui/", and a bare file name gives an empty string.
std::string directoryOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    if (!g_frameCache) g_frameCache = new SpriteFrameCache();
    return g_frameCache;
}

void SpriteFrameCache::destroyInstance() {
    delete g_frameCache;
    g_frameCache = nullptr;
}

SpriteFrameCache::~SpriteFrameCache() { removeSpriteFrames(); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    auto* fu = FileUtils::getInstance();
    std::string full = fu->fullPathForFilename(plist);
    if (full.empty()) {
        logWarning("[SpriteFrameCache] %s: file not found", plist.c_str());
        return false;
    }
    std::string text = fu->getStringFromFile(full);
    // With no texture given, addFrames finds one from the list's metadata or its file name, using
    // this directory.
    return addFrames(text, full, nullptr, directoryOf(full));
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    auto* fu = FileUtils::getInstance();
    std::string full = fu->fullPathForFilename(plist);
    if (full.empty()) {
        logWarning("[SpriteFrameCache] %s: file not found", plist.c_str());
        return false;
    }
    Texture2D* tex = TextureCache::getInstance()->addImage(textureFile);
    if (!tex) {
        logWarning("[SpriteFrameCache] %s: cannot load the texture %s", plist.c_str(), textureFile.c_str());
        return false;
    }
    // The directory is left empty because addFrames reads it only when it has to find the texture
    // itself.
    return addFrames(fu->getStringFromFile(full), full, tex, {});
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    if (!texture) {
        logWarning("[SpriteFrameCache] %s: no texture given", plist.c_str());
        return false;
    }
    auto* fu = FileUtils::getInstance();
    std::string full = fu->fullPathForFilename(plist);
    if (full.empty()) {
        logWarning("[SpriteFrameCache] %s: file not found", plist.c_str());
        return false;
    }
    return addFrames(fu->getStringFromFile(full), full, texture, {});
}

bool SpriteFrameCache::addSpriteFramesWithFileContent(const std::string& plistText,
                                                      const std::string& nameForLog, Texture2D* texture) {
    if (!texture) {
        logWarning("[SpriteFrameCache] %s: no texture given", nameForLog.c_str());
        return false;
    }
    // The log name doubles as the key the frames are recorded under, so the same string later
    // removes them through removeSpriteFramesFromFile. Two texts given one name share one record.
    return addFrames(plistText, nameForLog, texture, {});
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    // The argument is first tried as the stored key itself, which covers full paths and names
    // given with plist text. The file loaders store resolved paths, so a relative name is resolved
    // and looked up again below.
    if (_framesByFile.count(plist)) return true;
    auto* fu = FileUtils::getInstance();
    if (!fu->isFileExist(plist)) return false;
    return _framesByFile.count(fu->fullPathForFilename(plist)) != 0;
}

// Runs in a fixed order: parse the text, parse each frame, settle the texture, check the bounds,
// then store. Every failure returns before the first map is touched, so a refused list leaves
// earlier frames and their owners unchanged.
bool SpriteFrameCache::addFrames(const std::string& plistText, const std::string& plistKey, Texture2D* texture,
                                 const std::string& textureDir) {
    const char* name = plistKey.c_str();
    if (plistText.empty()) {
        logWarning("[SpriteFrameCache] %s: empty or unreadable file", name);
        return false;
    }
    ValueMap root;
    if (!parsePlistDictionary(plistText, plistKey, root)) {
        logWarning("[SpriteFrameCache] %s: not a property list", name);
        return false;
    }
    const Value* framesV = find(root, "frames");
    if (!framesV || framesV->getType() != Value::Type::MAP) {
        logWarning("[SpriteFrameCache] %s: no frames dictionary", name);
        return false;
    }
    // Stays 0 when the list has no metadata dictionary or no format key.
    int format = 0;
    // Filled from textureFileName, or from realTextureFileName when the first is missing or empty.
    // It matters only if the caller gave no texture.
    std::string textureName;
    const Value* metaV = find(root, "metadata");
    if (metaV && metaV->getType() == Value::Type::MAP) {
        const ValueMap& meta = metaV->asValueMap();
        if (const Value* f = find(meta, "format")) format = f->asInt();
        if (const Value* t = find(meta, "textureFileName")) textureName = t->asString();
        if (textureName.empty())
            if (const Value* t = find(meta, "realTextureFileName")) textureName = t->asString();
    }
    if (format < 0 || format > 3) {
        logWarning("[SpriteFrameCache] %s: unsupported format %d", name, format);
        return false;
    }

    // Check everything before adding anything: a damaged list adds no frames.
    std::vector<ParsedFrame> parsed;
    for (const auto& kv : framesV->asValueMap()) {
        if (kv.second.getType() != Value::Type::MAP) {
            logWarning("[SpriteFrameCache] %s: frame %s is not a dictionary", name, kv.first.c_str());
            return false;
        }
        ParsedFrame f;
        std::string why;
        if (!parseFrame(kv.first, kv.second.asValueMap(), format, f, why)) {
            logWarning("[SpriteFrameCache] %s: %s", name, why.c_str());
            return false;
        }
        parsed.push_back(std::move(f));
    }

    if (!texture) {
        if (textureName.empty()) {
            // No metadata: the texture is the plist's own name as a PNG.
            std::string base = plistKey;
            size_t dot = base.find_last_of('.');
            size_t slash = base.find_last_of('/');
            // Only a dot after the last slash starts an extension. "ui/menu.plist" is cut to
            // "ui/menu" and ends as "menu.png", while "a.b/menu" is not cut at its directory's
            // dot.
            if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) base.erase(dot);
            textureName = base.substr(base.find_last_of('/') == std::string::npos ? 0 : base.find_last_of('/') + 1) + ".png";
        }
        std::string texturePath = FileUtils::getInstance()->fullPathForNameInFile(textureName, textureDir);
        texture = texturePath.empty() ? nullptr : TextureCache::getInstance()->addImage(texturePath);
        if (!texture) {
            logWarning("[SpriteFrameCache] %s: cannot load the texture %s", name, textureName.c_str());
            return false;
        }
    }

    // A region outside the texture would read past its pixels when drawn.
    const float tw = float(texture->getPixelsWide()), th = float(texture->getPixelsHigh());
    for (const auto& f : parsed) {
        // The rect holds the size as displayed, so a rotated frame swaps its sides in the texture.
        // A 60x40 frame at x = 80 in a texture 128 wide fits when rotated (80+40 = 120) but not
        // upright (80+60 = 140). Touching the edge exactly is allowed.
        float w = f.rotated ? f.rect.size.height : f.rect.size.width;
        float h = f.rotated ? f.rect.size.width : f.rect.size.height;
        if (f.rect.origin.x + w > tw || f.rect.origin.y + h > th) {
            logWarning("[SpriteFrameCache] %s: frame %s lies outside the %dx%d texture", name, f.name.c_str(),
                texture->getPixelsWide(), texture->getPixelsHigh());
            return false;
        }
    }

    // Nothing after this point returns false. An earlier load under the same key is extended, not
    // replaced, so its names stay listed; a list with no frames still gets an entry and counts as
    // loaded.
    auto& names = _framesByFile[plistKey];
    for (const auto& f : parsed) {
        // Made without the pool, so the cache's reference is the only one.
        auto* frame = new SpriteFrame();
        frame->initWithTexture(texture, f.rect, f.rotated, f.offset, f.original);
        addSpriteFrame(frame, f.name);
        // Gives up the reference from new and leaves the one addSpriteFrame took.
        // removeUnusedSpriteFrames depends on that count of 1.
        frame->release();
        names.insert(f.name);
        // Must come after addSpriteFrame, which erases the owner of the name. For a name that
        // another file brought in earlier, ownership passes to this one.
        _fileOfFrame[f.name] = plistKey;
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    // Retained first, because storing the frame already held under this name would otherwise
    // release its last reference before it is stored again.
    frame->retain();
    auto it = _frames.find(name);
    if (it != _frames.end()) {
        it->second->release();
        it->second = frame;
    } else {
        _frames[name] = frame;
    }
    // A frame added by hand belongs to no file. The name may stay in a file's list in
    // _framesByFile, but removeSpriteFramesFromFile compares owners and passes over it.
    _fileOfFrame.erase(name);
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = _frames.find(name);
    if (it == _frames.end()) {
        logWarning("[SpriteFrameCache] frame not found: %s", name.c_str());
        return nullptr;
    }
    return it->second;
}

bool SpriteFrameCache::hasSpriteFrame(const std::string& name) const { return _frames.count(name) != 0; }

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto it = _frames.find(name);
    if (it == _frames.end()) return;
    it->second->release();
    _frames.erase(it);
    // The owning file's list has to lose the name too. Once the list is empty its entry goes as
    // well, and isSpriteFramesWithFileLoaded then reports the file as not loaded.
    auto owner = _fileOfFrame.find(name);
    if (owner != _fileOfFrame.end()) {
        auto names = _framesByFile.find(owner->second);
        if (names != _framesByFile.end()) {
            names->second.erase(name);
            if (names->second.empty()) _framesByFile.erase(names);
        }
        _fileOfFrame.erase(owner);
    }
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto it = _framesByFile.find(plist);
    if (it == _framesByFile.end()) {
        auto* fu = FileUtils::getInstance();
        // Reached when the argument is not a stored key; as in isSpriteFramesWithFileLoaded, its
        // resolved path is tried next.
        if (!fu->isFileExist(plist)) return;
        it = _framesByFile.find(fu->fullPathForFilename(plist));
        if (it == _framesByFile.end()) return;
    }
    // Names and key are taken out before the erase, which invalidates `it` and everything it
    // refers to.
    std::set<std::string> names = std::move(it->second);
    std::string key = it->first;
    _framesByFile.erase(it);
    // If two files both brought in "hero", the later one owns it: removing the earlier file skips
    // that name, and removing the later one releases the frame.
    for (const auto& n : names) {
        auto owner = _fileOfFrame.find(n);
        // A frame replaced since by another file or by hand stays.
        if (owner == _fileOfFrame.end() || owner->second != key) continue;
        _fileOfFrame.erase(owner);
        auto f = _frames.find(n);
        if (f != _frames.end()) {
            f->second->release();
            _frames.erase(f);
        }
    }
}

// A count of 1 means that only the cache holds the frame. A sprite copies a frame's values and
// retains the texture, not the frame, so a frame on screen can be dropped here without changing
// the sprite.
void SpriteFrameCache::removeUnusedSpriteFrames() {
    std::vector<std::string> unused;
    for (const auto& kv : _frames)
        if (kv.second->getReferenceCount() == 1) unused.push_back(kv.first);
    // Done in a second pass, because removeSpriteFrameByName erases from _frames and would
    // invalidate the iterator of the loop above.
    for (const auto& n : unused) removeSpriteFrameByName(n);
}

// The maps are emptied together, so no file still counts as loaded and no name keeps an owner
// without a frame.
void SpriteFrameCache::removeSpriteFrames() {
    for (auto& kv : _frames) kv.second->release();
    _frames.clear();
    _framesByFile.clear();
    _fileOfFrame.clear();
}

} // namespace fennel2d
