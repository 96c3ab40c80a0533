/*
 * Converts between design units and the fixed landscape area. The fit is worked out anew on each
 * call, so conversions follow a changed visible size at once, while a root keeps its scale until
 * fitArea runs again.
 */
#include "games/campaign/CampaignArea.h"

#include <algorithm>

#include "base/Director.h"
#include "input/Events.h"
#include "nodes/Node.h"

using namespace fennel2d;

namespace campaign {

namespace {

struct Fit {
    float scale;
    Vec2 origin;  // the area's bottom-left corner in design units
};

Fit currentFit() {
    Director* director = Director::getInstance();
    const Size visible = director->getVisibleSize();
    const Size area = areaSize();
    // The smaller ratio lets both sides fit. A visible size of 640 x 1136 gives 640 / 1136 =
    // 0.563; the area is then about 361 high, with bands of about 388.
    const float scale = std::min(visible.width / area.width, visible.height / area.height);
    const Vec2 origin = director->getVisibleOrigin() +
                        Vec2((visible.width - area.width * scale) / 2, (visible.height - area.height * scale) / 2);
    return {scale, origin};
}

} // namespace

Size areaSize() { return Size(1136, 640); }

void fitArea(Node* root) {
    if (!root) return;
    const Fit fit = currentFit();
    root->setContentSize(areaSize());
    root->setAnchorPoint(Vec2::ZERO);
    root->setIgnoreAnchorPointForPosition(true);
    root->setScale(fit.scale);
    root->setPosition(fit.origin);
}

Vec2 toArea(const Vec2& world) {
    const Fit fit = currentFit();
    return Vec2((world.x - fit.origin.x) / fit.scale, (world.y - fit.origin.y) / fit.scale);
}

Vec2 fromArea(const Vec2& area) {
    const Fit fit = currentFit();
    return Vec2(fit.origin.x + area.x * fit.scale, fit.origin.y + area.y * fit.scale);
}

// A null event gives (0, 0), which looks the same as the area's corner.
Vec2 areaLocation(const EventMouse* event) { return event ? toArea(event->getLocation()) : Vec2::ZERO; }

Vec2 areaLocation(const Touch* touch) { return touch ? toArea(touch->getLocation()) : Vec2::ZERO; }

} // namespace campaign
