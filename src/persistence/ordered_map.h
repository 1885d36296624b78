// A small map that remembers the order in which its keys were first set: the level document
// writes its progress flags and device values in that order.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace hollowmere {

template <class V> class OrderedMap {
public:
    using Entry = std::pair<std::string, V>;

    // Replaces the value of a known key in place; a new key goes to the end.
    void Set(const std::string& key, V value) {
        for (Entry& entry : entries_)
            if (entry.first == key) {
                entry.second = std::move(value);
                return;
            }
        entries_.emplace_back(key, std::move(value));
    }
    const V* Find(const std::string& key) const {
        for (const Entry& entry : entries_)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }
    bool Contains(const std::string& key) const { return Find(key) != nullptr; }
    void Clear() { entries_.clear(); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    typename std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    typename std::vector<Entry>::const_iterator end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace hollowmere
