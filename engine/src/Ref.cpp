#include "engine/Ref.h"

#include <algorithm>
#include "engine/Log.h"

namespace engine {

Ref::~Ref() = default;

void Ref::retain() {
    ENGINE_ASSERT(_refCount > 0, "retain of a released object");
    ++_refCount;
}

void Ref::release() {
    if (_refCount == 0) {
        ENGINE_ASSERT(false, "release of an object with no reference left");
        return;
    }
    if (--_refCount == 0) delete this;
}

Ref* Ref::autorelease() {
    ReleasePool::getInstance().add(this);
    return this;
}

ReleasePool& ReleasePool::getInstance() {
    // Never destroyed: objects may still be released while the process shuts down.
    static ReleasePool* pool = new ReleasePool();
    return *pool;
}

void ReleasePool::add(Ref* object) {
    if (object) _objects.push_back(object);
}

void ReleasePool::drain() {
    // Releases may delete objects whose destructors autorelease others; keep going until empty.
    while (!_objects.empty()) {
        std::vector<Ref*> batch;
        batch.swap(_objects);
        for (Ref* object : batch) object->release();
    }
}

bool ReleasePool::contains(const Ref* object) const {
    return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

}  // namespace engine
