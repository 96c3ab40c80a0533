#pragma once
// Textures by file, shared by every sprite that shows them. The cache holds
// one reference to each texture; a texture with more references is in use.
#include <map>
#include <string>

#include "render/Texture2D.h"

namespace fennel2d {

class Image;

class TextureCache {
public:
    static TextureCache* getInstance();
    // Drops every texture (tests); the next getInstance is fresh.
    static void destroyInstance();

    // Loads a PNG or WebP file, resolved through FileUtils; cached by full
    // path, so two spellings of one file share a texture. Null (logged with
    // the name and the reason) when the file is missing or damaged.
    Texture2D* addImage(const std::string& path);
    // A texture from decoded pixels under a key of the caller's choosing; an
    // existing texture under that key is returned as it is.
    Texture2D* addImage(const Image& image, const std::string& key);
    // By the key addImage stored (full path), or by the name as given to
    // addImage; null when not cached. Never loads.
    Texture2D* getTextureForKey(const std::string& key) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    // Drops the textures nothing but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    size_t getTextureCount() const { return _textures.size(); }

private:
    TextureCache() = default;
    ~TextureCache();
    std::string keyFor(const std::string& path) const;
    std::map<std::string, Texture2D*> _textures;
};

} // namespace fennel2d
