/*
 * Keeps raw pointers in a std::vector and pairs each stored slot with one reference, so an object
 * added twice is retained twice. Adding retains before storing; removal takes the pointer out
 * before releasing it, so a destructor that runs from the release no longer finds the object's
 * slot here. The adding methods refuse null, which lets the copy and clear loops dereference
 * without a check. Reads hand out the pointer without an extra reference.
 */
#pragma once
// A vector of Ref-derived pointers that retains what it holds and releases it on removal.
// T is the pointer type: Vector<Node*>.
#include <algorithm>
#include <type_traits>
#include <vector>
#include "engine/Log.h"

namespace engine {

template <typename T>
class Vector {
    static_assert(std::is_pointer_v<T>, "Vector holds pointers: Vector<Node*>");
    using ConstPtr = const std::remove_pointer_t<T>*;

public:
    Vector() = default;
    Vector(const Vector& o) : _data(o._data) { for (auto* p : _data) p->retain(); }
    // The references move along with the pointers, so nothing is retained; emptying the source
    // keeps its destructor from releasing them again.
    Vector(Vector&& o) noexcept : _data(std::move(o._data)) { o._data.clear(); }
    Vector& operator=(const Vector& o) {
        // The copy retains the new contents before the old ones are released at the end of this
        // block, so an object held by both vectors never drops to zero in between.
        if (this != &o) { Vector copy(o); swap(copy); }
        return *this;
    }
    Vector& operator=(Vector&& o) noexcept {
        if (this != &o) { clear(); _data = std::move(o._data); o._data.clear(); }
        return *this;
    }
    ~Vector() { clear(); }

    void swap(Vector& o) noexcept { _data.swap(o._data); }
    /// Retains the object; null is ignored.
    void pushBack(T object) {
        if (!object) return;
        object->retain();
        _data.push_back(object);
    }
    void insert(size_t index, T object) {
        if (!object) return;
        object->retain();
        // An index past the end appends: inserting at 10 into three elements stores at position 3.
        _data.insert(_data.begin() + std::min(index, _data.size()), object);
    }
    /// Out of range: an assertion is logged and null returned.
    T at(size_t index) const {
        if (index >= _data.size()) {
            ENGINE_ASSERT(false, "Vector::at index out of range");
            return nullptr;
        }
        return _data[index];
    }
    T front() const { return _data.empty() ? nullptr : _data.front(); }
    T back() const { return _data.empty() ? nullptr : _data.back(); }
    size_t size() const { return _data.size(); }
    bool empty() const { return _data.empty(); }
    bool contains(ConstPtr object) const {
        return std::find(_data.begin(), _data.end(), object) != _data.end();
    }
    // Signed, so that -1 can mean not found.
    long getIndex(ConstPtr object) const {
        auto it = std::find(_data.begin(), _data.end(), object);
        return it == _data.end() ? -1 : long(it - _data.begin());
    }
    /// Removes the first occurrence.
    void eraseObject(T object) {
        auto it = std::find(_data.begin(), _data.end(), object);
        if (it == _data.end()) return;
        _data.erase(it);
        object->release();
    }
    void erase(size_t index) {
        if (index >= _data.size()) return;
        T object = _data[index];
        _data.erase(_data.begin() + index);
        object->release();
    }
    void popBack() { if (!_data.empty()) erase(_data.size() - 1); }
    void clear() {
        // The contents move to a local first, so code reached from a release sees this vector
        // already empty and cannot disturb the loop.
        auto old = std::move(_data);
        _data.clear();
        for (auto* p : old) p->release();
    }
    typename std::vector<T>::const_iterator begin() const { return _data.begin(); }
    typename std::vector<T>::const_iterator end() const { return _data.end(); }
    const std::vector<T>& data() const { return _data; }

private:
    std::vector<T> _data;
};

}  // namespace engine
