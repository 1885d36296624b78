// Enum names split from their declaration; see enum_names.h.
#include "platform/scene/enum_names.h"

#include <sstream>

namespace platform {

namespace {

// Splits the comma-separated text of an enum's declaration into trimmed names, so that a name's
// position in the list serves as its value.
std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\n");
    size_t b = s.find_last_not_of(" \t\n");
    // Blank text has no first character to start from, and substr at npos would throw.
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

}  // namespace

EnumNames::EnumNames(const char* commaList) {
    std::stringstream in(commaList);
    std::string item;
    while (std::getline(in, item, ',')) names_.push_back(Trim(item));
}

int EnumNames::IndexOf(const std::string& name) const {
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return static_cast<int>(i);
    return -1;
}

std::string EnumNames::Joined() const {
    std::string joined;
    for (auto& n : names_) joined += (joined.empty() ? "" : ", ") + n;
    return joined;
}

}  // namespace platform
