// See stored_document.h.
#include "persistence/stored_document.h"

#include <algorithm>
#include <cmath>

#include "platform/app/services.h"
#include "platform/storage/key_value_store.h"

namespace hollowmere {

// Turns stored text and numbers into usable values, or into an empty optional where they are
// unusable. ParseObject has the parser report broken text as a discarded value, not an exception;
// callers hand refused text to KeepDamaged and read single numbers through IntWithin.
std::optional<platform::Json> ParseObject(const std::string& text) {
    platform::Json document = platform::Json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return std::nullopt;
    return document;
}

std::string DamagedKey(const std::string& key) { return key + ".damaged"; }

void KeepDamaged(const std::string& key, const std::string& text, const std::string& instead) {
    platform::Store().Set(DamagedKey(key), text);
    platform::Log("the saved document \"" + key + "\" cannot be read; it is kept as \"" + DamagedKey(key) +
                  "\" and " + instead);
}

std::optional<int> IntWithin(const platform::Json& value, int lo, int hi) {
    if (value.is_number_integer()) {
        if (value.is_number_unsigned()) {
            auto n = value.get<unsigned long long>();
            // Compared at full width before narrowing: with hi = 10, 4294967297 gives 10, where
            // casting first could give 1.
            return n > static_cast<unsigned long long>(hi) ? hi : std::max(lo, static_cast<int>(n));
        }
        long long n = value.get<long long>();
        return static_cast<int>(n < lo ? lo : n > hi ? hi : n);
    }
    if (!value.is_number_float()) return std::nullopt;
    double n = std::trunc(value.get<double>());
    if (!std::isfinite(n)) return std::nullopt;
    // Held to the range while still a double, since converting one beyond int's range is
    // undefined. 2.9 becomes 2 and -2.9 becomes -2.
    return static_cast<int>(n < lo ? lo : n > hi ? hi : n);
}

}  // namespace hollowmere
