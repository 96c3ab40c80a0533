#include <gtest/gtest.h>

#include <vector>

#include "model/PlayInfo.h"

namespace {

std::vector<int> types(const RefArray<TypeNums>* list) {
    std::vector<int> out;
    for (const TypeNums* t : *list) {
        EXPECT_EQ(t->getNums(), 0);
        out.push_back(t->getType());
    }
    return out;
}

TEST(PlayInfo, StartsAtZeroWithOneCounterPerColourAndChain) {
    PlayInfo* info = PlayInfo::create();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getPlayTime(), 0);
    EXPECT_EQ(info->getPlayShoots(), 0);
    EXPECT_EQ(info->getPlayComb(), 0);
    EXPECT_EQ(types(info->getPlayBubbles()), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(types(info->getPlayChains()), (std::vector<int>{1, 2, 3, 4}));

    info->setPlayTime(info->getPlayTime() + 1);
    info->setPlayShoots(info->getPlayShoots() + 2);
    EXPECT_EQ(info->getPlayTime(), 1);
    EXPECT_EQ(info->getPlayShoots(), 2);
    fennel2d::AutoreleasePool::getInstance()->clear();
}

TEST(PlayInfo, ConstructedWithoutInitHoldsEmptyListsUntilReleased) {
    PlayInfo* info = new PlayInfo();
    EXPECT_TRUE(info->getPlayBubbles()->empty());
    EXPECT_TRUE(info->getPlayChains()->empty());
    info->init();
    info->addPlayChains(TypeNums::make(9, 3));
    EXPECT_EQ(info->getPlayChains()->size(), 5u);
    EXPECT_EQ(info->getPlayChains()->at(4)->getNums(), 3);
    info->release();
    fennel2d::AutoreleasePool::getInstance()->clear();
}

}  // namespace
