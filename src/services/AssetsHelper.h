#pragma once
// Names of the marble game's sprite sheets and bitmap fonts, and the loading
// of each screen's sheets. A sheet's frame list always comes from the packaged
// images/NAME.plist; its texture is the decoded NAME.png in the writable
// folder when that file exists, else images/NAME.webp.
#include <string>

namespace fennel2d {
class Sprite;
class SpriteBatchNode;
}

class AssetsHelper {
public:
    static void init();
    static bool isChinese();

    // Whether the file exists in the writable folder; false for a null name.
    static bool isReleasePngExist(const char* file);
    static bool isReleasePngExist(const std::string& file);

    // Decodes images/NAME.webp into NAME.png in the writable folder; false
    // when the sheet is missing or cannot be decoded or written.
    static bool decodeSheet(const std::string& name);

    static void addImage(const std::string& name);
    static void addImagePng(const std::string& name);
    static void addImageWebp(const std::string& name);
    static std::string getImageFileName(const std::string& name);
    static std::string getGameFileName(const std::string& name);

    static fennel2d::Sprite* getLoadingSprite();
    static std::string getPauseFont();
    static fennel2d::SpriteBatchNode* getSBN();

    static void loadMenuScene();
    static void loadWorldSelectScene();
    static void loadLevelScene();
    static void loadGameScene();
    static void loadAchivementScene();
    static void loadArcadeAchivementScene();
    static void loadPreLoadScene();

    static std::string MENU_PLIST;
    static std::string MENU_BG_PLIST;
    static std::string MENU_COMMON_PLIST;
    static std::string WORLDS_PLIST;
    static std::string LEVEL_COMMON_PLIST;
    static std::string LEVEL_COMMON_IMAGE;
    static std::string GAME_DIALOG_PLIST;
    static std::string BUBBLES_PLIST;
    static std::string BUBBLES_IMAGE;
    static std::string GAME_COMMON_PLIST;
    static std::string GAME_UI_PLIST;
    static std::string ACHIVEMENT_PLIST;
    static std::string ARCADE_ACHIVEMENT_PLIST;
    static std::string FONT_DEFAULT;
    static std::string FONT_DEFAULT_SMALL;
    static std::string FONT_PAUSE_FONT;
    static std::string FONT_TOP_SCORE;
    static std::string FONT_SCORE;
    static std::string FONT_COMB;
    static std::string TEXTURE_NAME_GUI_DEFEND_FLAG;
    static int Language;
};
