#pragma once
// Intrusive reference counting. An object starts with one reference owned by
// whoever created it; autorelease() hands that reference to the pool, which
// drops it at the end of the current frame.
#include <cstddef>
#include <vector>

namespace fennel2d {

class Ref {
public:
    void retain();
    void release();
    Ref* autorelease();
    unsigned int getReferenceCount() const { return _referenceCount; }
    virtual ~Ref();

protected:
    Ref();
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

private:
    unsigned int _referenceCount = 1;
};

// The pool drained once per frame by the Director (and by tests by hand).
class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();
    void addObject(Ref* object);
    bool contains(const Ref* object) const;
    // Releases every pooled object once; objects autoreleased while draining
    // are kept for the next drain.
    void clear();
    size_t size() const { return _objects.size(); }

private:
    std::vector<Ref*> _objects;
    bool _clearing = false;
};

// new + init + autorelease, the factory form used across the engine and the game.
// A failed init deletes the object and yields nullptr.
template <typename T, typename... Args>
T* createWithInit(Args&&... args) {
    T* obj = new T();
    if (obj->init(static_cast<Args&&>(args)...)) {
        obj->autorelease();
        return obj;
    }
    delete obj;
    return nullptr;
}

#define F2D_SAFE_RETAIN(p) do { if (p) (p)->retain(); } while (0)
#define F2D_SAFE_RELEASE(p) do { if (p) (p)->release(); } while (0)
#define F2D_SAFE_RELEASE_NULL(p) do { if (p) { (p)->release(); (p) = nullptr; } } while (0)

// CREATE_FUNC-style helper for classes with a no-argument init().
#define F2D_CREATE_FUNC(T) \
    static T* create() { return ::fennel2d::createWithInit<T>(); }

} // namespace fennel2d
