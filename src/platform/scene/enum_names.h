// The names of an enum as level data writes them; enums declare them with REGISTER_ENUM in
// the header that declares the enum.
#pragma once

#include <string>
#include <vector>

namespace platform {

// Enum names in declaration order, values 0, 1, 2...
class EnumNames {
public:
    explicit EnumNames(const char* commaList);
    int IndexOf(const std::string& name) const;  // -1 if unknown
    const std::vector<std::string>& names() const { return names_; }
    std::string Joined() const;

private:
    std::vector<std::string> names_;
};

}  // namespace platform

#define REGISTER_ENUM(Type, ...)                                                                   \
    inline const ::platform::EnumNames& EnumNamesOf(Type*) {                                       \
        static const ::platform::EnumNames names(#__VA_ARGS__);                                    \
        return names;                                                                              \
    }
