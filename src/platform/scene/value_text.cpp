// Values for messages and marked overflowing numbers; see value_text.h.
#include "platform/scene/value_text.h"

#include <sstream>

namespace platform {

namespace {
// MarkOverflowedNumber puts this first and OverflowedNumber looks for it there, so both must use
// the same character.
constexpr char kOverflowMark = '\x01';
constexpr size_t kShownLength = 80;
}  // namespace

std::string MarkOverflowedNumber(const std::string& numberText) { return kOverflowMark + numberText; }

std::optional<std::string> OverflowedNumber(const Json& j) {
    if (!j.is_string()) return std::nullopt;
    const std::string& s = j.get_ref<const std::string&>();
    if (s.empty() || s[0] != kOverflowMark) return std::nullopt;
    return s.substr(1);
}

std::string ShownValue(const Json& j) {
    // A marked number is shown as its bare digits, without mark or quotes, and is not cut.
    if (std::optional<std::string> number = OverflowedNumber(j)) return *number;
    // With replace, invalid UTF-8 is substituted; the default handler would throw.
    std::string text = j.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > kShownLength) text = text.substr(0, kShownLength) + "...";
    return text;
}

std::string NumberText(double value) {
    std::ostringstream text;
    // The default precision of 6 would turn 4294967296 into 4.29497e+09; 15 digits keep it whole,
    // and 0.1 still prints as 0.1.
    text.precision(15);
    text << value;
    return text.str();
}

}  // namespace platform
