// Reads the files a coming load needs on a thread of its own while the caller does something
// else: the runner opens the window (the driver's libraries take tens of milliseconds to load)
// while the first scene's files are read. Scene and prefab files are parsed, the prefabs they
// place ("prefab") are followed, and the models they name ("model") are read; Take() waits for
// the thread and hands everything to the caches on the calling thread, so the load that
// follows finds it there. Nothing is built, and nothing is reported: a file that could not be
// read is read again by the load, which reports its fault as always. In the browser (no
// threads) it reads nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

class ReadAhead {
public:
    ReadAhead();
    ~ReadAhead();  // waits for the thread; what it read and was not taken is dropped
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // `files` are paths of scene or prefab files (as Resources::ScenePath and PrefabPath give
    // them). Nobody may load scenes, prefabs or models until Take().
    void Start(std::vector<std::string> files);
    void Take();
    // The files and models the last Take() handed over, for tests.
    const std::vector<std::string>& taken() const { return taken_; }

    struct Work;  // the thread and what it read

private:
    std::unique_ptr<Work> work_;
    std::vector<std::string> taken_;
};

}  // namespace platform
