/*
 * Builds the reference-counted parts of a level: table rows that put themselves into the release
 * pool, and the four arrays a Level holds from its constructor to its destructor.
 */
#include "model/Level.h"

BubbleProbability* BubbleProbability::make(BubbleTypes type, int start, int end) {
    auto* p = new BubbleProbability();
    p->bubbleType = type;
    p->start = start;
    p->end = end;
    p->autorelease();
    return p;
}

SkillProbability* SkillProbability::make(BubbleSkills skill, int start, int end) {
    auto* p = new SkillProbability();
    p->skill = skill;
    p->start = start;
    p->end = end;
    p->autorelease();
    return p;
}

Level::Level() {
    // Retained so that it outlives the release pool; the destructor's release balances this.
    mapNPC = RefArray<MapNPC>::create();
    mapNPC->retain();
    mapWidget = RefArray<MapWidget>::create();
    mapWidget->retain();
    bubbleProbability = RefArray<BubbleProbability>::create();
    bubbleProbability->retain();
    skillProbability = RefArray<SkillProbability>::create();
    skillProbability->retain();
}

Level::~Level() {
    F2D_SAFE_RELEASE(mapNPC);
    F2D_SAFE_RELEASE(mapWidget);
    F2D_SAFE_RELEASE(bubbleProbability);
    F2D_SAFE_RELEASE(skillProbability);
}

int mapIndexOfTextureName(const std::string& name) {
    // The map number sits at a fixed place in the picture's name; a name too
    // short to reach it has no map number.
    constexpr size_t kDigitAt = 12;
    // Position 12 is the 13th character, so a 12-character name gives 0. One digit is read: '1'
    // followed by '2' there gives 1.
    if (name.size() <= kDigitAt) return 0;
    const char c = name[kDigitAt];
    return (c >= '0' && c <= '9') ? c - '0' : 0;
}
