/*
 * Sets up the two counter lists and holds its own reference to each until the destructor gives it
 * back.
 */
#include "model/PlayInfo.h"

TypeNums* TypeNums::make(int type, int nums) {
    auto* t = new TypeNums();
    t->type = type;
    t->nums = nums;
    t->autorelease();
    return t;
}

PlayInfo::PlayInfo() {
    playChains = RefArray<TypeNums>::create();
    // create() leaves the list to the release pool, so without this retain it would vanish while
    // still in use.
    playChains->retain();
    playBubbles = RefArray<TypeNums>::create();
    playBubbles->retain();
}

PlayInfo::~PlayInfo() {
    F2D_SAFE_RELEASE(playChains);
    F2D_SAFE_RELEASE(playBubbles);
}

bool PlayInfo::init() {
    for (int type = 1; type <= 7; ++type) addPlayBubbles(TypeNums::make(type, 0));
    for (int type = 1; type <= 4; ++type) addPlayChains(TypeNums::make(type, 0));
    return true;
}
