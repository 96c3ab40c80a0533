/*
 * Reads the wall time from a replaceable source and falls back to the system clock when none is
 * set.
 */
#include "base/Clock.h"

namespace fennel2d {
namespace {
std::function<std::time_t()>& source() {
    static std::function<std::time_t()> s;
    return s;
}
} // namespace

std::time_t wallTime() {
    auto& s = source();
    return s ? s() : std::time(nullptr);
}

void setWallTimeSource(std::function<std::time_t()> src) { source() = std::move(src); }

} // namespace fennel2d
