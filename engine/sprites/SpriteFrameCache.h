#pragma once
// Sprite frames by name, loaded from frame-list plists (formats 0 to 3).
// A damaged or unreadable plist is logged with its name and the reason and
// adds nothing. Frame names are the plist's keys exactly ("a_001.png").
#include <map>
#include <set>
#include <string>

#include "render/Texture2D.h"
#include "sprites/SpriteFrame.h"

namespace fennel2d {

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    // Texture named by the plist's metadata (textureFileName, else
    // realTextureFileName, else the plist's own name with .png), resolved
    // beside the plist.
    bool addSpriteFramesWithFile(const std::string& plist);
    // Texture file given (resolved through FileUtils as it stands).
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    // Frames from plist text already read; `nameForLog` names it in log lines
    // and is the key removeSpriteFramesFromFile uses.
    bool addSpriteFramesWithFileContent(const std::string& plistText, const std::string& nameForLog,
                                        Texture2D* texture);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    // A frame under a name; a frame already there is replaced.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null when missing, with one log line naming the frame.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    // Presence without a log line.
    bool hasSpriteFrame(const std::string& name) const;

    void removeSpriteFrameByName(const std::string& name);
    // The frames that plist added (those still under its names).
    void removeSpriteFramesFromFile(const std::string& plist);
    // Drops the frames nothing but the cache holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();
    size_t getSpriteFrameCount() const { return _frames.size(); }

private:
    SpriteFrameCache() = default;
    ~SpriteFrameCache();
    bool addFrames(const std::string& plistText, const std::string& plistKey, Texture2D* texture,
                   const std::string& textureFromMetadataDir);
    std::map<std::string, SpriteFrame*> _frames;
    // plist key -> frame names it added; frame name -> plist key that added it
    std::map<std::string, std::set<std::string>> _framesByFile;
    std::map<std::string, std::string> _fileOfFrame;
};

} // namespace fennel2d
