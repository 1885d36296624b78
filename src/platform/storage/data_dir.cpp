// Finds and creates the data directory. The environment is read on each call on purpose:
// it costs a few system calls and keeps tests free to point the game somewhere else.
#include "platform/storage/data_dir.h"

#include "platform/app/services.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {

std::string NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string HomeDir() {
    std::string home = NonEmptyEnv("HOME");
    if (!home.empty()) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return "/tmp";
}

std::string WithoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string ChooseDataDir() {
    if (std::string explicitDir = NonEmptyEnv("HOLLOWMERE_DATA_DIR"); !explicitDir.empty())
        return explicitDir;
#ifdef __EMSCRIPTEN__
    return "/data";  // mounted on IndexedDB by the page before the game starts
#endif
    if (std::string xdg = NonEmptyEnv("XDG_DATA_HOME"); !xdg.empty())
        return WithoutTrailingSlashes(xdg) + "/hollowmere";
    return WithoutTrailingSlashes(HomeDir()) + "/.local/share/hollowmere";
}

void EnsureDirectory(const std::string& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) return;
    std::filesystem::create_directories(path, error);
    if (error) Log("cannot create the data directory " + path + ": " + error.message());
}

}  // namespace

std::string DataDir() {
    std::string dir = WithoutTrailingSlashes(ChooseDataDir());
    EnsureDirectory(dir);
    return dir;
}

void DataChanged() {
#ifdef __EMSCRIPTEN__
    EM_ASM({ if (Module.hmDataChanged) Module.hmDataChanged(); });
#endif
}

}  // namespace platform
