#pragma once
// A hash map from keys to Ref-derived pointers that retains its values. T is the pointer type:
// Map<std::string, Item*>.
// Iteration order is unspecified.
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

template <typename K, typename T>
class Map {
    static_assert(std::is_pointer_v<T>, "Map holds pointers: Map<K, Item*>");

public:
    Map() = default;
    Map(const Map&) = delete;
    Map& operator=(const Map&) = delete;
    ~Map() { clear(); }

    /// Retains the value; an existing value under the key is released and replaced.
    void insert(const K& key, T value) {
        if (!value) return;
        value->retain();
        auto it = _data.find(key);
        if (it != _data.end()) {
            T old = it->second;
            it->second = value;
            old->release();
        } else {
            _data.emplace(key, value);
        }
    }
    /// Null when the key is absent.
    T at(const K& key) const {
        auto it = _data.find(key);
        return it == _data.end() ? nullptr : it->second;
    }
    bool contains(const K& key) const { return _data.count(key) != 0; }
    void erase(const K& key) {
        auto it = _data.find(key);
        if (it == _data.end()) return;
        T v = it->second;
        _data.erase(it);
        v->release();
    }
    void clear() {
        auto old = std::move(_data);
        _data.clear();
        for (auto& kv : old) kv.second->release();
    }
    size_t size() const { return _data.size(); }
    bool empty() const { return _data.empty(); }
    std::vector<K> keys() const {
        std::vector<K> out;
        for (auto& kv : _data) out.push_back(kv.first);
        return out;
    }
    auto begin() const { return _data.begin(); }
    auto end() const { return _data.end(); }

private:
    std::unordered_map<K, T> _data;
};

}  // namespace engine
