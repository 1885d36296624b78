// Packages of art that a level needs before it can open. The desktop build has every file on
// disk, so a package is ready at once. The browser's page carries the shell and the first room;
// every other room's art is a package of its own, fetched from the server the first time its
// level is entered and kept by the browser after that (see tools/web/page/pre.js).
//
// A caller asks with FetchPackage and then polls PackageStatusOf once a frame. A failed fetch
// stays failed until it is asked for again, which starts it anew.
#pragma once

#include <functional>
#include <string>

namespace platform {

enum class PackageState { Loading, Ready, Failed };

struct PackageStatus {
    PackageState state = PackageState::Ready;
    float progress = 1;  // 0 to 1, the share of the package's bytes that has arrived
};

// Starts fetching the named package unless it is ready or on its way; restarts a failed one.
void FetchPackage(const std::string& name);
PackageStatus PackageStatusOf(const std::string& name);

// Tests stand in for the page: `fetch` is told of every FetchPackage, `status` answers
// PackageStatusOf. Null functions put the build's own packages back.
struct PackageSource {
    std::function<void(const std::string& name)> fetch;
    std::function<PackageStatus(const std::string& name)> status;
};
void SetPackageSource(PackageSource source);

}  // namespace platform
