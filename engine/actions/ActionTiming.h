#pragma once
// Shared time comparison for timers (Scheduler) and actions.

namespace fennel2d {

// Summed float frame steps drift by a few ulps: 60 steps of 1/60 s may add up
// to a hair under one second. Times this close to a mark have reached it.
constexpr double kActionTimeSlack = 1e-5;

inline bool reachedTime(double elapsed, double mark) { return elapsed + kActionTimeSlack >= mark; }

} // namespace fennel2d
