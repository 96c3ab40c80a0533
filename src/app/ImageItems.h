#pragma once
// Image buttons of the app screens: a pair of sprite frames, normal and
// selected, from sheets already in the frame cache.
#include <string>

#include "ui/Menu.h"

namespace fennel2d {
class MenuItemSprite;
}

fennel2d::MenuItemSprite* makeImageItem(const std::string& normalFrame, const std::string& selectedFrame,
                                        const fennel2d::ccMenuCallback& callback);
void setItemImages(fennel2d::MenuItemSprite* item, const std::string& normalFrame,
                   const std::string& selectedFrame);
