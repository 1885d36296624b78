// Stable sorting of the short lists a frame orders (cameras, canvases, transparent things),
// in place: std::stable_sort takes a heap buffer on every call, and a frame allocates nothing.
// Insertion sort; the lists are short, or nearly in order already from the frame before.
#pragma once

#include <utility>
#include <vector>

namespace platform {

template <class T, class Less> void StableSortInPlace(std::vector<T>& items, Less less) {
    for (size_t i = 1; i < items.size(); ++i) {
        T item = std::move(items[i]);
        size_t j = i;
        for (; j > 0 && less(item, items[j - 1]); --j) items[j] = std::move(items[j - 1]);
        items[j] = std::move(item);
    }
}

}  // namespace platform
