/*
 * Maps short sheet names to file paths and registers each screen's sheets in the sprite-frame
 * cache. Every screen loader except the preload one goes through addImage, which picks the decoded
 * PNG or the packaged WebP sheet by sheet. decodeSheet produces the PNG, and the same step repairs
 * one that does not load. The static names are empty until init() has run, so code that reads
 * them, such as getSBN and getPauseFont, depends on that call, while the screen loaders use
 * literal names and do not.
 */
#include "services/AssetsHelper.h"

#include "base/GLView.h"
#include "base/Log.h"
#include "media/Image.h"
#include "platform/FileUtils.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteBatchNode.h"
#include "sprites/SpriteFrameCache.h"
#include "sprites/TextureCache.h"

using fennel2d::FileUtils;

std::string AssetsHelper::MENU_PLIST;
std::string AssetsHelper::MENU_BG_PLIST;
std::string AssetsHelper::MENU_COMMON_PLIST;
std::string AssetsHelper::WORLDS_PLIST;
std::string AssetsHelper::LEVEL_COMMON_PLIST;
std::string AssetsHelper::LEVEL_COMMON_IMAGE;
std::string AssetsHelper::GAME_DIALOG_PLIST;
std::string AssetsHelper::BUBBLES_PLIST;
std::string AssetsHelper::BUBBLES_IMAGE;
std::string AssetsHelper::GAME_COMMON_PLIST;
std::string AssetsHelper::GAME_UI_PLIST;
std::string AssetsHelper::ACHIVEMENT_PLIST;
std::string AssetsHelper::ARCADE_ACHIVEMENT_PLIST;
std::string AssetsHelper::FONT_DEFAULT;
std::string AssetsHelper::FONT_DEFAULT_SMALL;
std::string AssetsHelper::FONT_PAUSE_FONT;
std::string AssetsHelper::FONT_TOP_SCORE;
std::string AssetsHelper::FONT_SCORE;
std::string AssetsHelper::FONT_COMB;
std::string AssetsHelper::TEXTURE_NAME_GUI_DEFEND_FLAG;
int AssetsHelper::Language = 0;

namespace {

std::string plistPath(const std::string& name) { return "images/" + name + ".plist"; }
std::string webpPath(const std::string& name) { return "images/" + name + ".webp"; }
std::string pngPath(const std::string& name) { return FileUtils::getInstance()->getWritablePath() + name + ".png"; }

// A decoded sheet that does not load (cut off, damaged) is decoded once more
// from the packaged one; when that fails too it is removed, so later screens
// take the WebP rather than trying again.
bool decodedSheetLoads(const std::string& name) {
    // The texture is tried on its own first, so a bad PNG is found before any frames are
    // registered against it.
    fennel2d::TextureCache* textures = fennel2d::TextureCache::getInstance();
    if (textures->addImage(pngPath(name))) return true;
    fennel2d::logWarning("decoded sheet %s.png does not load: decoding it again", name.c_str());
    // The second trial load runs only if decoding succeeded. Either failure leads to the removal
    // below, after which addImage finds no PNG and goes straight to the WebP.
    if (AssetsHelper::decodeSheet(name) && textures->addImage(pngPath(name))) return true;
    FileUtils::getInstance()->removeFile(pngPath(name));
    return false;
}

} // namespace

bool AssetsHelper::decodeSheet(const std::string& name) {
    FileUtils* files = FileUtils::getInstance();
    const std::string outPath = pngPath(name);
    const std::string source = files->fullPathForFilename(webpPath(name));
    std::vector<uint8_t> bytes;
    // A sheet that cannot be found leaves bytes empty, which the combined test below turns into
    // false before any decoding or writing is tried.
    if (!source.empty()) bytes = files->getDataFromFile(source);
    // saveToFile writes a temporary file and renames it over the old one,
    // so a crash half-way never leaves a cut-off PNG that later screens
    // would prefer to the WebP.
    fennel2d::Image image;
    if (bytes.empty() || !image.initWithImageData(bytes) || !image.saveToFile(outPath)) return false;
    fennel2d::log("writePath:%s", outPath.c_str());
    return true;
}

// Fills in the shared names and records the current language as a plain int. Sheet names carry no
// folder or extension because the path helpers add them, whereas font names are complete relative
// paths.
void AssetsHelper::init() {
    Language = static_cast<int>(fennel2d::getCurrentLanguage());
    MENU_PLIST = "menu";
    MENU_BG_PLIST = "menu_bg";
    MENU_COMMON_PLIST = "menu_common";
    WORLDS_PLIST = "worlds";
    LEVEL_COMMON_PLIST = "level_common";
    LEVEL_COMMON_IMAGE = "level_common";
    GAME_DIALOG_PLIST = "game_dialog";
    BUBBLES_PLIST = "bubbles";
    BUBBLES_IMAGE = "bubbles";
    GAME_COMMON_PLIST = "game_common";
    GAME_UI_PLIST = "game_ui";
    ACHIVEMENT_PLIST = "achivement";
    ARCADE_ACHIVEMENT_PLIST = "arcade_achivement";
    FONT_DEFAULT = "fonts/default.fnt";
    FONT_DEFAULT_SMALL = "fonts/default_small.fnt";
    FONT_PAUSE_FONT = "fonts/default.fnt";
    FONT_TOP_SCORE = "fonts/top_score.fnt";
    FONT_SCORE = "fonts/score.fnt";
    FONT_COMB = "fonts/comb.fnt";
    TEXTURE_NAME_GUI_DEFEND_FLAG = "die_%03d.png,11";
}

// Answers false for every language; the value stored in Language is not consulted.
bool AssetsHelper::isChinese() { return false; }

// The null test must come first, because building a std::string from a null pointer is undefined
// behaviour.
bool AssetsHelper::isReleasePngExist(const char* file) {
    if (!file) return false;
    return isReleasePngExist(std::string(file));
}

bool AssetsHelper::isReleasePngExist(const std::string& file) {
    // With an empty name the path below would be the writable folder itself, so it is turned away
    // before the lookup.
    if (file.empty()) return false;
    // The full path is absolute, so this looks in the writable folder only.
    return FileUtils::getInstance()->isFileExist(FileUtils::getInstance()->getWritablePath() + file);
}

// The existence test has to come first: decodedSheetLoads answers a failed load by decoding, so
// without the test every sheet that has no PNG would be decoded here. If menu.png is absent,
// "menu" goes directly to images/menu.webp.
void AssetsHelper::addImage(const std::string& name) {
    if (isReleasePngExist(name + ".png") && decodedSheetLoads(name)) {
        addImagePng(name);
    } else {
        addImageWebp(name);
    }
}

// Pairs the packaged frame list with the PNG in the writable folder, so both versions of a sheet
// must share one frame layout.
void AssetsHelper::addImagePng(const std::string& name) {
    std::string texture = pngPath(name);
    fennel2d::log("pngFile:%s", texture.c_str());
    fennel2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plistPath(name), texture);
}

void AssetsHelper::addImageWebp(const std::string& name) {
    fennel2d::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plistPath(name), webpPath(name));
}

// Goes by the presence of the PNG alone and registers no frames; it only returns a path for code
// that creates a sprite or batch node itself.
std::string AssetsHelper::getImageFileName(const std::string& name) {
    return isReleasePngExist(name + ".png") ? pngPath(name) : webpPath(name);
}

std::string AssetsHelper::getGameFileName(const std::string& name) { return getImageFileName(name); }

fennel2d::Sprite* AssetsHelper::getLoadingSprite() { return fennel2d::Sprite::create(getImageFileName("loading")); }

std::string AssetsHelper::getPauseFont() { return FONT_PAUSE_FONT; }

// Reads BUBBLES_IMAGE, so init() must have run; before that the name is empty and the path points
// at no sheet.
fennel2d::SpriteBatchNode* AssetsHelper::getSBN() {
    return fennel2d::SpriteBatchNode::create(getImageFileName(BUBBLES_IMAGE), 100);
}

void AssetsHelper::loadMenuScene() {
    addImage("menu");
    addImage("menu_bg");
    addImage("menu_common");
}

// level_common and game_dialog are also named by other loaders, so each screen lists its full set
// and does not depend on which screen came before it.
void AssetsHelper::loadWorldSelectScene() {
    addImage("worlds");
    addImage("level_common");
    addImage("game_dialog");
}

void AssetsHelper::loadLevelScene() {
    addImage("level_common");
    addImage("game_dialog");
}

void AssetsHelper::loadGameScene() {
    addImage("bubbles");
    addImage("game_common");
    addImage("game_ui");
}

void AssetsHelper::loadAchivementScene() {
    addImage("achivement");
    addImage("game_dialog");
}

void AssetsHelper::loadArcadeAchivementScene() {
    addImage("arcade_achivement");
    addImage("game_dialog");
}

// Calls the WebP path directly, so a preload.png in the writable folder is neither looked for nor
// decoded.
void AssetsHelper::loadPreLoadScene() { addImageWebp("preload"); }
