// The level checker (`hollowmere --check`): loads every scene, room and prefab of a folder of
// level files without a window and reports every fault, one line each, as
// "file: object 'path', field 'Type.field': what". Beyond what loading finds (the fields'
// own declarations), it reports what would leave a room silently unsolvable: a bool or int
// key a checker reads that no object defines and no action sets, a stand spot that nothing
// leads to, and a key of the level document saved but never restored, or restored but never
// saved (the fields declared .Saves(part) / .Restores(part)).
#pragma once

#include <string>
#include <vector>

namespace hollowmere {

// Every problem of the level files under `assetsDir`, in file order.
std::vector<std::string> CheckLevels(const std::string& assetsDir);

// Prints the problems and a count; the exit status: 0 when there are none, 2 otherwise.
int RunLevelCheck(const std::string& assetsDir);

}  // namespace hollowmere
