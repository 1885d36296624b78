// Checks the UI on the screen as a player meets it: every visible button is a fair touch
// target (at least 48 dp on its short side), lies on the screen and overlaps no other button
// of its layer, and every visible label fits its box and keeps clear of buttons it is not on.
// A layer is the nearest full-screen blocking backdrop above an object (a modal panel), or
// else the canvas's top-level object it belongs to.
#pragma once

#include <string>
#include <vector>

namespace hollowmere::testing {

// One line per problem, naming the object's path; empty when the screen is fine.
std::vector<std::string> AuditVisibleUi();

}  // namespace hollowmere::testing
