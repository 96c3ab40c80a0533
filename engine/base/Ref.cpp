/*
 * Counts references inside the object and deletes it when the last one goes; the pool defers one
 * release until it is drained.
 */
#include "base/Ref.h"

#include <algorithm>
#include <cassert>

#include "base/Log.h"

namespace fennel2d {

Ref::Ref() = default;
Ref::~Ref() = default;

void Ref::retain() { ++_referenceCount; }

void Ref::release() {
    if (_referenceCount == 0) {
        // Over-release is a bug in the caller; say so instead of corrupting memory twice.
        logWarning("[fennel2d] release of an object with no references left");
        return;
    }
    if (--_referenceCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

AutoreleasePool* AutoreleasePool::getInstance() {
    static AutoreleasePool pool;
    return &pool;
}

void AutoreleasePool::addObject(Ref* object) {
    // Duplicates are kept: an object added twice is released twice.
    if (object) _objects.push_back(object);
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

void AutoreleasePool::clear() {
    if (_clearing) return;
    _clearing = true;
    std::vector<Ref*> drained;
    // Swapping first lets destructors autorelease into the emptied list without disturbing this
    // loop; a nested clear returns at once.
    drained.swap(_objects);
    for (Ref* obj : drained) obj->release();
    _clearing = false;
}

} // namespace fennel2d
