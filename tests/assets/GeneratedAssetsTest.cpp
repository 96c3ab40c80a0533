// Reads the generated asset set with the game's own readers: every name a screen asks for must be
// there, every level must be playable as written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/Log.h"
#include "base/Ref.h"
#include "base/Value.h"
#include "labels/Label.h"
#include "particles/ParticleSystem.h"
#include "model/Ball.h"
#include "model/LevelFactory.h"
#include "model/PathBg.h"
#include "model/PathFactory.h"
#include "platform/FileUtils.h"
#include "platform/Plist.h"
#include "services/AnimationFactory.h"
#include "services/AssetsHelper.h"
#include "services/GameModes.h"
#include "services/Layout.h"
#include "sprites/SpriteFrame.h"
#include "sprites/SpriteFrameCache.h"

using fennel2d::FileUtils;
using fennel2d::SpriteFrame;
using fennel2d::SpriteFrameCache;
using fennel2d::Value;
using fennel2d::ValueMap;

namespace {

// Points the game's own readers at the generated folder and gives each test a fresh writable
// folder, then takes both the pool's objects and the folder away again. The file utilities, the
// frame cache and the autorelease pool are singletons that outlive a test, so a test that counts
// frames or must prove which loader brought them empties the cache first.
class GeneratedAssets : public ::testing::Test {
protected:
    void SetUp() override {
        // The same 640 by 1136 serves as the right and top bound in the level checks further down,
        // so these numbers have to change together.
        Layout::init(640, 1136);
        fennel2d::setLogToStderr(false);  // the readers log every file; failures say enough
        FileUtils::getInstance()->setSearchPaths({VEXO_ASSETS});
        // an empty writable folder: no decoded sheets, so every sheet comes from its WebP
        writable = (std::filesystem::temp_directory_path() / "vexo-writable-XXXXXX").string();
        // mkdtemp replaces the six X's inside the string itself, so from here on the member holds
        // the real path. A fatal failure in SetUp makes gtest skip the test body but still run
        // TearDown.
        ASSERT_NE(mkdtemp(writable.data()), nullptr);
        FileUtils::getInstance()->setWritablePath(writable + "/");
        AssetsHelper::init();
    }
    void TearDown() override {
        // No main loop runs here to drain the pool between frames, so the objects a test left in
        // it are released by hand.
        fennel2d::AutoreleasePool::getInstance()->clear();
        fennel2d::setLogToStderr(true);
        std::error_code ec;
        // The overload with an error code does not throw, so a folder that cannot be deleted does
        // not turn a passed test into a failed one.
        std::filesystem::remove_all(writable, ec);
    }
    std::string writable;
};

// Frame names as the sheet's plist lists them.
std::vector<std::string> frameNames(const std::string& sheet) {
    ValueMap root;
    std::string text = FileUtils::getInstance()->getStringFromFile("images/" + sheet + ".plist");
    std::vector<std::string> names;
    // An unreadable plist, or one without "frames", gives an empty list and no failure of its own,
    // so a caller has to notice the emptiness. The count comes first because indexing the map with
    // a missing key would add an entry.
    if (!fennel2d::parsePlistDictionary(text, sheet, root) || !root.count("frames")) return names;
    for (const auto& entry : root["frames"].asValueMap()) names.push_back(entry.first);
    return names;
}

// Loads a sheet the way the screens do: frames from the plist, texture images/NAME.webp.
bool loadSheet(const std::string& sheet) {
    return SpriteFrameCache::getInstance()->addSpriteFramesWithFile("images/" + sheet + ".plist",
                                                                    "images/" + sheet + ".webp");
}

// Only sheets named here get the texture and bounds checks, so a new sheet has to be added by
// hand.
const std::vector<std::string> kSheets = {"menu_bg", "menu_cn",      "menu_common", "menu",    "worlds",
                                          "achivement", "arcade_achivement", "level_common", "bubbles",
                                          "game_common", "game_ui", "game_dialog", "preload"};

// A power of two has a single bit set, and subtracting one clears it: 2048 & 2047 is 0, while 96 &
// 95 is 64. Zero would pass the bit test too, hence the separate v > 0.
bool isPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

// Loads the sheets one at a time and compares what the cache holds with what the plist lists. The
// texture and the position of each frame are then checked against the texture's real pixel size.
TEST_F(GeneratedAssets, EverySheetLoadsAndItsFramesLieInsideItsTexture) {
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    int rotated = 0;
    for (const std::string& name : kSheets) {
        SCOPED_TRACE(name);
        // Without emptying the cache, frames of the previous sheet would be counted with this one
        // and the comparison with the plist's names would fail.
        cache->removeSpriteFrames();
        fennel2d::LogCapture log;
        ASSERT_TRUE(loadSheet(name));
        // The streamed message is evaluated only when the expectation fails, which means there is
        // at least one line, so front() is not called on an empty list.
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
        std::vector<std::string> names = frameNames(name);
        ASSERT_FALSE(names.empty());
        EXPECT_EQ(cache->getSpriteFrameCount(), names.size());
        for (const std::string& frameName : names) {
            SpriteFrame* frame = cache->getSpriteFrameByName(frameName);
            ASSERT_NE(frame, nullptr) << frameName;
            int tw = frame->getTexture()->getPixelsWide(), th = frame->getTexture()->getPixelsHigh();
            EXPECT_TRUE(isPowerOfTwo(tw) && tw <= 2048 && isPowerOfTwo(th) && th <= 2048) << tw << "x" << th;
            const fennel2d::Rect& r = frame->getRect();
            // The rect keeps the upright size even for a rotated frame, so the area taken in the
            // texture has its sides swapped: a rotated 100 by 60 frame covers 60 across and 100
            // down.
            float spanW = frame->isRotated() ? r.size.height : r.size.width;
            float spanH = frame->isRotated() ? r.size.width : r.size.height;
            EXPECT_TRUE(r.origin.x >= 0 && r.origin.y >= 0 && r.size.width > 0 && r.size.height > 0 &&
                        r.origin.x + spanW <= tw && r.origin.y + spanH <= th)
                << frameName;
            // The flag adds 0 or 1. The total is checked after the last sheet, because a single
            // sheet may well have no rotated frame, but the whole set needs one for the swapped
            // sides above to be tested.
            rotated += frame->isRotated();
        }
    }
    EXPECT_GT(rotated, 0) << "no frame exercises the rotated path";
}

// A rotated frame read back the documented way (stored a quarter turn clockwise) stands upright:
// the menu background's sky is above its darker ground.
TEST_F(GeneratedAssets, RotatedFramesReadBackUpright) {
    ASSERT_TRUE(loadSheet("menu_bg"));
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName("menu_bg.png");
    ASSERT_NE(frame, nullptr);
    // The pixel mapping below holds only for a frame stored with a turn, so if the sheet is packed
    // with this picture upright, the test stops here instead of comparing the wrong pixels.
    ASSERT_TRUE(frame->isRotated());
    const fennel2d::Texture2D* tex = frame->getTexture();
    const std::vector<uint8_t>& px = tex->getPixels();
    const int x0 = int(frame->getRect().origin.x), y0 = int(frame->getRect().origin.y);
    const int w = int(frame->getRect().size.width), h = int(frame->getRect().size.height);
    // Averages red + green + blue over the rows from fromRow up to but not including toRow of the
    // upright picture, taking every seventh column. The result runs from 0 to 765, and the range
    // must hold at least one row or the division has no samples.
    auto brightness = [&](int fromRow, int toRow) {
        double sum = 0;
        int n = 0;
        for (int py = fromRow; py < toRow; ++py)
            for (int pxl = 0; pxl < w; pxl += 7) {
                // The top row of the picture is the rightmost column in the texture. With h = 3,
                // picture point (0, 0) is read at (x0 + 2, y0), (1, 0) at (x0 + 2, y0 + 1), and
                // the bottom row, py = 2, at column x0.
                int tx = x0 + (h - 1 - py), ty = y0 + pxl;  // picture (pxl, py) in the texture
                // Pixels lie row by row with four bytes each. The row offset uses the texture's
                // width, not the frame's, and the fourth byte is left out of the sum.
                size_t at = (size_t(ty) * size_t(tex->getPixelsWide()) + size_t(tx)) * 4;
                sum += px[at] + px[at + 1] + px[at + 2];
                ++n;
            }
        return sum / n;
    };
    // Compares the top 40 rows with the bottom 40. The margin of 60 is on the sum of three
    // channels, so about 20 per channel; a frame read back upside down would put the darker ground
    // first and fail.
    EXPECT_GT(brightness(0, 40), brightness(h - 40, h) + 60);
}

// Loads a screen's sheets with the screen's own loader into an empty cache and expects every wanted
// frame; frames drawn in one batch must also share the texture of the first.
void expectFrames(void (*load)(), const std::vector<std::string>& wanted, bool oneTexture = false) {
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    // Frames left by an earlier screen would hide a sheet this loader forgot, so the cache must be
    // empty before load runs.
    cache->removeSpriteFrames();
    fennel2d::LogCapture log;
    load();
    for (const std::string& line : log.lines()) ADD_FAILURE() << line;
    fennel2d::Texture2D* batch = nullptr;
    for (const std::string& f : wanted) {
        // The fatal assert returns from this helper only: the first missing name ends the check of
        // this list, and the calling test goes on with its next screen. It also guards the lookup
        // on the next line, whose result is used at once.
        ASSERT_TRUE(cache->hasSpriteFrame(f)) << f << " missing from the screen's sheets";
        fennel2d::Texture2D* t = cache->getSpriteFrameByName(f)->getTexture();
        // The first wanted frame sets the texture that the rest are measured against. Textures are
        // compared by pointer, so two equal copies of one picture would still count as different.
        if (!batch) batch = t;
        if (oneTexture) {
            EXPECT_EQ(t, batch) << f << " is not on the batch's texture";
        }
    }
}

// Each base name gives its button states in order: "music" with disable set becomes
// music_normal.png, music_selected.png and music_disable.png.
std::vector<std::string> buttons(std::initializer_list<const char*> bases, bool disable = false) {
    std::vector<std::string> out;
    for (const char* b : bases) {
        out.push_back(std::string(b) + "_normal.png");
        out.push_back(std::string(b) + "_selected.png");
        if (disable) out.push_back(std::string(b) + "_disable.png");
    }
    return out;
}

// Both ends are included: "star_%03d.png" from 0 to 3 gives star_000.png to star_003.png, four
// names. The pattern must take exactly one int, and a name longer than 99 characters would be cut
// to fit the buffer.
std::vector<std::string> numbered(const char* pattern, int from, int to) {
    std::vector<std::string> out;
    char buf[100];
    for (int i = from; i <= to; ++i) {
        std::snprintf(buf, sizeof buf, pattern, i);
        out.push_back(buf);
    }
    return out;
}

// The left list is taken by value and extended, so a chain of + builds up one list and leaves its
// named operands unchanged. A bare braced list cannot be an operand in C++, which is why the calls
// spell out the vector type.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Each screen finds its frames among the sheets it loads itself.
TEST_F(GeneratedAssets, EachScreenFindsItsFramesInTheSheetsItLoads) {
    {
        SCOPED_TRACE("preloading");
        expectFrames(AssetsHelper::loadPreLoadScene,
                     {"loading_icon.png", "progress_empty.png", "progress_full.png", "preload_desc_en.png",
                      "loading_tag.png"});
    }
    {
        SCOPED_TRACE("main menu");
        expectFrames(AssetsHelper::loadMenuScene,
                     buttons({"continue", "puzzle", "achi", "arcade", "adventure", "achievement", "yes", "no"}) +
                         buttons({"music", "sound"}, true) + std::vector<std::string>{"menu_bg.png", "exit_bg.png"});
    }
    {
        SCOPED_TRACE("statistics");
        expectFrames(AssetsHelper::loadAchivementScene,
                     buttons({"leaderboard", "achievements", "back"}) +
                         std::vector<std::string>{"black.png", "game_dialog.png"});
    }
    {
        SCOPED_TRACE("season selection");
        expectFrames(AssetsHelper::loadWorldSelectScene,
                     buttons({"back"}) + numbered("world_select_%02d.png", 1, 5) + numbered("collect_en_%02d.png", 0, 4) +
                         std::vector<std::string>{"black.png", "game_dialog.png", "star.png", "world_coming.png",
                                                  "season_lock.png", "page_dot_black.png", "page_dot_white.png"});
    }
    {
        SCOPED_TRACE("level grid");
        // cells and their star overlays sit in a batch on the level_common texture
        expectFrames(AssetsHelper::loadLevelScene,
                     std::vector<std::string>{"level_block.png", "level_lock.png"} + numbered("star_%03d.png", 0, 3),
                     true);
        // The same loader is run again without the one-texture rule: these frames may come from
        // any sheet it brings in.
        expectFrames(AssetsHelper::loadLevelScene,
                     buttons({"back"}) + std::vector<std::string>{"black.png", "game_dialog.png", "star.png",
                                                                  "page_dot_black.png", "page_dot_white.png"});
    }
    {
        SCOPED_TRACE("arcade records");
        expectFrames(AssetsHelper::loadArcadeAchivementScene,
                     buttons({"back", "play"}) + buttons({"music"}, true) +
                         std::vector<std::string>{"black.png", "game_dialog.png", "scoring.png", "top_one.png",
                                                  "top_two.png", "top_three.png", "page_dot_black.png",
                                                  "page_dot_white.png"});
    }
    {
        SCOPED_TRACE("play screens");
        // every ball picture is drawn from one batch on the bubbles texture
        std::vector<std::string> balls = {"laser.png", "arrow.png"};
        for (char c = 'a'; c <= 'g'; ++c) {
            std::string p(1, c);
            // A letter adds 15 rolling, 5 exploding and, on the next line, 6 skill pictures, so
            // seven letters and the two names above make 7 * 26 + 2 = 184. The temporary strings
            // behind c_str() live until the end of the statement, long enough for numbered to use
            // them.
            balls = balls + numbered((p + "_%03d.png").c_str(), 1, 15) + numbered((p + "_explode_%03d.png").c_str(), 1, 5);
            for (const char* skill : {"back", "bomb", "stop", "slow", "laser", "arrow"}) balls.push_back(p + "_" + skill + ".png");
        }
        expectFrames(AssetsHelper::loadGameScene, balls, true);
        // The numbered shooters run from 2 to 4; the one without a number is listed by name below.
        expectFrames(AssetsHelper::loadGameScene,
                     numbered("die_%03d.png", 1, 11) + numbered("dian_%03d.png", 1, 2) + numbered("star_%03d.png", 1, 4) +
                         numbered("live_broken_%03d.png", 1, 5) + numbered("shooter%d.png", 2, 4) +
                         buttons({"pause", "home", "replay", "play", "select_level", "next_level", "rank"}) +
                         buttons({"sound", "music", "x2"}, true) +
                         std::vector<std::string>{
                             "shooter.png", "shooter_bg.png", "game_enter.png", "star_black.png", "star_broken.png",
                             "large_star.png", "large_star_black.png", "bottom_bg.png", "progress_empty.png",
                             "progress_full.png", "level_layer_bg.png", "level_cleared.png", "level_failed.png",
                             "new_highscore.png", "rate_bg.png", "rate_me.png", "rate_me_selected.png", "no_thanks.png",
                             "no_thanks_selected.png", "level_up.png", "game_over.png", "top_one.png", "top_two.png",
                             "top_three.png", "live.png", "live_black.png", "standard_speed.png",
                             "standard_speedx2.png", "amazing.png", "cool.png", "good.png", "great.png",
                             "excellent.png", "wonderful.png", "awesome.png"});
    }
}

// The game's own factories, on the sheets their screens load, find every frame they ask for.
TEST_F(GeneratedAssets, TheGameFactoriesFindEveryFrameTheyAskFor) {
    // The factories are judged mainly by what they log, so the capture has to exist before the
    // loader and the factories run. Each line becomes its own failure, which shows all complaints
    // of a run at once.
    auto expectQuiet = [](const fennel2d::LogCapture& log) {
        for (const std::string& line : log.lines()) ADD_FAILURE() << line;
    };
    {
        SCOPED_TRACE("play screens");
        fennel2d::LogCapture log;
        AssetsHelper::loadGameScene();
        for (int t = 1; t <= 7; ++t) {
            AnimationFactory::createBallRotate(BubbleTypes(t), 0.03f);
            AnimationFactory::createBallReverseRotate(BubbleTypes(t), 0.03f);
            // Skill 6 is left out here just as the level checks refuse it, so no level in the
            // tested ranges can ask for it.
            for (int skill : {1, 2, 3, 4, 5, 7}) Ball::randomSkillBall(BubbleSkills(skill), BubbleTypes(t), 0, 0);
        }
        // Plain balls cover types 1 to 9, two more than the types given rotations and skills
        // above.
        for (int t = 1; t <= 9; ++t) Ball::randomBall(BubbleTypes(t), 0, 0);
        // The list deduces one function pointer type, so an entry must have the same signature as
        // the others and take no arguments.
        for (auto make : {AnimationFactory::createABubbleExplode, AnimationFactory::createBBubbleExplode,
                          AnimationFactory::createCBubbleExplode, AnimationFactory::createDBubbleExplode,
                          AnimationFactory::createEBubbleExplode, AnimationFactory::createFBubbleExplode,
                          AnimationFactory::createGBubbleExplode, AnimationFactory::createLaserAnimation,
                          AnimationFactory::createCoinAnimation, AnimationFactory::createLiveBrokenAnimation,
                          AnimationFactory::createDieAnimation, AnimationFactory::createDyingAnimation,
                          AnimationFactory::createDiedAnimation})
            make();
        // Walks through the counts one by one, so whichever word a count selects has its frame
        // looked up.
        for (int n = 0; n <= 25; ++n) {
            SpriteFactory::productPraiseWord(n);
            SpriteFactory::LaserPraiseWord(n);
        }
        EXPECT_NE(AssetsHelper::getSBN(), nullptr);
        expectQuiet(log);
    }
    {
        SCOPED_TRACE("level grid");
        // The play screens' sheets also hold frames such as star_001.png. Left in the cache, they
        // could answer for a star that the level grid's own loader fails to bring.
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        fennel2d::LogCapture log;
        AssetsHelper::loadLevelScene();
        for (int n = 0; n <= 3; ++n) EXPECT_NE(SpriteFactory::productLevelStar(n), nullptr);
        EXPECT_NE(AssetsHelper::getLoadingSprite(), nullptr);
        expectQuiet(log);
    }
}

// Opens each kind of non-sheet asset with the reader the game has for it where there is one, and
// checks the sounds by their first bytes.
TEST_F(GeneratedAssets, FontsTextTableEffectsAndSoundsArePresent) {
    FileUtils* fu = FileUtils::getInstance();
    for (const char* font : {"default", "default_small", "top_score", "score", "comb"}) {
        SCOPED_TRACE(font);
        std::shared_ptr<fennel2d::BMFont> bm = fennel2d::BMFont::load(std::string("fonts/") + font + ".fnt");
        ASSERT_NE(bm, nullptr);
        ASSERT_FALSE(bm->pages.empty());
        EXPECT_GT(bm->lineHeight, 0);
        // Covers the 95 printable ASCII characters, 32 to 126, which is also the range the texts
        // below are held to. The first missing glyph ends the test, since its fields are read
        // straight after.
        for (uint32_t c = 32; c <= 126; ++c) {
            const fennel2d::BMFontGlyph* g = bm->glyph(c);
            ASSERT_NE(g, nullptr) << "char " << c;
            // The page number must be proved valid before it is used as an index on the next line.
            ASSERT_TRUE(g->page >= 0 && size_t(g->page) < bm->pages.size());
            const fennel2d::Texture2D* page = bm->pages[size_t(g->page)];
            EXPECT_TRUE(g->x >= 0 && g->y >= 0 && g->x + g->width <= page->getPixelsWide() &&
                        g->y + g->height <= page->getPixelsHigh())
                << "char " << c;
            // A space may have an empty picture but still has to move the pen, so only the advance
            // must be above zero.
            EXPECT_GT(g->xadvance, 0) << "char " << c;
        }
        // a label in the font has a size to lay out with
        fennel2d::Label* label = fennel2d::Label::createWithBMFont(std::string("fonts/") + font + ".fnt", "Level 1-12");
        ASSERT_NE(label, nullptr);
        EXPECT_GT(label->getContentSize().width, 0);
    }

    // Every key the screens look up has a text the bitmap fonts can draw (they hold ASCII only).
    ValueMap texts = fennel2d::getValueMapFromFile("fonts/text_en.plist");
    for (const char* key : {"test", "my_achivement", "clear_bubbles", "shoot_bubbles", "arcade_best_score",
                            "arcade_best_level", "puzzle_all_score", "puzzle_all_star", "play_game_time",
                            "best_comb_count", "best_link_count", "level_label", "high_score", "history_high_score",
                            "final_score_name", "level_reward", "final_score_name_fail", "current_score", "time"}) {
        // The fatal check has to come before the lookup, because indexing a map with a missing key
        // adds an empty entry instead of failing.
        ASSERT_TRUE(texts.count(key)) << key;
        std::string text = texts[key].asString();
        EXPECT_FALSE(text.empty()) << key;
        // Where char is signed, a byte above 127 is negative and fails the lower bound; where it
        // is unsigned, it fails the upper one. Line breaks and tabs are refused as well.
        for (char c : text) EXPECT_TRUE(c >= 32 && c <= 126) << key << ": " << text;
    }

    std::vector<std::string> effects = {"exploding_ring_two", "track_two", "laser_track", "run_exit", "spark",
                                        "star_exploding"};
    // Two effects for each of seven letters join the six above, 20 in all.
    for (char c = 'a'; c <= 'g'; ++c) {
        effects.push_back(std::string("exploding_ring_") + c);
        effects.push_back(std::string("track_") + c);
    }
    for (const std::string& e : effects) {
        SCOPED_TRACE(e);
        fennel2d::LogCapture log;
        fennel2d::ParticleSystem* system = fennel2d::ParticleSystem::createWithFile("effects/" + e + ".plist");
        ASSERT_NE(system, nullptr);
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
        EXPECT_GT(system->getTotalParticles(), 0);
        EXPECT_NE(system->getTexture(), nullptr) << "texture not loaded";
    }
    EXPECT_TRUE(fu->isFileExist("effects/spark.png"));
    EXPECT_TRUE(fu->isFileExist("effects/fire.png"));

    for (const char* s : {"button", "shoot", "collision", "rolling", "comb0", "comb1", "comb2", "comb3", "comb4",
                          "bomb", "prop_back", "prop_stop", "star", "win", "lose", "path_point"}) {
        std::vector<uint8_t> d = fu->getDataFromFile(std::string("sounds/") + s + ".ogg");
        // The size is tested first, so the four bytes are read only when the file is long enough.
        // An Ogg stream starts with the letters OggS.
        EXPECT_TRUE(d.size() > 100 && std::string(d.begin(), d.begin() + 4) == "OggS") << s;
    }
    for (const char* s : {"sounds/bgm_menu.mp3", "sounds/bgm_game.mp3"}) {
        std::vector<uint8_t> d = fu->getDataFromFile(s);
        // The sync is eleven set bits: a first byte of 0xFF, then the top three bits of the
        // second, as in 0xFB & 0xE0 = 0xE0. A file that opens with an ID3 tag fails, so the sound
        // has to start directly with a frame.
        EXPECT_TRUE(d.size() > 10000 && d[0] == 0xFF && (d[1] & 0xE0) == 0xE0) << s;  // MPEG frame sync
    }
    EXPECT_TRUE(fu->isFileExist("images/loading.webp"));
}

double distance(fennel2d::Vec2 a, fennel2d::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The pattern must take four doubles, and the text is cut at 99 characters. The sight test uses it
// to turn positions into a map key.
std::string fmt(const char* pattern, double a, double b, double c, double d) {
    char buf[100];
    std::snprintf(buf, sizeof buf, pattern, a, b, c, d);
    return buf;
}

// What the level checks need of one track in one direction, copied out of the path objects so that
// it survives the release of each level. Without a second track, points2 is 0 and path2 is empty;
// all holds path1 followed by path2.
struct TrackInfo {
    int points1 = 0, points2 = 0;
    std::vector<fennel2d::Vec2> path1, path2, all;
    std::vector<fennel2d::Vec2> exits;  // where the exit mouths stand (point count - 10)
};

// Axis-aligned box of a sprite: centre and half extents, rotation taken into account.
struct Box {
    double x, y, ex, ey;
    // Boxes that only touch do not overlap: with half widths of 25 each, centres exactly 50 apart
    // are still accepted.
    bool overlaps(const Box& o) const { return std::fabs(x - o.x) < ex + o.ex && std::fabs(y - o.y) < ey + o.ey; }
    // Gives 0 for a point inside the box. With half extents 30 and 20, a point 33 right of and 24
    // above the centre is 3 and 4 outside, so 5 away.
    double distanceTo(fennel2d::Vec2 p) const {
        double dx = std::max(0.0, std::fabs(p.x - x) - ex), dy = std::max(0.0, std::fabs(p.y - y) - ey);
        return std::hypot(dx, dy);
    }
};

// A sprite placed the way the play layers place map sprites: by its top-left corner, the halves
// of its size truncated.
Box placedBox(fennel2d::Vec2 topLeft, fennel2d::Size size, double angleDegrees = 0) {
    // The half extents are those of the upright box around the turned sprite: 100 by 40 turned by
    // 90 degrees gives 20 and 50. The absolute values make the direction of the turn irrelevant.
    double a = angleDegrees * M_PI / 180, c = std::fabs(std::cos(a)), s = std::fabs(std::sin(a));
    // Y grows upwards, so the centre lies below the top-left corner. A width of 47 moves the
    // centre by 23, while the half extent stays 23.5.
    return {topLeft.x + int(size.width) / 2, topLeft.y - int(size.height) / 2, (size.width * c + size.height * s) / 2,
            (size.width * s + size.height * c) / 2};
}

// Every level of the three modes reads, names files and frames that exist, and can be played:
// tracks long enough for the roll-in and the exit, the shooter off the tracks, overlays over
// straight stretches, star points in sight and apart, limits that leave room for the target.
TEST_F(GeneratedAssets, EveryReachableLevelIsPlayableAsWritten) {
    std::set<std::string> gameFrames;
    for (const char* s : {"bubbles", "game_common", "game_ui"})
        for (const std::string& name : frameNames(s)) gameFrames.insert(name);
    std::set<std::string> batchFrames;  // overlays are drawn in the ball batch
    for (const std::string& name : frameNames("bubbles")) batchFrames.insert(name);
    AssetsHelper::loadGameScene();
    // A frame that is not in the cache gives a default size instead of a crash; the asserts below
    // stop the test before such a size could make the checks meaningless.
    auto sizeOf = [](const std::string& frame) {
        SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
        return f ? f->getOriginalSize() : fennel2d::Size();
    };
    const fennel2d::Size starSize = sizeOf("large_star.png"), exitSize = sizeOf("die_001.png");
    // The bar at the bottom of the screen hides that much of the map, so its height is the lower
    // bound for overlays and stars.
    const double hudTop = sizeOf("bottom_bg.png").height;
    ASSERT_GT(starSize.width, 0);
    ASSERT_GT(exitSize.width, 0);
    ASSERT_GT(hudTop, 0);
    const int R = 24;             // ball spacing in track points
    const double ballRadius = 23; // the ball frames are 46 wide

    std::map<std::string, TrackInfo> tracks;
    // Remembers the sight verdict per track, shooter and star position. Levels share tracks, and
    // testing a line against each track point for all 900 levels would repeat the same work.
    std::map<std::string, bool> inSight;
    std::set<int> speeds;
    int singleImage = 0, twoImages = 0, twoTracks = 0, withNpc = 0, withTime = 0, withShots = 0, reversedLevels = 0;

    const std::pair<GameModes, int> modes[] = {{MODE_ADVENTURE, 300}, {MODE_PUZZLE, 500}, {MODE_ARCADE, 100}};
    for (auto [mode, count] : modes) {
        // The start values let the first level of a mode pass both comparisons, and they are reset
        // per mode because each mode has its own climb.
        int lastSpeed = 1 << 30, lastScore = 0;
        for (int n = 1; n <= count; ++n) {
            SCOPED_TRACE(::testing::Message() << "mode " << mode << " level " << n);
            Level* level = LevelFactory::createLevel(mode, n);
            ASSERT_EQ(level->getId(), n);
            ASSERT_FALSE(level->getPathId().empty());
            ASSERT_FALSE(level->getTextures().empty());
            for (const std::string& t : level->getTextures())
                EXPECT_TRUE(FileUtils::getInstance()->isFileExist("images/" + t + ".webp")) << t;
            (level->getTextures().size() == 1 ? singleImage : twoImages)++;
            for (const std::string& s : level->getShooterTextures()) EXPECT_TRUE(gameFrames.count(s)) << s;
            for (const MapWidget* w : *level->getMapWidget()) EXPECT_TRUE(gameFrames.count(w->name)) << w->name;

            // Arcade plays every track as stored; the other modes honour "reverse".
            bool reversed = level->getReverse() == 1 && mode != MODE_ARCADE;
            reversedLevels += reversed;
            // A reversed track has its exit and its roll-in at the other end, so the two
            // directions are cached apart.
            std::string key = level->getPathId() + (reversed ? " reversed" : "");
            auto it = tracks.find(key);
            if (it == tracks.end()) {
                PathManager* pm = PathFactory::create(level->getPathId());
                // The reversal has to happen before any point is read, since the copied points,
                // and the exit counted from their end, depend on the order.
                if (reversed) pm->reversePath();
                TrackInfo info;
                Path* p1 = pm->randomPath("path1");
                Path* p2 = pm->randomPath("path2");
                // The first track is required; the second may be null and then counts as zero
                // points.
                ASSERT_NE(p1, nullptr);
                info.points1 = p1->getPointCount();
                info.points2 = p2 ? p2->getPointCount() : 0;
                for (int i = 0; i < info.points1; ++i) info.path1.push_back(p1->get(i)->getPosition());
                for (int i = 0; i < info.points2; ++i) info.path2.push_back(p2->get(i)->getPosition());
                info.all = info.path1;
                info.all.insert(info.all.end(), info.path2.begin(), info.path2.end());
                for (Path* p : {p1, p2}) {
                    if (!p) continue;
                    // the exit mouth sits at count - 10 and must be on the play area
                    fennel2d::Vec2 exit = p->get(p->getPointCount() - 10)->getPosition();
                    // The mouth's centre must be more than 20 from the left, right and top edges
                    // of the 640 by 1136 map and more than 150 above the bottom.
                    EXPECT_TRUE(exit.x > 20 && exit.x < 620 && exit.y > 150 && exit.y < 1116)
                        << "exit off the map at " << exit.x << "," << exit.y;
                    info.exits.push_back(exit);
                }
                it = tracks.emplace(key, info).first;
            }
            const TrackInfo& track = it->second;
            // Every track rolls in the count its mode takes from the first track; when the roll-in
            // stops, each head stays well short of its exit mouth (which opens within 8 balls).
            int rollIn = mode == MODE_ARCADE ? track.points1 / 48 : int(track.points1 / 48 * 0.9);
            // With 4800 points, Arcade rolls in 100 balls and its head stops at 24 + 99 * 24 =
            // 2400; the other modes roll in 90 and stop at 89 * 24 = 2136.
            int head = mode == MODE_ARCADE ? 24 + (rollIn - 1) * R : (rollIn - 1) * R;
            // Ten balls need a first track of at least 480 points in Arcade and 576 in the other
            // modes, where 576 / 48 = 12 and 12 * 0.9 is cut to 10.
            EXPECT_GE(rollIn, 10);
            for (int points : {track.points1, track.points2}) {
                if (points == 0) continue;
                // Eight balls for the mouth's opening plus two to spare make 240 points. The head
                // comes from the first track, so a short second one can fail: 2300 points against
                // a head of 2136 leaves only 164.
                EXPECT_GT(points - head, 8 * R + 2 * R) << "a chain rolls in next to its exit";
            }
            if (track.points2) ++twoTracks;

            for (const MapNPC* npc : *level->getMapNPC()) {
                ASSERT_TRUE(batchFrames.count(npc->name)) << npc->name;
                const std::vector<fennel2d::Vec2>& pts = npc->beCoveredPathName == "path2" ? track.path2 : track.path1;
                // Both ends of the covered stretch are used as indices below, so they must be in
                // order and inside the track before the loop starts.
                ASSERT_TRUE(0 <= npc->npcDown && npc->npcDown <= npc->npcUp && npc->npcUp < int(pts.size()));
                // Every ball in the covered stretch rolls inside the overlay, which stands on the map.
                fennel2d::Size size = sizeOf(npc->name);
                fennel2d::Vec2 centre(npc->position.x + int(size.width) / 2, npc->position.y - int(size.height) / 2);
                double a = npc->angle * M_PI / 180;
                // The overlay's own axes, for an angle that turns clockwise with y up: at 0
                // degrees along points down and across points right, at 90 degrees they point left
                // and down. Both have length one, so the products below are plain offsets from the
                // centre.
                fennel2d::Vec2 along(float(-std::sin(a)), float(-std::cos(a))), across(float(std::cos(a)), float(-std::sin(a)));
                for (int i = npc->npcDown; i <= npc->npcUp; ++i) {
                    fennel2d::Vec2 d(pts[size_t(i)].x - centre.x, pts[size_t(i)].y - centre.y);
                    EXPECT_LE(std::fabs(d.x * along.x + d.y * along.y), size.height / 2) << "point " << i;
                    // Across the overlay a ball radius is taken off so the whole ball stays
                    // hidden: a width of 80 leaves 40 - 23 = 17 to either side. Along it, only the
                    // ball's centre has to be inside.
                    EXPECT_LE(std::fabs(d.x * across.x + d.y * across.y), size.width / 2 - ballRadius) << "point " << i;
                }
                Box box = placedBox(npc->position, size, npc->angle);
                EXPECT_TRUE(box.x - box.ex >= 0 && box.x + box.ex <= 640 && box.y - box.ey >= hudTop &&
                            box.y + box.ey <= 1136)
                    << "overlay off the map";
                ++withNpc;
            }

            std::vector<fennel2d::Vec2> shooters = level->getShooter();
            ASSERT_FALSE(shooters.empty());
            // The first shooter texture stands for all places of the level, and a level that names
            // none is measured with the default picture.
            fennel2d::Size shooterSize =
                sizeOf(level->getShooterTextures().empty() ? "shooter.png" : level->getShooterTextures().front());
            ASSERT_GT(shooterSize.width, 0);
            std::vector<Box> shooterBoxes;
            for (fennel2d::Vec2 s : shooters) {
                Box b = placedBox(s, shooterSize);
                double nearest = 1e9;
                for (fennel2d::Vec2 p : track.all) nearest = std::min(nearest, b.distanceTo(p));
                // The distance is from the track's centre line to the box, so it has to exceed a
                // ball's radius for the balls to pass clear of the shooter.
                EXPECT_GT(nearest, ballRadius) << "a track runs under the shooter";
                shooterBoxes.push_back(b);
            }
            for (const MapWidget* w : *level->getMapWidget()) {
                Box b = placedBox(w->position, sizeOf(w->name), w->angle);
                for (fennel2d::Vec2 p : track.all)
                    if (b.distanceTo(p) < ballRadius) {
                        // One failure per widget is enough; without the break, a long track would
                        // report each of its points.
                        ADD_FAILURE() << w->name << " lies on a track";
                        break;
                    }
                for (const Box& s : shooterBoxes) EXPECT_FALSE(b.overlaps(s)) << w->name << " covers a shooter";
            }

            // Stars: on the map above the HUD, apart from each other and the exits, and reachable:
            // nothing of a track between a landed star and the first shooter place.
            ASSERT_GE(level->getStarsPoint().size(), 3u);
            const Box& shooter = shooterBoxes.front();
            std::vector<Box> starBoxes;
            for (fennel2d::Vec2 star : level->getStarsPoint()) {
                Box sb = placedBox(star, starSize);
                EXPECT_TRUE(sb.x - sb.ex >= 0 && sb.x + sb.ex <= 640 && sb.y - sb.ey >= hudTop && sb.y + sb.ey <= 1136)
                    << "star off the map at " << sb.x << "," << sb.y;
                // A star is compared with those placed before it, so a pair is tested once and a
                // star is not tested against itself.
                for (const Box& other : starBoxes) EXPECT_FALSE(sb.overlaps(other)) << "two stars overlap at " << sb.x << "," << sb.y;
                // Exits are stored as centres, while placedBox expects a top-left corner, so half
                // the size is taken off x and added to y first.
                for (fennel2d::Vec2 e : track.exits)
                    EXPECT_FALSE(sb.overlaps(placedBox(fennel2d::Vec2(e.x - exitSize.width / 2, e.y + exitSize.height / 2), exitSize)))
                        << "a star hides an exit";
                starBoxes.push_back(sb);
                std::string sightKey = it->first + fmt(" %g %g %g %g", shooter.x, shooter.y, sb.x, sb.y);
                auto seen = inSight.find(sightKey);
                if (seen == inSight.end()) {
                    bool clear = true;
                    double len = std::hypot(sb.x - shooter.x, sb.y - shooter.y);
                    // Samples the line every 10 units, from 84 off the shooter's centre to 30
                    // short of the star's. For a length of 300 that is t = 84 to 264, 19 samples;
                    // at 114 or less there are none and the star counts as visible. The steps are
                    // shorter than the 24 blocking distance, so no gap opens between samples.
                    for (double t = 84; t < len - 30 && clear; t += 10) {
                        fennel2d::Vec2 q(float(shooter.x + (sb.x - shooter.x) * t / len),
                                         float(shooter.y + (sb.y - shooter.y) * t / len));
                        for (fennel2d::Vec2 p : track.all)
                            if (distance(p, q) < 24) clear = false;
                    }
                    seen = inSight.emplace(sightKey, clear).first;
                }
                // Checked outside the cached branch, so a hidden star is reported for each level
                // that has it and not only for the first.
                EXPECT_TRUE(seen->second) << "a track hides the star at " << sb.x << "," << sb.y;
            }

            int covered = 0;
            for (const BubbleProbability* p : *level->getBubbleProbability()) {
                EXPECT_TRUE(p->getBubbleType() >= 1 && p->getBubbleType() <= 7);
                // A range includes both its ends, hence the + 1: 1 to 40 and 41 to 100 give 40 +
                // 60 = 100.
                covered += p->getEnd() - p->getStart() + 1;
            }
            EXPECT_EQ(covered, 100);
            for (const SkillProbability* p : *level->getSkillProbability())
                EXPECT_TRUE(p->getSkill() >= 1 && p->getSkill() <= 7 && p->getSkill() != 6) << p->getSkill();

            // harder with the number: never slower, never a lower target
            EXPECT_GT(level->getSpeed(), 0);
            // The speed is a delay per track point, as the time limit below shows by dividing by
            // 1000 to get seconds. A smaller value is faster, so it may stay equal or fall from
            // level to level.
            EXPECT_LE(level->getSpeed(), lastSpeed);
            EXPECT_GE(level->getLevelScore(), lastScore);
            EXPECT_GT(level->getLevelScore(), 0);  // the HUD bar divides by it
            lastSpeed = level->getSpeed();
            lastScore = level->getLevelScore();
            speeds.insert(level->getSpeed());

            // Limits. The HUD has one place for a tip, so a level has at most one limit. A steady
            // player clears the target with runs of three: 20 points a ball, the balls coming in one
            // every R points of roll, and one run every other shot.
            const int maxTime = level->getMaxTime(), maxShots = level->getMaxShoots();
            EXPECT_FALSE(maxTime > 0 && maxShots > 0);
            double balls = level->getLevelScore() / 20.0;
            if (maxTime > 0) {
                // A target of 3000 takes 150 balls, which is 150 * 24 = 3600 points of roll; at a
                // speed of 30 that needs at least 108 seconds.
                EXPECT_GE(maxTime, balls * R * level->getSpeed() / 1000.0) << "no time to reach the target";
            }
            if (maxShots > 0) {
                // Two shots clear three balls, so 150 balls need at least 100 shots.
                EXPECT_GE(maxShots, balls * 2 / 3) << "too few shots to reach the target";
            }
            withTime += maxTime > 0;
            withShots += maxShots > 0;
            // Releases what this level created, or the pool would grow over 900 levels. Pointers
            // into the level must not be kept past this line; the maps above hold only copied
            // values.
            fennel2d::AutoreleasePool::getInstance()->clear();
        }
    }
    // Many checks in the loop run only for certain kinds of level. These counts make sure that
    // each kind occurs, so that none of those checks passes just by being skipped.
    EXPECT_GT(singleImage, 0);
    EXPECT_GT(twoImages, 0);
    EXPECT_GT(twoTracks, 0);
    EXPECT_GT(withNpc, 0);
    EXPECT_GT(withTime, 0);
    EXPECT_GT(withShots, 0);
    EXPECT_GT(reversedLevels, 0);
    EXPECT_GT(speeds.size(), 5u);
}

// The HUD puts its tips left of the score bar and its score right of it, all on one line: with
// the longest texts the levels can show, none runs into the bar.
TEST_F(GeneratedAssets, TheHudScoreBarLeavesItsLabelsClear) {
    AssetsHelper::loadGameScene();
    SpriteFrame* bar = SpriteFrameCache::getInstance()->getSpriteFrameByName("progress_empty.png");
    ASSERT_NE(bar, nullptr);
    // The bar is centred on the 640 wide screen. One 300 wide would span 170 to 470, leaving a tip
    // that starts at 42 at most 128 for its text.
    const float barLeft = 320 - bar->getOriginalSize().width / 2, barRight = 320 + bar->getOriginalSize().width / 2;
    int maxTime = 0, maxShots = 0;
    // Collects the largest limits over both modes, because the largest number has the most digits.
    // Arcade is left out, as only its level name and score are measured below.
    for (auto [mode, count] : {std::pair<GameModes, int>{MODE_ADVENTURE, 300}, {MODE_PUZZLE, 500}}) {
        for (int n = 1; n <= count; ++n) {
            Level* level = LevelFactory::createLevel(mode, n);
            maxTime = std::max(maxTime, level->getMaxTime());
            maxShots = std::max(maxShots, level->getMaxShoots());
        }
    }
    fennel2d::AutoreleasePool::getInstance()->clear();
    // A label that cannot be made counts as enormously wide, so the comparisons on either side of
    // the bar fail; a width of 0 would let them pass.
    auto width = [](const char* font, const std::string& text, float scale) {
        fennel2d::Label* label = fennel2d::Label::createWithBMFont(font, text);
        return label ? label->getContentSize().width * scale : 1e9f;
    };
    // Adventure and Puzzle: tips and level name at x 26 to 42, left-anchored, scale 0.85; the
    // score centred at 545.
    const char* font = "fonts/default.fnt";
    EXPECT_LT(42 + width(font, "Level 100", 0.85f), barLeft);
    EXPECT_LT(37 + width(font, "Time: " + std::to_string(maxTime), 0.85f), barLeft);
    EXPECT_LT(26 + width(font, "Shoots: " + std::to_string(maxShots), 0.85f), barLeft);
    // The score is centred on 545, so only half of its width reaches towards the bar.
    EXPECT_GT(545 - width(font, "999999", 0.85f) / 2, barRight);
    // Arcade: the level name at 26, scale 1; the run score at 545, scale 1.3.
    EXPECT_LT(26 + width("fonts/default_small.fnt", "Level 100", 1), barLeft);
    EXPECT_GT(545 - width("fonts/default_small.fnt", "9999999", 1.3f) / 2, barRight);
}

TEST_F(GeneratedAssets, TrackStripsHaveColourSetsForEveryMap) {
    PathBgManager* bg = PathBgFactory::create("1");
    ASSERT_NE(bg->getPathBgParams(), nullptr);
    ASSERT_GE(bg->getPathBgParams()->size(), 15u);  // map 4 uses set 14
    for (const PathBgParams* p : *bg->getPathBgParams()) {
        for (const std::string& c : {p->pathM, p->pathR1, p->pathR10, p->pathL1, p->pathL10}) {
            std::vector<double> parts;
            std::stringstream ss(c);
            std::string piece;
            while (std::getline(ss, piece, ',')) parts.push_back(std::atof(piece.c_str()));
            // A colour is four numbers separated by commas, such as "0.5,0.5,0.5,1"; the next line
            // holds them to fractions from 0 to 1, so byte values like 255 are refused.
            ASSERT_EQ(parts.size(), 4u) << c;
            for (double v : parts) EXPECT_TRUE(v >= 0 && v <= 1) << c;
        }
    }
    EXPECT_GE(bg->randomPath("pathM")->getKeyPointCount(), 3);
    EXPECT_GE(bg->randomPath("pathR11")->getKeyPointCount(), 3);
}

}  // namespace
