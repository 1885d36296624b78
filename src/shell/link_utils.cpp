// See link_utils.h. Only http and https addresses are handed on.
#include "shell/link_utils.h"

#include "platform/app/services.h"
#include "platform/scene/json.h"
#include "platform/scene/resources.h"
#include "platform/storage/files.h"

namespace hollowmere {

namespace {

// Looks up a page's address by setting name in a JSON file and passes it to the system's opener.
// The file is read again at each request, and an address with neither web prefix is dropped
// silently.
void Open(const std::string& setting) {
    std::string address = LinkUtils::Address(setting);
    if (address.rfind("https://", 0) == 0 || address.rfind("http://", 0) == 0) platform::OpenUrl(address);
}

}  // namespace

std::string LinkUtils::Address(const std::string& setting) {
    std::string path = platform::Resources::Find("Config/links", {".json"});
    std::optional<std::vector<std::uint8_t>> bytes = path.empty() ? std::nullopt : platform::ReadFileAt(path);
    if (!bytes) return "";
    // The last argument turns parse exceptions off; malformed text gives a discarded value, which
    // the object test below rejects.
    platform::Json links = platform::Json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (!links.is_object()) return "";
    auto address = links.find(setting);
    // A value of another type counts as missing, since converting it to a string would throw.
    return address != links.end() && address->is_string() ? address->get<std::string>() : "";
}

void LinkUtils::RateApp() { Open("store"); }
void LinkUtils::PrivacyPolicy() { Open("privacy"); }

}  // namespace hollowmere
