/*
 * Turns a level's JSON file into a filled Level. createLevel picks the file from mode and number
 * and hands the parsed root to readLevel, which copies the fields across group by group. The
 * helpers before it each turn one shape of JSON (name lists, points, percentage tables) into
 * values or calls on the Level. Faulty values are skipped or read as a default, so a damaged level
 * still loads in part.
 */
#include "model/LevelFactory.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "base/Log.h"
#include "model/JsonFields.h"

using modeljson::arrayOf;
using modeljson::intMember;
using modeljson::member;
using modeljson::stringMember;

namespace {

// An unknown mode gives an empty name, which createLevel passes on to readFile like any other.
std::string levelFileName(int mode, int level) {
    const std::string number = std::to_string(level);
    switch (mode) {
    case MODE_PUZZLE: return "level/puzzle/" + number + ".txt";
    case MODE_ARCADE: return "level/arcade/" + number + ".txt";
    case MODE_ADVENTURE: return "level/adventure/" + number + ".txt";
    default: return std::string();
    }
}

int clampToInt(int64_t v) {
    return static_cast<int>(std::min<int64_t>(INT_MAX, std::max<int64_t>(INT_MIN, v)));
}

// Each element with a non-zero "percent" takes the next stretch of the
// running total. The sum is kept wide so that absurd percentages cannot
// overflow; the ranges are clamped to int.
template <typename Add>
void readCumulative(const Json::Value& list, const char* valueKey, Add add) {
    // Percentages 30, 0 and 50 give the ranges 1..30 and 31..80: draws count from 1, and a zero
    // row takes no space. Percentages are read as whole numbers, so 0.5 counts as 0 and its row is
    // dropped.
    int64_t total = 0;
    for (const Json::Value& element : arrayOf(list)) {
        if (!element.isObject()) continue;
        const int percent = intMember(element, "percent");
        if (percent == 0) continue;
        add(intMember(element, valueKey), clampToInt(total + 1), clampToInt(total + percent));
        total += percent;
    }
}

// The member pointer lets one loop fill either texture list. Order and duplicates are kept.
void readNames(const Json::Value& list, void (Level::*add)(const std::string&), Level* level) {
    for (const Json::Value& element : arrayOf(list)) {
        std::string name;
        if (stringMember(element, "name", name)) (level->*add)(name);
    }
}

// Coordinates pass through int, so 12.7 becomes 12 and a missing one becomes 0.
fennel2d::Vec2 pointOf(const Json::Value& element) {
    return fennel2d::Vec2(static_cast<float>(intMember(element, "x")), static_cast<float>(intMember(element, "y")));
}

void readLevel(const Json::Value& root, Level* level) {
    level->setId(intMember(root, "id"));
    readNames(member(root, "textures"), &Level::addTextures, level);
    readNames(member(root, "shootertextures"), &Level::addShooterTextures, level);

    for (const Json::Value& element : arrayOf(member(root, "npc"))) {
        std::string name, covered;
        // An overlay without its picture or its track cannot be placed.
        if (!stringMember(element, "name", name) || !stringMember(element, "beCoveredPathName", covered)) continue;
        MapNPC* npc = MapNPC::create();
        npc->name = name;
        npc->beCoveredPathName = covered;
        npc->position = pointOf(element);
        npc->z = intMember(element, "z");
        npc->npcUp = intMember(element, "npc_up");
        npc->npcDown = intMember(element, "npc_down");
        npc->angle = intMember(element, "angle");
        level->addMapNPC(npc);
    }

    for (const Json::Value& element : arrayOf(member(root, "widget"))) {
        std::string name;
        if (!stringMember(element, "name", name)) continue;
        MapWidget* widget = MapWidget::create();
        widget->name = name;
        widget->position = pointOf(element);
        widget->angle = modeljson::floatMember(element, "angle");
        widget->flipX = intMember(element, "flipX");
        level->addMapWidget(widget);
    }

    // pointOf would turn a non-object into (0, 0), so such an element is passed over instead of
    // adding a false point.
    for (const Json::Value& element : arrayOf(member(root, "shooter")))
        if (element.isObject()) level->addShooter(pointOf(element));
    for (const Json::Value& element : arrayOf(member(root, "star")))
        if (element.isObject()) level->addStarsPoint(pointOf(element));

    readCumulative(member(root, "props"), "type", [level](int type, int start, int end) {
        level->addBubbleProbability(BubbleProbability::make(static_cast<BubbleTypes>(type), start, end));
    });
    readCumulative(member(root, "skills"), "skill_type", [level](int skill, int start, int end) {
        level->addSkillProbability(SkillProbability::make(static_cast<BubbleSkills>(skill), start, end));
    });

    level->setSpeed(intMember(root, "speed"));
    level->setReverse(intMember(root, "reverse"));

    // path_id may be text or a whole number, and both are stored as text: 7 becomes "7". The
    // unsigned branch catches numbers too large for a signed 64-bit value. Anything else leaves
    // the id empty.
    const Json::Value& pathId = member(root, "path_id");
    if (pathId.isString()) {
        level->setPathId(pathId.asString());
    } else if (pathId.isIntegral() && pathId.isInt64()) {
        level->setPathId(std::to_string(pathId.asInt64()));
    } else if (pathId.isIntegral() && pathId.isUInt64()) {
        level->setPathId(std::to_string(pathId.asUInt64()));
    }

    level->setLevelScore(intMember(root, "level_score"));
    level->setNormalTime(intMember(root, "normal_time"));
    // The two limits come together: without a time limit there is no shot limit.
    if (member(root, "max_time").isNumeric()) {
        // A numeric 0 counts as present, so max_shoots is still read; a max_time written as text
        // leaves both limits at 0.
        level->setMaxTime(intMember(root, "max_time"));
        level->setMaxShoots(intMember(root, "max_shoots"));
    }
}

}  // namespace

Level* LevelFactory::createLevel(GameModes mode, int levelNumber) {
    return createLevel(static_cast<int>(mode), levelNumber);
}

Level* LevelFactory::createLevel(int mode, int levelNumber) {
    // Made before any reading, so that the early return has a Level to give.
    Level* level = Level::create();
    Json::Value root;
    if (!modeljson::readFile(levelFileName(mode, levelNumber), root, true) || !root.isObject())
        return level;

    fennel2d::log("read task file begin...");
    readLevel(root, level);
    fennel2d::log("read task file end");
    return level;
}
