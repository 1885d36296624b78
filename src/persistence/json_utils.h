// Small helpers for the game's stored documents: a list written as an array of strings, and
// the one compact printer every document goes through. Strings are always JSON-escaped, so a
// key holding a quote or a backslash cannot break the document around it.
#pragma once

#include <string>
#include <type_traits>

#include "platform/scene/json.h"

namespace hollowmere {

class JSONUtils {
public:
    // Adds under `jsonKey` an array holding each element's plain text form (an int as its
    // decimal digits) as a JSON string, from index 0 up.
    template <class List>
    static void AddCollectionToJSONString(const List& arr, const std::string& jsonKey, platform::Json& jObject) {
        platform::Json array = platform::Json::array();
        for (size_t i = 0; i < arr.size(); ++i) array.push_back(TextOf(arr[i]));
        jObject[jsonKey] = std::move(array);
    }

    // No spaces or line breaks; bytes that are not UTF-8 become U+FFFD instead of failing.
    static std::string CompactText(const platform::Json& document);

private:
    template <class T> static std::string TextOf(const T& element) {
        if constexpr (std::is_convertible_v<T, std::string>)
            return std::string(element);
        else
            return std::to_string(element);
    }
};

}  // namespace hollowmere
