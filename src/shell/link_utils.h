// The two outside pages the game links to: its page in the app store, where players rate it,
// and the privacy policy. Their addresses are settings in assets/Config/links.json
// ({"store": ..., "privacy": ...}); opening hands the address to the system's opener as one
// argument, never through a shell, and reads no result.
#pragma once

#include <string>

namespace hollowmere {

class LinkUtils {
public:
    static void RateApp();
    static void PrivacyPolicy();

    // The configured address for "store" or "privacy", "" when the setting is missing.
    static std::string Address(const std::string& setting);
};

}  // namespace hollowmere
