// Reading the game's stored documents defensively. A document that cannot be used is never
// thrown away: its text is kept under the key followed by ".damaged", with one log line, and
// the game carries on as if the document were missing.
#pragma once

#include <climits>
#include <optional>
#include <string>

#include "platform/scene/json.h"

namespace hollowmere {

// The stored text parsed as a JSON object; nothing for anything else (broken text, an array,
// a bare number).
std::optional<platform::Json> ParseObject(const std::string& text);

// The key under which an unusable document is kept.
std::string DamagedKey(const std::string& key);
// Stores `text` under DamagedKey(key) and logs what happened and what the game does instead.
void KeepDamaged(const std::string& key, const std::string& text, const std::string& instead);

// A JSON number as an int held to [lo, hi], the fraction dropped; nothing for any other type
// and for infinities. Numbers beyond an int are held to the range, never wrapped.
std::optional<int> IntWithin(const platform::Json& value, int lo = INT_MIN, int hi = INT_MAX);

}  // namespace hollowmere
