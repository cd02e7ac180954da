#pragma once
// Intrusive reference counting with a per-frame release pool.
//
// A new Ref has a count of 1. autorelease() hands that reference to the release pool, which
// releases it when the pool is drained at the end of the frame. create() functions allocate,
// initialise, autorelease and return the object (or free it and return null when init fails).
#include <cstddef>
#include <vector>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    /// Drops one reference; the object is deleted when the count reaches 0.
    void release();
    /// Queues one release for the end of the current frame. Returns this.
    Ref* autorelease();
    unsigned getReferenceCount() const { return _refCount; }

protected:
    Ref() = default;

private:
    unsigned _refCount = 1;
};

/// The release pool. Director drains it at the end of every frame; tests may drain it directly.
class ReleasePool {
public:
    static ReleasePool& getInstance();
    void add(Ref* object);
    /// Releases everything queued so far, including what the releases themselves queue.
    void drain();
    bool contains(const Ref* object) const;
    size_t size() const { return _objects.size(); }

private:
    std::vector<Ref*> _objects;
};

/// Allocates T, runs initialise(object) and autoreleases it; frees it and returns null when
/// initialise returns false.
template <typename T, typename Initialise>
T* createAutoreleasedWith(Initialise&& initialise) {
    T* object = new T();
    if (initialise(*object)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

/// Allocates T, runs its init() with the given arguments and autoreleases it; null when init fails.
template <typename T, typename... Args>
T* createAutoreleased(Args&&... args) {
    return createAutoreleasedWith<T>([&](T& object) { return object.init(static_cast<Args&&>(args)...); });
}

}  // namespace engine
