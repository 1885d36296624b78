// Checks that several devices declare on their fields (see FIELD(x).Check in registry.h).
#pragma once

#include <optional>
#include <string>

#include "platform/scene/load_context.h"
#include "platform/scene/value_text.h"

namespace hollowmere {

// A sign kept as an int: +1, or -1 for a mirrored device.
inline std::optional<std::string> PlusOrMinusOne(const int& sign, const platform::LoadContext&) {
    if (sign == 1 || sign == -1) return std::nullopt;
    return platform::NumberText(sign) + " is neither 1 nor -1";
}

// The reverse of a shot: none, or half a turn.
inline std::optional<std::string> HalfTurnOrNone(const int& degrees, const platform::LoadContext&) {
    if (degrees == 0 || degrees == 180) return std::nullopt;
    return platform::NumberText(degrees) + " is neither 0 nor 180";
}

// The most stops a dial can have: one a degree, and at least one.
constexpr double kMostSides = 360;
// The most projectiles a cannon keeps ready.
constexpr double kMostShots = 64;

}  // namespace hollowmere
