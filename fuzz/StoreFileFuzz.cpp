// The store file as the disk may hand it back: any bytes in store.db. Opening it must not crash;
// what it reads must be one integer or one text per key; and a flush that succeeds must be read
// back by the next open, beside everything the first open read.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/KeyValueStore.h"
#include "fuzz/FuzzCheck.h"
#include "gameplay/GameManager.h"
#include "tests/common/TemporaryFolder.h"

namespace {

using orchard::testing::Require;

constexpr std::string_view kWrittenKey = "FuzzWritten";
constexpr std::string_view kWrittenText = "written by the fuzz target";

// Every key the game reads.
constexpr std::string_view kGameKeys[] = {orchard::GameManager::kGameDataKey};

struct Read {
    std::optional<std::int32_t> number;
    std::optional<std::string> text;

    friend bool operator==(const Read&, const Read&) = default;
};

// What the store holds under `key`, asked through every reader: the default of a getter shows
// only when the key holds nothing of its kind.
Read ReadKey(const engine::KeyValueStore& store, std::string_view key) {
    Read read;
    if (store.GetInt(key, 1) == store.GetInt(key, 2)) read.number = store.GetInt(key);
    if (store.GetString(key, "a") == store.GetString(key, "b")) read.text = store.GetString(key);
    Require(!(read.number && read.text), "a key holds an integer or a text, not both");
    Require(store.HasKey(key) == (read.number || read.text), "HasKey says whether a key holds an integer or a text");
    return read;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    orchard::testing::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const orchard::testing::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "store.db";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    Read firstRead[std::size(kGameKeys)];
    bool flushed = false;
    {
        engine::KeyValueStore store(file);
        for (std::size_t i = 0; i < std::size(kGameKeys); ++i) firstRead[i] = ReadKey(store, kGameKeys[i]);
        // The file may hold the written key already, as anything.
        (void)ReadKey(store, kWrittenKey);
        store.SetString(kWrittenKey, kWrittenText);
        Require(store.GetString(kWrittenKey) == kWrittenText, "a written key reads back before the flush");
        // False when the store keeps keys in memory only, or the disk refused the write.
        flushed = store.Flush();
    }
    if (!flushed) return 0;
    const engine::KeyValueStore reopened(file);
    Require(ReadKey(reopened, kWrittenKey) == Read{std::nullopt, std::string(kWrittenText)}, "the next open reads the flushed key");
    for (std::size_t i = 0; i < std::size(kGameKeys); ++i) {
        Require(ReadKey(reopened, kGameKeys[i]) == firstRead[i], "a flush keeps every key the first open read");
    }
    return 0;
}
