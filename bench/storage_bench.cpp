// Costs of the storage paths the game hits while playing: a durable Set, a Get, and encoding and
// decoding a screenshot-sized PNG. Set is bound by the disk flush each transaction demands.
#include "platform/storage/key_value_store.h"
#include "platform/storage/png.h"

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {

// Owns a temporary folder and the store inside it, so each benchmark run starts on its own
// database. The optional lets the destructor close the store before its files go.
class ScratchStore {
public:
    ScratchStore() {
        // A writable array, because mkdtemp replaces the X's in place; if it fails, the database
        // goes straight into /tmp.
        char pattern[] = "/tmp/hm-bench-XXXXXX";
        root_ = mkdtemp(pattern) ? pattern : "/tmp";
        store_.emplace(root_ + "/bench.db");
    }
    ~ScratchStore() {
        // The store must close first, while its folder still exists.
        store_.reset();
        std::error_code ignored;
        // The shared /tmp fallback is never deleted, and the error code overload keeps a failed
        // removal from throwing in a destructor.
        if (root_ != "/tmp") std::filesystem::remove_all(root_, ignored);
    }
    platform::KeyValueStore& operator*() { return *store_; }

private:
    std::string root_;
    std::optional<platform::KeyValueStore> store_;
};

void BM_StoreSet(benchmark::State& state) {
    ScratchStore store;
    long i = 0;
    for (auto _ : state) {
        // Keys repeat after a hundred writes while values keep changing: i = 101 overwrites "key1"
        // with "value 101".
        ++i;
        (*store).Set("key" + std::to_string(i % 100), "value " + std::to_string(i));
    }
}
BENCHMARK(BM_StoreSet);

void BM_StoreGet(benchmark::State& state) {
    ScratchStore store;
    // Fills all hundred keys before timing, so each Get asks for a key that was written.
    for (int i = 0; i < 100; ++i) (*store).Set("key" + std::to_string(i), std::string(64, 'v'));
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize((*store).Get("key" + std::to_string(i++ % 100)));
}
BENCHMARK(BM_StoreGet);

platform::Image Screenshot() {
    platform::Image image{480, 270, {}};
    image.rgba.resize(480 * 270 * 4);
    // A repeatable pattern cut to the low eight bits: byte 1 is 7, and byte 512 is 1, since 3584 ^
    // 1 is 3585.
    for (std::size_t i = 0; i < image.rgba.size(); ++i) image.rgba[i] = static_cast<std::uint8_t>((i * 7) ^ (i >> 9));
    return image;
}

void BM_EncodePng(benchmark::State& state) {
    platform::Image image = Screenshot();
    for (auto _ : state) benchmark::DoNotOptimize(platform::EncodePng(image));
}
BENCHMARK(BM_EncodePng)->Unit(benchmark::kMillisecond);

void BM_DecodePng(benchmark::State& state) {
    // Encoded once outside the loop, so only decoding is timed.
    std::vector<std::uint8_t> png = platform::EncodePng(Screenshot());
    for (auto _ : state) benchmark::DoNotOptimize(platform::DecodePng(png));
}
BENCHMARK(BM_DecodePng)->Unit(benchmark::kMillisecond);

}  // namespace
