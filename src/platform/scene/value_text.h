// Values as messages show them, and numbers too large for a double as level data keeps them.
#pragma once

#include <optional>
#include <string>

#include "platform/scene/json.h"

namespace platform {

// A number as level data writes it, for messages ("2.5", "4294967296").
std::string NumberText(double value);
// A value for a message, cut short if long.
std::string ShownValue(const Json& j);
// Level data text is read with numbers too large for a double kept as marked strings, so
// the field that holds one can name it; this gives such a number's text.
std::optional<std::string> OverflowedNumber(const Json& j);
std::string MarkOverflowedNumber(const std::string& numberText);

}  // namespace platform
