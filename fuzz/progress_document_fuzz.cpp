// Fuzzes the reader of the stored progress document: any stored text gives a usable progress
// (a fresh one for text it cannot use), never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_store.h"
#include "persistence/save_main_variables.h"
#include "platform/scene/runtime.h"
#include "platform/storage/key_value_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    hollowmere::fuzz::UseScratchStore();
    platform::Runtime runtime;
    platform::Store().Set(hollowmere::SaveMainVariables::SAVE_NAME, std::string(reinterpret_cast<const char*>(data), size));
    auto* progress = runtime.CreateObject("Progress")->AddComponent<hollowmere::SaveMainVariables>();
    progress->Init();
    if (progress->basicPackProgress < 0 || progress->basicPackProgress > hollowmere::SaveMainVariables::kPackSize) std::abort();
    if (progress->extraPackProgress < 0 || progress->extraPackProgress > hollowmere::SaveMainVariables::kPackSize) std::abort();
    progress->Document().dump();
    return 0;
}
