// The game's JSON type: nlohmann's ordered_json, so stored member order is kept.
#pragma once

#include <nlohmann/json.hpp>

namespace platform {
using Json = nlohmann::ordered_json;
}
