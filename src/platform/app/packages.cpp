// The build's own packages (see packages.h): in the browser the page's loader keeps the state
// of each package and the game polls it; on the desktop everything is on disk.
#include "platform/app/packages.h"

#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {

namespace {
PackageSource& Source() {
    static PackageSource source;
    return source;
}
}  // namespace

void SetPackageSource(PackageSource source) { Source() = std::move(source); }

#ifdef __EMSCRIPTEN__
void FetchPackage(const std::string& name) {
    if (Source().fetch) return Source().fetch(name);
    EM_ASM({ if (Module.hmFetchPackage) Module.hmFetchPackage(UTF8ToString($0)); }, name.c_str());
}

// The page answers -1 for a failed fetch, 0 to 1 while it arrives, 2 once its files are in.
PackageStatus PackageStatusOf(const std::string& name) {
    if (Source().status) return Source().status(name);
    double state = EM_ASM_DOUBLE({ return Module.hmPackageState ? Module.hmPackageState(UTF8ToString($0)) : 2; },
                                 name.c_str());
    if (state < 0) return {PackageState::Failed, 0};
    if (state > 1) return {PackageState::Ready, 1};
    return {PackageState::Loading, static_cast<float>(state)};
}
#else
void FetchPackage(const std::string& name) {
    if (Source().fetch) Source().fetch(name);
}

PackageStatus PackageStatusOf(const std::string& name) {
    if (Source().status) return Source().status(name);
    return {};
}
#endif

}  // namespace platform
