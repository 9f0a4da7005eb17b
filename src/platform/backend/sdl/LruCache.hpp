#pragma once
// A bounded map that drops the least recently used entry when full (glyph-run textures).
#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace platform {

template <typename K, typename V, typename Hash = std::hash<K>> class LruCache {
public:
    explicit LruCache(std::size_t capacity) : capacity(capacity > 0 ? capacity : 1) {}

    // The entry, now the most recently used; nullptr when absent.
    V* Find(const K& key) {
        const auto it = index.find(key);
        if (it == index.end()) {
            return nullptr;
        }
        order.splice(order.begin(), order, it->second);
        return &it->second->second;
    }

    // Inserts or replaces; the oldest entry goes when the cache is over its bound.
    V& Put(const K& key, V value) {
        if (const auto it = index.find(key); it != index.end()) {
            it->second->second = std::move(value);
            order.splice(order.begin(), order, it->second);
            return it->second->second;
        }
        order.emplace_front(key, std::move(value));
        index.emplace(key, order.begin());
        while (order.size() > capacity) {
            index.erase(order.back().first);
            order.pop_back();
        }
        return order.front().second;
    }

    std::size_t Size() const { return order.size(); }
    std::size_t Capacity() const { return capacity; }
    void Clear() {
        index.clear();
        order.clear();
    }

private:
    std::size_t capacity;
    std::list<std::pair<K, V>> order; // most recent first
    std::unordered_map<K, typename std::list<std::pair<K, V>>::iterator, Hash> index;
};

} // namespace platform
