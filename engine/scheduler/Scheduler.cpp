/*
 * Runs timers and per-frame update callbacks for targets identified by their address.
 * SchedulerImpl keeps one TargetState per target, which owns its timers, while the update
 * callbacks of all targets share one list sorted by priority. The schedule calls find or create
 * the state and add to it; update() walks the update list first, then the timers. Removal during a
 * tick only sets a removed flag, so the indices and pointers in those loops stay valid. compact()
 * frees marked objects after the outermost tick, or at once when none is running.
 */
#include "scheduler/Scheduler.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "actions/ActionTiming.h"
#include "base/Log.h"

namespace fennel2d {
namespace {

// Added to a timer's elapsed time before it is compared with the delay or interval, so a sum that
// rounding leaves just short of the due time fires now and not a frame later.
constexpr double kTimeSlack = kActionTimeSlack;

// One scheduled callback: either selector and selectorTarget are set, or key and callback. The
// timer takes no lasting reference to its target, so the target has to be unscheduled before it is
// destroyed.
struct Timer {
    // Identity: a key for functor timers, a selector for member timers.
    std::string key;
    SEL_SCHEDULE selector = nullptr;
    Ref* selectorTarget = nullptr;
    SchedulerFunc callback;

    double interval = 0;
    // Time before the first firing. It matters only while useDelay is true; runTimer() clears that
    // flag when the delay has passed, and the interval alone counts from then on.
    double delay = 0;
    bool useDelay = false;
    // Number of firings after the first one, so 0 means a single firing.
    unsigned int repeat = REPEAT_FOREVER;
    unsigned int timesExecuted = 0;
    double elapsed = 0;
    bool clockStarted = false;
    bool removed = false;
    unsigned long addedTick = 0;

    // The count is raised before each firing and tested after it. With repeat = 2 the test is
    // false at 1 and 2 and true at 3, which gives three firings. The firing that ends a delay
    // counts as one of them.
    bool exhausted() const { return repeat != REPEAT_FOREVER && timesExecuted > repeat; }
};

// Owned by SchedulerImpl::updates; the target's state only points to it. seq grows with each
// registration and decides the order among equal priorities.
struct UpdateEntry {
    void* target = nullptr;
    int priority = 0;
    unsigned long long seq = 0;
    SchedulerFunc callback;
    bool removed = false;
    unsigned long addedTick = 0;
};

// Everything known about one target. The paused flag covers its timers and its update callback
// together, and it is lost when compact() drops the state.
struct TargetState {
    void* target = nullptr;
    bool paused = false;
    std::vector<std::unique_ptr<Timer>> timers;
    UpdateEntry* update = nullptr;
    bool listed = false;  // present in the ordered target list

    bool hasLiveTimers() const {
        for (auto& t : timers)
            if (!t->removed) return true;
        return false;
    }
};

// A strict order without ties, since no two entries get the same seq. Both the sorted insert in
// scheduleUpdate() and the sort after a tick depend on it.
bool updateBefore(const UpdateEntry* a, const UpdateEntry* b) {
    if (a->priority != b->priority) return a->priority < b->priority;
    return a->seq < b->seq;
}

} // namespace

class SchedulerImpl {
public:
    float timeScale = 1.0f;
    unsigned long tick = 0;
    // Depth of running update() calls. It is a counter so that an update() nested inside a
    // callback does not compact lists the outer call is still walking.
    int updating = 0;
    unsigned long long nextSeq = 0;

    // Owns the states. Each lives on the heap at a fixed address, so the raw pointers in order
    // remain usable while the map grows.
    std::unordered_map<const void*, std::unique_ptr<TargetState>> states;
    std::vector<TargetState*> order;               // targets with timers, first registration first
    std::vector<std::unique_ptr<UpdateEntry>> updates;  // sorted by priority, then registration
    bool dirty = false;     // something was marked removed
    bool needSort = false;  // update entries were appended during a tick

    TargetState* find(const void* target) const {
        auto it = states.find(target);
        return it == states.end() ? nullptr : it->second.get();
    }

    // The paused argument counts only when the state is created here. A target that already has a
    // state keeps its current flag, whatever the caller passes.
    TargetState* obtain(void* target, bool paused) {
        auto it = states.find(target);
        if (it != states.end()) return it->second.get();
        auto st = std::make_unique<TargetState>();
        st->target = target;
        st->paused = paused;
        TargetState* raw = st.get();
        states.emplace(target, std::move(st));
        return raw;
    }

    // A target stays listed until compact() finds it without timers. If its last timer is removed
    // and another is added within one tick, it therefore keeps its old place in the order.
    void listForTimers(TargetState* st) {
        if (!st->listed) {
            st->listed = true;
            order.push_back(st);
        }
    }

    // Searches by key when key is given and by selector otherwise. Timers marked removed are
    // passed over, so a callback unscheduled and scheduled again in one tick gets a new timer. A
    // null state is accepted, which lets callers hand in the result of find() unchecked.
    Timer* findTimer(TargetState* st, const std::string* key, SEL_SCHEDULE sel) const {
        if (!st) return nullptr;
        for (auto& t : st->timers) {
            if (t->removed) continue;
            if (key && !t->selector && t->key == *key) return t.get();
            if (!key && t->selector == sel) return t.get();
        }
        return nullptr;
    }

    void addTimer(TargetState* st, std::unique_ptr<Timer> timer) {
        // update() compares this stamp with the current tick to hold the timer back until the next
        // one.
        timer->addedTick = tick;
        st->timers.push_back(std::move(timer));
        listForTimers(st);
    }

    // Outside a tick this may free both t and st before it returns, so callers must not touch them
    // afterwards. Inside a tick both survive, which is why runTimer() can still read t->removed
    // after a callback.
    void removeTimer(TargetState* st, Timer* t) {
        t->removed = true;
        dirty = true;
        if (!updating) compact();
    }

    // During a tick the marked entry stays in updates, but the state's pointer is cleared at once,
    // so the target already counts as having no update callback.
    void removeUpdate(TargetState* st) {
        if (!st->update) return;
        st->update->removed = true;
        st->update = nullptr;
        dirty = true;
        if (!updating) compact();
    }

    // Drops removed timers, update entries and empty targets. Never runs while
    // a callback may still be on the stack.
    void compact() {
        if (!dirty) return;
        // Cleared before anything is destroyed, so that a removal made by a callback's destructor
        // sets it again and gets its own pass.
        dirty = false;
        // Callbacks are destroyed here, after the tick: one may be the very
        // lambda that unscheduled itself. Move them out first so a destructor
        // that calls back into the scheduler sees consistent state.
        std::vector<std::unique_ptr<Timer>> deadTimers;
        std::vector<std::unique_ptr<UpdateEntry>> deadUpdates;
        for (auto& kv : states) {
            auto& timers = kv.second->timers;
            // Moving a timer out leaves a null pointer in its slot; the erase below then closes
            // the gaps while keeping the order of the remaining timers.
            for (auto& t : timers)
                if (t->removed) deadTimers.push_back(std::move(t));
            timers.erase(std::remove(timers.begin(), timers.end(), nullptr), timers.end());
        }
        for (auto& u : updates)
            if (u->removed) deadUpdates.push_back(std::move(u));
        updates.erase(std::remove(updates.begin(), updates.end(), nullptr), updates.end());

        // The order list holds raw pointers into states, so targets without timers must leave it
        // before their states are erased below.
        order.erase(std::remove_if(order.begin(), order.end(),
                                   [](TargetState* st) {
                                       if (st->timers.empty()) {
                                           st->listed = false;
                                           return true;
                                       }
                                       return false;
                                   }),
                    order.end());
        std::vector<std::unique_ptr<TargetState>> deadStates;
        for (auto it = states.begin(); it != states.end();) {
            // A target with only an update callback keeps its state, because update() needs it to
            // find the paused flag.
            if (it->second->timers.empty() && !it->second->update) {
                deadStates.push_back(std::move(it->second));
                it = states.erase(it);
            } else {
                ++it;
            }
        }
        // deadTimers / deadUpdates / deadStates die here.
    }

    void fire(Timer* t, float dt) {
        if (t->selector) {
            Ref* target = t->selectorTarget;
            // The callback may drop the last other reference to its target. Holding one here keeps
            // the object alive until the member function has returned.
            target->retain();
            (target->*(t->selector))(dt);
            target->release();
        } else {
            // Safe to call in place: a timer unscheduled from inside its own
            // callback is only destroyed after the tick.
            t->callback(dt);
        }
    }

    // Advances one timer by a tick. With interval 0.5 and dt 0.3, the first call only starts the
    // clock, the second brings elapsed to 0.3, and the third reaches 0.6, fires once with 0.5 and
    // carries 0.1 over. The timer may be marked removed by its own callback, so the flag is read
    // again after each firing that further work depends on.
    void runTimer(TargetState* st, Timer* t, float dt) {
        if (!t->clockStarted) {
            t->clockStarted = true;
            t->elapsed = 0;
            return;
        }
        t->elapsed += dt;
        if (t->useDelay) {
            if (t->elapsed + kTimeSlack < t->delay) return;
            t->useDelay = false;
            // Time beyond the delay counts towards the interval. With delay 1, interval 0.5 and
            // elapsed 1.6, the callback gets 1.0 here, then 0.5 in the loop below, and 0.1
            // remains.
            t->elapsed -= t->delay;
            ++t->timesExecuted;
            fire(t, static_cast<float>(t->delay));
            if (t->removed) return;
            if (t->exhausted()) {
                removeTimer(st, t);
                return;
            }
        }
        if (t->interval <= 0) {
            double e = t->elapsed;
            // Reset before the call, so the time handed to the callback is not counted a second
            // time.
            t->elapsed = 0;
            ++t->timesExecuted;
            fire(t, static_cast<float>(e));
            if (!t->removed && t->exhausted()) removeTimer(st, t);
            return;
        }
        // A firing inside the slack leaves a tiny negative remainder; keeping it
        // stops the timer from drifting ahead over many firings.
        while (!t->removed && !st->paused && t->elapsed + kTimeSlack >= t->interval) {
            t->elapsed -= t->interval;
            ++t->timesExecuted;
            fire(t, static_cast<float>(t->interval));
            if (t->removed) break;
            if (t->exhausted()) {
                removeTimer(st, t);
                break;
            }
        }
    }
};

Scheduler::Scheduler() : _impl(new SchedulerImpl) {}

Scheduler::~Scheduler() {
    // Callbacks may hold objects whose destructors unschedule; empty the
    // containers before they are destroyed.
    auto* impl = _impl;
    // Cleared before any callback is destroyed, so a destructor that calls
    // unscheduleAllForTarget() returns at its null check.
    _impl = nullptr;
    impl->updating = 1;
    std::vector<std::unique_ptr<TargetState>> states;
    for (auto& kv : impl->states) states.push_back(std::move(kv.second));
    impl->states.clear();
    impl->order.clear();
    auto updates = std::move(impl->updates);
    impl->updates.clear();
    states.clear();
    updates.clear();
    delete impl;
}

void Scheduler::setTimeScale(float scale) {
    // Written as a negation so that NaN is refused along with negative values. Zero is accepted:
    // update callbacks then still run, with dt 0.
    if (!(scale >= 0)) {
        logWarning("[fennel2d] Scheduler: time scale %f refused, keeping %f", scale, _impl->timeScale);
        return;
    }
    _impl->timeScale = scale;
}

float Scheduler::getTimeScale() const { return _impl->timeScale; }

void Scheduler::update(float dt) {
    SchedulerImpl& s = *_impl;
    dt *= s.timeScale;
    // Advanced before the loops. An entry added between ticks 5 and 6 is stamped 5 and runs in
    // tick 6, while one added by a callback during tick 6 is stamped 6 and waits.
    ++s.tick;
    ++s.updating;

    // 1. Update callbacks. New entries are inserted only after the tick, so
    //    indices are stable here.
    for (size_t i = 0; i < s.updates.size(); ++i) {
        UpdateEntry* e = s.updates[i].get();
        if (!e || e->removed || e->addedTick == s.tick) continue;
        TargetState* st = s.find(e->target);
        // A paused target misses the tick entirely; the skipped time is not made up after it
        // resumes.
        if (!st || st->paused) continue;
        // Copy: scheduleUpdate from inside the callback may replace it.
        SchedulerFunc cb = e->callback;
        cb(dt);
    }

    // 2. Timers, target by target. Targets and timers added during the tick
    //    are appended, and skipped by their tick stamp.
    for (size_t i = 0; i < s.order.size(); ++i) {
        TargetState* st = s.order[i];
        for (size_t j = 0; j < st->timers.size(); ++j) {
            // Tested before each timer, since an earlier timer's callback may have paused the
            // target.
            if (st->paused) break;
            Timer* t = st->timers[j].get();
            if (!t || t->removed || t->addedTick == s.tick) continue;
            s.runTimer(st, t, dt);
        }
    }

    --s.updating;
    if (!s.updating) {
        s.compact();
        if (s.needSort) {
            // Update entries registered during the tick join the sorted list now.
            s.needSort = false;
            std::stable_sort(s.updates.begin(), s.updates.end(),
                             [](const std::unique_ptr<UpdateEntry>& a, const std::unique_ptr<UpdateEntry>& b) {
                                 return updateBefore(a.get(), b.get());
                             });
        }
    }
}

void Scheduler::schedule(const SchedulerFunc& callback, void* target, float interval,
                         unsigned int repeat, float delay, bool paused, const std::string& key) {
    if (!target || !callback) {
        logWarning("[fennel2d] Scheduler: schedule of '%s' without a target or callback ignored", key.c_str());
        return;
    }
    SchedulerImpl& s = *_impl;
    TargetState* st = s.obtain(target, paused);
    if (Timer* existing = s.findTimer(st, &key, nullptr)) {
        // The running timer keeps its callback, repeat count, delay and elapsed time; the other
        // arguments of this call are dropped.
        existing->interval = interval > 0 ? interval : 0;
        return;
    }
    auto t = std::make_unique<Timer>();
    t->key = key;
    t->callback = callback;
    // Negative intervals become 0, which runTimer() treats as firing every frame.
    t->interval = interval > 0 ? interval : 0;
    t->repeat = repeat;
    t->delay = delay > 0 ? delay : 0;
    t->useDelay = delay > 0;
    s.addTimer(st, std::move(t));
}

void Scheduler::schedule(const SchedulerFunc& callback, void* target, float interval, bool paused,
                         const std::string& key) {
    schedule(callback, target, interval, REPEAT_FOREVER, 0.0f, paused, key);
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat,
                         float delay, bool paused) {
    if (!target || !selector) {
        logWarning("[fennel2d] Scheduler: schedule of a selector without a target ignored");
        return;
    }
    SchedulerImpl& s = *_impl;
    TargetState* st = s.obtain(target, paused);
    if (Timer* existing = s.findTimer(st, nullptr, selector)) {
        existing->interval = interval > 0 ? interval : 0;
        return;
    }
    auto t = std::make_unique<Timer>();
    t->selector = selector;
    t->selectorTarget = target;
    t->interval = interval > 0 ? interval : 0;
    t->repeat = repeat;
    t->delay = delay > 0 ? delay : 0;
    t->useDelay = delay > 0;
    s.addTimer(st, std::move(t));
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused) {
    schedule(selector, target, interval, REPEAT_FOREVER, 0.0f, paused);
}

void Scheduler::unschedule(const std::string& key, void* target) {
    SchedulerImpl& s = *_impl;
    TargetState* st = s.find(target);
    // An unknown target or key ends in a null timer, so the call then does nothing.
    if (Timer* t = s.findTimer(st, &key, nullptr)) s.removeTimer(st, t);
}

void Scheduler::unschedule(SEL_SCHEDULE selector, Ref* target) {
    SchedulerImpl& s = *_impl;
    TargetState* st = s.find(target);
    if (Timer* t = s.findTimer(st, nullptr, selector)) s.removeTimer(st, t);
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return _impl->findTimer(_impl->find(target), &key, nullptr) != nullptr;
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref* target) const {
    return _impl->findTimer(_impl->find(target), nullptr, selector) != nullptr;
}

void Scheduler::scheduleUpdate(void* target, int priority, bool paused, const SchedulerFunc& callback) {
    if (!target || !callback) {
        logWarning("[fennel2d] Scheduler: scheduleUpdate without a target or callback ignored");
        return;
    }
    SchedulerImpl& s = *_impl;
    TargetState* st = s.obtain(target, paused);
    if (st->update) {
        if (st->update->priority == priority) {
            // Same priority: the callback is swapped in place, so the entry keeps its seq and its
            // position among equals.
            st->update->callback = callback;
            return;
        }
        s.removeUpdate(st);
    }
    auto e = std::make_unique<UpdateEntry>();
    e->target = target;
    e->priority = priority;
    e->seq = s.nextSeq++;
    e->callback = callback;
    e->addedTick = s.tick;
    st->update = e.get();
    if (s.updating) {
        // Appended now (skipped this tick by its stamp), sorted after the tick.
        s.updates.push_back(std::move(e));
        s.needSort = true;
    } else {
        // The new entry has the highest seq, so it lands behind all entries of its priority.
        // Adding priority 0 to the priorities -1, 0, 0, 5 inserts it at index 3.
        auto pos = std::upper_bound(s.updates.begin(), s.updates.end(), e,
                                    [](const std::unique_ptr<UpdateEntry>& a,
                                       const std::unique_ptr<UpdateEntry>& b) {
                                        return updateBefore(a.get(), b.get());
                                    });
        s.updates.insert(pos, std::move(e));
    }
}

void Scheduler::unscheduleUpdate(void* target) {
    SchedulerImpl& s = *_impl;
    if (TargetState* st = s.find(target)) s.removeUpdate(st);
}

void Scheduler::unscheduleAllForTarget(void* target) {
    if (!_impl) return;  // during destruction
    SchedulerImpl& s = *_impl;
    TargetState* st = s.find(target);
    if (!st) return;
    // Marked directly and not through removeTimer(), which could compact and change the timer list
    // while this loop walks it.
    for (auto& t : st->timers)
        if (t) t->removed = true;
    if (st->update) {
        st->update->removed = true;
        st->update = nullptr;
    }
    s.dirty = true;
    if (!s.updating) s.compact();
}

void Scheduler::unscheduleAll() {
    // The system's own update callbacks (the action manager) stay.
    SchedulerImpl& s = *_impl;
    // Flags are set in the whole map first and compact() runs once at the end, because it erases
    // states and would break this iteration.
    for (auto& kv : s.states) {
        TargetState* st = kv.second.get();
        for (auto& t : st->timers)
            if (t) t->removed = true;
        if (st->update && st->update->priority != PRIORITY_SYSTEM) {
            st->update->removed = true;
            st->update = nullptr;
        }
    }
    s.dirty = true;
    if (!s.updating) s.compact();
}

void Scheduler::pauseTarget(void* target) {
    // A target without a state is ignored, and the pause is not remembered for a later schedule
    // call.
    if (TargetState* st = _impl->find(target)) st->paused = true;
}

void Scheduler::resumeTarget(void* target) {
    if (TargetState* st = _impl->find(target)) st->paused = false;
}

bool Scheduler::isTargetPaused(void* target) const {
    TargetState* st = _impl->find(target);
    return st && st->paused;
}

size_t Scheduler::timerCount(const void* target) const {
    TargetState* st = _impl->find(target);
    if (!st) return 0;
    size_t n = 0;
    // Timers removed during a tick remain in the list until compact(), so they must be left out of
    // the count.
    for (auto& t : st->timers)
        if (t && !t->removed) ++n;
    return n;
}

} // namespace fennel2d
