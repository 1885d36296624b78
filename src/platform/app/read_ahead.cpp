// Reading ahead; see read_ahead.h.
#include "platform/app/read_ahead.h"

#include <set>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/render/model.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene_file.h"

namespace platform {

// Filled by the thread and read by the caller only after a join, which is why it needs no lock.
struct ReadAhead::Work {
    std::thread thread;
    std::vector<std::pair<std::string, Json>> documents;
    std::vector<std::pair<std::string, std::unique_ptr<Model>>> models;
};

namespace {

// Every string value under `key` anywhere in the document.
void CollectStrings(const Json& j, const char* key, std::vector<std::string>& out) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            // A string under the key is taken; anything else there, such as an object or a list,
            // is searched in turn.
            if (it.key() == key && it.value().is_string()) out.push_back(it.value().get<std::string>());
            else CollectStrings(it.value(), key, out);
        }
    } else if (j.is_array()) {
        for (const Json& each : j) CollectStrings(each, key, out);
    }
}

// Runs on the thread: touches no cache and nothing of the runtime.
void ReadEverything(std::vector<std::string> queue, ReadAhead::Work& work) {
    std::set<std::string> seen;
    std::vector<std::string> models;
    while (!queue.empty()) {
        std::string path = std::move(queue.back());
        queue.pop_back();
        // A prefab placed many times is read once, and prefabs that place each other do not keep
        // the loop going forever.
        if (!seen.insert(path).second) continue;
        // An exception that left the thread's function would end the program, so each file's
        // failure is caught here and the rest are still read.
        try {
            Json document = SceneFile::ReadFile(path);
            std::vector<std::string> prefabs;
            CollectStrings(document, "prefab", prefabs);
            for (const std::string& prefab : prefabs)
                if (Resources::IsSafeName(prefab)) queue.push_back(Resources::PrefabPath(prefab));
            CollectStrings(document, "model", models);
            // Moved only now, since both searches above need the document whole.
            work.documents.emplace_back(path, std::move(document));
        } catch (...) {
            // the load reads it again and says what is wrong
        }
    }
    // Several documents may name the same model; it is looked up and read once.
    std::set<std::string> read;
    for (const std::string& model : models) {
        if (!read.insert(model).second) continue;
        try {
            std::string file = Resources::Find(model, {".glb"});
            if (file.empty()) continue;
            // Stored under the name the documents use, not the file found for it, as that name is
            // what Take passes to KeepModel.
            if (std::unique_ptr<Model> m = ReadModelFile(file, model, nullptr)) work.models.emplace_back(model, std::move(m));
        } catch (...) {
        }
    }
}

}  // namespace

ReadAhead::ReadAhead() = default;

ReadAhead::~ReadAhead() {
    // Destroying a joinable std::thread ends the program, and the thread writes into `work_` until
    // it is done, so wait before the members go.
    if (work_ && work_->thread.joinable()) work_->thread.join();
}

void ReadAhead::Start(std::vector<std::string> files) {
    // A second Start waits for the first thread; what that one read and nobody took is dropped
    // when `work_` is replaced.
    if (work_ && work_->thread.joinable()) work_->thread.join();
    work_ = std::make_unique<Work>();
#ifndef __EMSCRIPTEN__
    Work* work = work_.get();
    try {
        // The thread holds a bare pointer to the Work, which stays valid because Start, Take and
        // the destructor all join before letting it go. The lambda is mutable so that it can move
        // its list of files out.
        work->thread = std::thread([files = std::move(files), work]() mutable { ReadEverything(std::move(files), *work); });
    } catch (const std::system_error&) {
        // no thread to be had: the load reads everything itself
    }
#else
    (void)files;
#endif
}

void ReadAhead::Take() {
    // Cleared before the early return, so a Take with no Start before it leaves an empty list.
    taken_.clear();
    if (!work_) return;
    // If no thread was started there is nothing to join, and both lists are empty.
    if (work_->thread.joinable()) work_->thread.join();
    for (auto& [path, document] : work_->documents) {
        taken_.push_back(path);
        SceneFile::Keep(path, std::move(document));
    }
    for (auto& [path, model] : work_->models) {
        taken_.push_back(path);
        KeepModel(path, std::move(model));
    }
    // Forgetting the work makes a second Take hand over nothing.
    work_.reset();
}

}  // namespace platform
