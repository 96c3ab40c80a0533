#pragma once
// The wall clock as the game reads it (seconds since the epoch, like time()).
// Tests replace it to move time forward or back.
#include <ctime>
#include <functional>

namespace fennel2d {

std::time_t wallTime();
// nullptr / empty restores the real clock.
void setWallTimeSource(std::function<std::time_t()> source);

} // namespace fennel2d
