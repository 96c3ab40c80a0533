// Track drawing for single-picture maps: the colour set of a map and the
// coloured lines drawn along the track.
#include "play/MarblePlayCore.h"

#include <cstdlib>

#include "base/Log.h"
#include "draw/CachedGroup.h"
#include "draw/DrawNode.h"
#include "services/U.h"
#include "model/PathFactory.h"

using namespace fennel2d;

// Maps outside 1 to 5 share set 3.
int MarblePlayCore::colourSetForMap(int index) {
    switch (index) {
        case 1: return 5;
        case 2: return 9;
        case 3: return 4;
        case 4: return 14;
        case 5: return 2;
        default: return 3;
    }
}

void MarblePlayCore::initPathOnly(const std::string& pathName) {
    pathBgManager = PathBgFactory::create(pathName);
    // The manager is kept in a member and read again by drawBGBizerPath, so it needs its own
    // reference.
    pathBgManager->retain();
    const int b = colourSetForMap(mapIndex);
    log("m_mapIndex:%d bgIndex:%d", mapIndex, b);
    RefArray<PathBgParams>* sets = pathBgManager->getPathBgParams();
    PathBgParams* params = sets ? sets->at(static_cast<size_t>(b)) : nullptr;
    if (!params) {
        logWarning("%s no track colours %d", rules.logName, b);
        return;
    }
    // The strips never change: drawn once into one picture, shown as that picture.
    CachedGroup* track = CachedGroup::create();
    // drawBGBizerPath finds the group by this name, so it must be named and added before the first
    // strip is drawn; otherwise the lines would go straight onto this node.
    track->setName("track");
    addChild(track, 2);
    auto strip = [&](const std::string& m, const std::string& r, const std::string& l) {
        for (int k = 1; k <= 11; ++k) drawBGBizerPath(params, r + std::to_string(k), k <= 9 ? 8 : k == 10 ? 3 : 2);
        for (int k = 1; k <= 11; ++k) drawBGBizerPath(params, l + std::to_string(k), k <= 9 ? 8 : k == 10 ? 3 : 2);
        drawBGBizerPath(params, m, 8);
    };
    strip("pathM", "pathR", "pathL");
    // The second track is drawn only when the map has a path named pathM2.
    if (pathBgManager->randomPath("pathM2")) strip("pathM2", "pathR2", "pathL2");
}

std::string MarblePlayCore::getBGLineColor(PathBgParams* params, const std::string& name) {
    // pathR1..pathR11, pathR21..pathR211 (and L): the side and the line number.
    if (name.size() > 5 && (name.compare(0, 5, "pathR") == 0 || name.compare(0, 5, "pathL") == 0)) {
        const std::string side = name.substr(0, 5);
        std::string digits = name.substr(5);
        if (name.size() > 6 && name[5] == '2' && digits != "2") digits = digits.substr(1);
        const int k = std::atoi(digits.c_str());
        if (k >= 1 && k <= 9) {
            if (std::string* f = params->colorField(side + std::to_string(k))) return *f;
        } else if (k == 10 || k == 11) {
            if (std::string* f = params->colorField(side + "10")) return *f;
        }
    }
    // Reached by the middle lines, by numbers outside 1 to 11 and by sides whose colour field is
    // not found.
    return params->pathM;
}

Color4F MarblePlayCore::getColor4FByString(const std::string& text) {
    const std::vector<std::string> parts = U::split(text, ",");
    float v[4] = {0, 0, 0, 0};
    // Parts that are absent stay 0, alpha included, so "1,0.5" gives (1, 0.5, 0, 0). Parts after
    // the fourth are ignored.
    for (size_t i = 0; i < 4 && i < parts.size(); ++i) v[i] = floatFromText(parts[i].c_str(), 0);
    return Color4F(v[0], v[1], v[2], v[3]);
}

void MarblePlayCore::drawBGBizerPath(PathBgParams* params, const std::string& name, int width) {
    const Color4F colour = getColor4FByString(getBGLineColor(params, name));
    Path* line = pathBgManager->randomPath(name);
    DrawNode* node = DrawNode::create(2);
    node->setLineWidth(static_cast<float>(width));
    const int n = line ? line->getKeyPointCount() : 0;
    // The window of three points moves on by one, so neighbouring curves overlap: five key points
    // give the curves 0-1-2, 1-2-3 and 2-3-4. A missing path or one with fewer than three points
    // leaves the node empty.
    for (int i = 0; i + 2 < n; ++i)
        node->drawQuadBezier(line->getKeyPoint(i), line->getKeyPoint(i + 1), line->getKeyPoint(i + 2), 4, colour);
    Node* track = getChildByName("track");
    (track ? track : this)->addChild(node, 2);
}
