#pragma once
// Timers and per-frame update callbacks.
//
// Order inside Scheduler::update(dt):
//   1. update callbacks (scheduleUpdate) by priority, lower first; the action
//      manager is registered at PRIORITY_SYSTEM so actions step before the
//      system's own update callbacks; equal priorities in registration order;
//   2. timers, target by target in order of the target's first registration,
//      each target's timers in order of registration.
// Interval 0 fires every frame with the frame's dt. An interval t > 0
// accumulates elapsed time and fires with dt = t as often as it covers t (so
// several times in one frame), stopping at once when the callback unscheduled
// itself. A timer's first frame after scheduling only starts its clock.
// Scheduling an already scheduled callback only changes its interval.
// Unscheduling and scheduling again moves it to the end of its target's order.
// Timers added during a frame first run in the next frame; a timer removed
// during a frame does not fire later in that frame.
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "base/Ref.h"

namespace fennel2d {

class Ref;
using SEL_SCHEDULE = void (Ref::*)(float);
#define schedule_selector(_SELECTOR) static_cast<::fennel2d::SEL_SCHEDULE>(&_SELECTOR)
using SchedulerFunc = std::function<void(float)>;

constexpr unsigned int REPEAT_FOREVER = std::numeric_limits<unsigned int>::max() - 1;

class SchedulerImpl;

class Scheduler : public Ref {
public:
    static constexpr int PRIORITY_SYSTEM = std::numeric_limits<int>::min();
    static constexpr int PRIORITY_NON_SYSTEM_MIN = PRIORITY_SYSTEM + 1;

    Scheduler();
    ~Scheduler() override;

    // Runs one scheduler tick; dt is multiplied by the time scale first.
    void update(float dt);
    void setTimeScale(float scale);
    float getTimeScale() const;

    // Functor timers, identified by (target, key).
    void schedule(const SchedulerFunc& callback, void* target, float interval, unsigned int repeat,
                  float delay, bool paused, const std::string& key);
    void schedule(const SchedulerFunc& callback, void* target, float interval, bool paused,
                  const std::string& key);
    // Member-function timers, identified by (target, selector).
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat,
                  float delay, bool paused);
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused);

    void unschedule(const std::string& key, void* target);
    void unschedule(SEL_SCHEDULE selector, Ref* target);
    bool isScheduled(const std::string& key, const void* target) const;
    bool isScheduled(SEL_SCHEDULE selector, const Ref* target) const;

    // Per-frame update callback of a target (one per target).
    void scheduleUpdate(void* target, int priority, bool paused, const SchedulerFunc& callback);
    void unscheduleUpdate(void* target);

    // Timers and update callback of a target; takes effect at once.
    void unscheduleAllForTarget(void* target);
    // Everything except the system's own update callbacks (the action manager).
    void unscheduleAll();

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target) const;

    // Number of live timers of a target (tests and diagnostics).
    size_t timerCount(const void* target) const;

private:
    SchedulerImpl* _impl;
};

} // namespace fennel2d
