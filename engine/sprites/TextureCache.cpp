/*
 * Turns picture files or decoded images into textures and keeps them in one map, so repeated
 * requests give back the same object. Files are stored under their resolved full path and decoded
 * images under the caller's key, side by side. Lookups try the text as given first and resolve it
 * through FileUtils on a miss. The map owns one reference per entry and the removal methods give
 * back just that one, so a texture retained elsewhere outlives its entry.
 */
#include "sprites/TextureCache.h"

#include <vector>

#include "base/Log.h"
#include "media/Image.h"
#include "platform/FileUtils.h"

namespace fennel2d {
namespace {
TextureCache* g_textureCache = nullptr;
}

TextureCache* TextureCache::getInstance() {
    if (!g_textureCache) g_textureCache = new TextureCache();
    return g_textureCache;
}

void TextureCache::destroyInstance() {
    delete g_textureCache;
    g_textureCache = nullptr;
}

TextureCache::~TextureCache() { removeAllTextures(); }

std::string TextureCache::keyFor(const std::string& path) const {
    if (path.empty()) return {};
    auto* fu = FileUtils::getInstance();
    if (!fu->isFileExist(path)) return {};
    return fu->fullPathForFilename(path);
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty()) {
        logWarning("[TextureCache] no file name given");
        return nullptr;
    }
    // A hit here needs no file system work. Keys chosen by callers sit in the same map, so such a
    // key wins over a file of the same spelling.
    auto found = _textures.find(path);
    if (found != _textures.end()) return found->second;
    std::string full = keyFor(path);
    if (full.empty()) {
        logWarning("[TextureCache] %s: file not found", path.c_str());
        return nullptr;
    }
    found = _textures.find(full);
    if (found != _textures.end()) return found->second;

    std::vector<uint8_t> bytes = FileUtils::getInstance()->getDataFromFile(full);
    Image image;
    if (!image.initWithImageData(bytes)) {
        logWarning("[TextureCache] %s: %s", path.c_str(), image.getLastError().c_str());
        return nullptr;
    }
    int w = image.getWidth(), h = image.getHeight();
    // The cache owns the only reference, so "unused" means exactly that.
    auto* tex = new Texture2D();
    if (!tex->initWithPixels(w, h, image.takeData())) {
        delete tex;
        return nullptr;
    }
    tex->setPath(full);
    // The file can give the pixels again, so a backend may drop this copy.
    tex->setPixelSource([full](std::vector<uint8_t>& rgba, int width, int height) {
        // The path was captured by value, so this still works after addImage has returned. Pixels
        // of another size are refused, since the file may have changed after the texture was made.
        Image again;
        if (!again.initWithImageData(FileUtils::getInstance()->getDataFromFile(full)) ||
            again.getWidth() != width || again.getHeight() != height)
            return false;
        rgba = again.takeData();
        return true;
    });
    _textures[full] = tex;
    return tex;
}

Texture2D* TextureCache::addImage(const Image& image, const std::string& key) {
    auto found = _textures.find(key);
    if (found != _textures.end()) return found->second;
    if (image.isEmpty()) {
        logWarning("[TextureCache] %s: empty picture", key.c_str());
        return nullptr;
    }
    auto* tex = new Texture2D();
    if (!tex->initWithPixels(image.getWidth(), image.getHeight(), image.getData())) {
        delete tex;
        return nullptr;
    }
    tex->setPath(key);
    _textures[key] = tex;
    return tex;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto found = _textures.find(key);
    if (found != _textures.end()) return found->second;
    std::string full = keyFor(key);
    if (full.empty()) return nullptr;
    found = _textures.find(full);
    return found == _textures.end() ? nullptr : found->second;
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    for (auto it = _textures.begin(); it != _textures.end(); ++it) {
        if (it->second == texture) {
            _textures.erase(it);
            texture->release();
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto found = _textures.find(key);
    if (found == _textures.end()) {
        // Resolving needs the file to exist, so once it is gone only the exact stored key still
        // finds the entry.
        std::string full = keyFor(key);
        if (full.empty()) return;
        found = _textures.find(full);
        if (found == _textures.end()) return;
    }
    Texture2D* tex = found->second;
    _textures.erase(found);
    tex->release();
}

void TextureCache::removeUnusedTextures() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        // A count of 1 is the map's own reference. The release comes before the erase because the
        // erase ends the iterator.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures() {
    // The entries move to a local map first, so code run by a release finds the cache already
    // empty and not a half-walked map. The clear is needed because a moved-from map has no
    // guaranteed content.
    auto textures = std::move(_textures);
    _textures.clear();
    for (auto& kv : textures) kv.second->release();
}

} // namespace fennel2d
