// The campaign drawn: the desktop program opened with --start campaign, and
// the way from the loading screen through the title and its slot panel to
// the stage map and the tech screen, each screen found drawn.
#include "CampaignSupport.h"

#include <filesystem>
#include <set>
#include <utility>

#include "games/campaign/LoadScene.h"
#include "games/campaign/MainMap.h"
#include "games/campaign/SlotMenu.h"
#include "games/campaign/StageFlag.h"
#include "games/campaign/StartGame.h"
#include "games/campaign/UpLayer.h"
#include "labels/FontRasterizer.h"
#include "labels/sdl/SdlFontRasterizer.h"
#include "media/Image.h"
#include "support/ScreenShots.h"
#include "support/VexoProgram.h"

namespace {

// Colours (to 4 bits a channel) in a band of window rows, and the share of
// its pixels that are not black.
struct Band {
    size_t colours = 0;
    double lit = 0;
};

Band band(const std::vector<uint8_t>& rgba, int width, int y0, int y1) {
    std::set<int> colours;
    int lit = 0, total = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t i = (size_t(y) * size_t(width) + size_t(x)) * 4;
            colours.insert((rgba[i] >> 4) << 8 | (rgba[i + 1] >> 4) << 4 | rgba[i + 2] >> 4);
            lit += rgba[i] + rgba[i + 1] + rgba[i + 2] > 30;
            ++total;
        }
    return {colours.size(), total ? double(lit) / total : 0};
}

// The campaign area fills the width of the 320 x 568 frame, centred: 180 rows.
const int AREA_TOP = (568 - 180) / 2, AREA_BOTTOM = AREA_TOP + 180;

void expectCampaignDrawn(const screen_shots::Frame& f, const char* what) {
    SCOPED_TRACE(what);
    const Band area = band(f.rgba, f.width, AREA_TOP + 2, AREA_BOTTOM - 2);
    EXPECT_GT(area.colours, 40u);
    EXPECT_GT(area.lit, 0.9);
    EXPECT_LT(band(f.rgba, f.width, 0, AREA_TOP - 2).lit, 0.01);
    EXPECT_LT(band(f.rgba, f.width, AREA_BOTTOM + 2, f.height).lit, 0.01);
}

} // namespace

// Text drawn with the shipped font, as the desktop program draws it; put back after.
class FontsOn {
public:
    FontsOn() : m_hadRasterizer(fennel2d::getFontRasterizer() != nullptr), m_font(fennel2d::getDefaultFontFile()) {
        EXPECT_TRUE(fennel2d::installSdlFontRasterizer());
        fennel2d::setDefaultFontFile(VEXO_TTF_FONT);
    }
    ~FontsOn() {
        if (!m_hadRasterizer) fennel2d::setFontRasterizer(nullptr);
        fennel2d::setDefaultFontFile(m_font);
    }

private:
    bool m_hadRasterizer;
    std::string m_font;
};

TEST_F(CampaignTest, FromTheLoadingScreenToTheMapAndTheTechScreenEveryScreenIsDrawn) {
    FontsOn fonts;
    screen_shots::Shots shots;
    ASSERT_TRUE(shots.ok());
    fennel2d::Director::getInstance()->runWithScene(campaign::LoadScene::createScene());
    auto* title = waitForLayer<campaign::StartGame>(10);
    ASSERT_NE(title, nullptr);
    seconds(0.6f);
    const screen_shots::Frame titleShot = shots.draw("campaign_title.png");
    expectCampaignDrawn(titleShot, "title");

    tap(title->getStartNormal());
    seconds(0.6f);
    const screen_shots::Frame panelShot = shots.draw("campaign_slots.png");
    expectCampaignDrawn(panelShot, "slot panel");
    fennel2d::Node* panel = title->getChildByTag(campaign::StartGame::TAG_PANEL);
    EXPECT_GT(screen_shots::Shots::changed(titleShot, panelShot, screen_shots::around(panel)), 0.3);

    tap(static_cast<campaign::SlotMenu*>(title->getChildByTag(1))->getSlotButton());
    seconds(0.75f);
    expectCampaignDrawn(shots.draw("campaign_doors.png"), "doors shut");
    auto* map = waitForLayer<campaign::MainMap>(120);
    ASSERT_NE(map, nullptr);
    const screen_shots::Frame mapShot = shots.draw("campaign_map.png");
    expectCampaignDrawn(mapShot, "stage map");
    EXPECT_GT(screen_shots::Shots::changed(panelShot, mapShot, fennel2d::Rect(0, 360, 640, 360)), 0.5);

    tap(map->getTechButton());
    auto* tech = waitForLayer<campaign::UpLayer>(120);
    ASSERT_NE(tech, nullptr);
    tap(tech->choiceButton(1));
    frames(2);
    const screen_shots::Frame techShot = shots.draw("campaign_tech.png");
    expectCampaignDrawn(techShot, "tech screen");
    EXPECT_GT(screen_shots::Shots::changed(mapShot, techShot, fennel2d::Rect(0, 360, 640, 360)), 0.5);
}

// Slots in use and a map with progress: their words and stars are drawn where
// the pictures leave room for them.
TEST_F(CampaignTest, UsedSlotsAndAMapWithProgressAreDrawn) {
    FontsOn fonts;
    screen_shots::Shots shots;
    ASSERT_TRUE(shots.ok());
    startSlot(1, 2, {5, 2});
    startSlot(2, 0, {});
    player()->startSaveSlot(1);
    fennel2d::Director::getInstance()->runWithScene(campaign::StartGame::createScene());
    auto* title = waitForLayer<campaign::StartGame>(5);
    ASSERT_NE(title, nullptr);
    seconds(0.6f);
    tap(title->getStartNormal());
    seconds(0.6f);
    tap(static_cast<campaign::SlotMenu*>(title->getChildByTag(2))->getDeleteButton());
    const screen_shots::Frame slots = shots.draw("campaign_slots_used.png");
    expectCampaignDrawn(slots, "used slots");

    fennel2d::Director::getInstance()->replaceScene(campaign::MainMap::createScene());
    auto* map = waitForLayer<campaign::MainMap>(5);
    ASSERT_NE(map, nullptr);
    const screen_shots::Frame progress = shots.draw("campaign_map_progress.png");
    expectCampaignDrawn(progress, "map with progress");
    // Every flag shows, each with its stars over it.
    for (int stage = 1; stage <= 3; ++stage) {
        const fennel2d::Vec2 at = map->getFlag(stage)->convertToWorldSpace(fennel2d::Vec2::ZERO);
        EXPECT_GT(screen_shots::Shots::changed(slots, progress, fennel2d::Rect(at.x - 30, at.y - 20, 60, 60)), 0.2) << stage;
    }
}

TEST_F(CampaignTest, TheDesktopProgramOpensTheCampaignWithStart) {
    const std::string shot = m_tmp + "/start.png";
    vexo_program::Result r = vexo_program::runVexo("--headless --start campaign --frames 40 --data " +
                                                   vexo_program::quote(m_tmp + "/data") + " --screenshot " +
                                                   vexo_program::quote(shot));
    ASSERT_EQ(r.status, 0) << r.output;
    fennel2d::Image img;
    ASSERT_TRUE(img.initWithImageFile(shot)) << r.output;
    // The campaign gets a landscape window of its own, 682 x 384, filled by its area.
    ASSERT_EQ(img.getWidth(), 682);
    ASSERT_EQ(img.getHeight(), 384);
    for (auto [from, to] : {std::pair{2, 60}, std::pair{160, 220}, std::pair{320, 382}}) {
        SCOPED_TRACE(from);
        const Band rows = band(img.getData(), img.getWidth(), from, to);
        EXPECT_GT(rows.colours, 12u) << "a picture, not a single colour";
        EXPECT_GT(rows.lit, 0.9) << "no black band";
    }
    // An explicit window size is kept: the area is fitted into it with bands.
    r = vexo_program::runVexo("--headless --start campaign --window 384x682 --frames 3 --data " +
                              vexo_program::quote(m_tmp + "/data") + " --screenshot " + vexo_program::quote(shot));
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_TRUE(img.initWithImageFile(shot)) << r.output;
    EXPECT_EQ(img.getWidth(), 384);
    EXPECT_EQ(img.getHeight(), 682);
    // The campaign keeps its slots in the data folder.
    EXPECT_TRUE(std::filesystem::exists(m_tmp + "/data/UserDefault.xml"));

    for (const char* name : {"menu", "defence", "blocks", "chess", "runner"}) {
        SCOPED_TRACE(name);
        r = vexo_program::runVexo(std::string("--headless --frames 3 --start ") + name + " --data " +
                                  vexo_program::quote(m_tmp + "/data"));
        EXPECT_EQ(r.status, 0) << r.output;
    }
    r = vexo_program::runVexo("--headless --start nowhere");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("--start needs one of menu, campaign, defence, blocks, chess, runner"), std::string::npos)
        << r.output;
}
