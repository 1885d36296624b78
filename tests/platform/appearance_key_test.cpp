// Keys of rounded values: a last-bit difference (the browser's sine against the desktop's)
// gives the same key, a visible change another.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/math.h"
#include "platform/render/appearance_key.h"

using platform::KeyHasher;
using platform::Vec3;

namespace {

std::uint64_t KeyOf(Vec3 v) {
    KeyHasher key;
    key.Rounded(v);
    return key.value();
}

Vec3 NextUp(Vec3 v) { return Vec3(std::nextafter(v.x, 1e9f), std::nextafter(v.y, 1e9f), std::nextafter(v.z, 1e9f)); }

}  // namespace

TEST(AppearanceKey, LastBitDifferencesGiveTheSameKeyVisibleChangesAnother) {
    // A lamp direction made from sines, and a part placed far from the origin.
    const Vec3 direction = platform::EulerToQuat(Vec3(50, 30, 0)) * Vec3(0, 0, 1);
    for (Vec3 v : {direction, Vec3(0.013f, -1000.25f, 0.4f), Vec3(0)}) {
        EXPECT_EQ(KeyOf(v), KeyOf(NextUp(v)));
        EXPECT_NE(KeyOf(v), KeyOf(v + Vec3(0.002f, 0, 0)));
    }
}

TEST(AppearanceKey, TextIsKeyedByItsLengthAndBytes) {
    auto keyOf = [](std::initializer_list<const char*> texts) {
        KeyHasher key;
        for (const char* text : texts) key.Text(text);
        return key.value();
    };
    EXPECT_EQ(keyOf({"Models/Items", "Gear"}), keyOf({"Models/Items", "Gear"}));
    EXPECT_NE(keyOf({"Models/Items", "Gear"}), keyOf({"Models/ItemsG", "ear"}));
}
