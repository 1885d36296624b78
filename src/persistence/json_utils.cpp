// The compact printer; see json_utils.h.
#include "persistence/json_utils.h"

namespace hollowmere {

std::string JSONUtils::CompactText(const platform::Json& document) {
    return document.dump(-1, ' ', false, platform::Json::error_handler_t::replace);
}

}  // namespace hollowmere
