#pragma once
// The UI widgets in one include.
#include "ui/Button.h"
#include "ui/MenuItemSprite.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"
#include "ui/Widget.h"
