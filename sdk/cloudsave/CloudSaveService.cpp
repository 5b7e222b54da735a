/*
 * Answers every cloud save call a few frames after it is made: a public method wraps its work in a
 * lambda, `Answer` starts a task that waits, and checks and database access happen when the lambda
 * runs. State builds up in order: `Initialize` sets `initialized_`, a sign-in sets `playerId_`,
 * and `Save`, `Load` and `DeleteAll` then pass `CanReachPlayer`. A failed sign-in leaves
 * `playerId_` as it was, so an earlier player stays signed in.
 */
#include "sdk/cloudsave/CloudSaveService.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <random>

#include "engine/Services.h"
#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/tasks/Task.h"

namespace sdk {

namespace {

/// Ids name players in a folder that installs share, so they come from the system's entropy,
/// not from the game's seeded dice.
std::string NewPlayerId() {
    std::random_device entropy;
    std::string id;
    // Each draw becomes eight hex digits padded with zeros (1 gives "00000001"), so an id is
    // always 32 characters long.
    for (int i = 0; i < 4; ++i) {
        char digits[9];
        std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(entropy()));
        id += digits;
    }
    return id;
}

bool IsKeyCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'; }

// Passes the verdict through, so it can sit in a chain of conditions and still log. Callers put it
// after `CanReachPlayer`, so an offline or signed-out call fails without this warning.
bool KeysAllowed(bool allKeys) {
    if (!allKeys) {
        engine::Log::Warning("Cloud save service: a key is empty, longer than {0} or holds other than letters, digits, '_' and '-'; the call fails",
                             CloudSaveService::kLongestKey);
    }
    return allKeys;
}

}  // namespace

CloudSaveService::CloudSaveService(std::filesystem::path folder, bool offline) : database_(std::move(folder)), offline_(offline) {}

// The empty check is needed because `all_of` holds for an empty text. A key of 255 characters
// passes, one of 256 does not.
bool CloudSaveService::IsKey(std::string_view key) { return !key.empty() && key.size() <= kLongestKey && std::ranges::all_of(key, IsKeyCharacter); }

void CloudSaveService::Answer(std::function<void()> work) { StartTask(Co_Answer(std::move(work))); }

// Takes `work` by value: the coroutine keeps its own copy across the waits, when the caller's
// function is already gone.
engine::Task CloudSaveService::Co_Answer(std::function<void()> work) {
    for (int frame = 0; frame < kAnswerFrames; ++frame) co_await engine::NextFrame();
    work();
}

bool CloudSaveService::CanReachPlayer() const { return !offline_ && initialized_ && IsSignedIn(); }

void CloudSaveService::Initialize(ResultCallback onInitialized) {
    Answer([this, onInitialized] {
        initialized_ = !offline_;
        if (onInitialized) onInitialized(initialized_);
    });
}

std::string CloudSaveService::AnonymousPlayerId() const {
    engine::KeyValueStore& store = engine::GetStore();
    std::string id = store.GetString(kPlayerIdKey);
    if (!id.empty()) return id;
    // Reached only when the device has no id yet. The new one is stored and flushed before it is
    // returned, so no data is saved under an id the device was not given.
    id = NewPlayerId();
    store.SetString(kPlayerIdKey, id);
    store.Flush();
    return id;
}

void CloudSaveService::SignInAnonymously(ResultCallback onSignedIn) {
    Answer([this, onSignedIn] {
        const bool signedIn = !offline_ && initialized_;
        if (signedIn) playerId_ = AnonymousPlayerId();
        if (onSignedIn) onSignedIn(signedIn);
    });
}

bool CloudSaveService::SignInAs(const IdentityProof& proof, SignInOptions options) {
    // The real service checks the signature with the key behind the address; the stand-in only
    // asks that a whole proof was given, and never fetches the key.
    if (proof.signature.empty() || proof.teamPlayerId.empty() || proof.publicKeyUrl.empty() || proof.salt.empty()) {
        engine::Log::Warning("Cloud save service: the identity proof lacks its signature, player, key address or salt; sign-in fails");
        return false;
    }
    // No value means the database failed; an empty text means the identity has no player yet,
    // which alone may lead to a new one.
    const std::optional<std::string> known = database_.PlayerOf(proof.teamPlayerId);
    if (!known) return false;
    std::string player = *known;
    if (player.empty()) {
        if (!options.createAccount) return false;
        player = NewPlayerId();
        // The link must be stored before the player is taken on. Otherwise saves would go under an
        // id that the identity's next sign-in could not find.
        if (!database_.Link(proof.teamPlayerId, player)) return false;
    }
    playerId_ = std::move(player);
    return true;
}

void CloudSaveService::SignInWithIdentity(IdentityProof proof, SignInOptions options, ResultCallback onSignedIn) {
    Answer([this, proof = std::move(proof), options, onSignedIn] {
        const bool signedIn = !offline_ && initialized_ && SignInAs(proof, options);
        if (onSignedIn) onSignedIn(signedIn);
    });
}

void CloudSaveService::Save(std::map<std::string, std::string> entries, ResultCallback onSaved) {
    Answer([this, entries = std::move(entries), onSaved] {
        // One bad key fails the whole call before the database is touched: with keys "a" and "b
        // c", neither is stored.
        const bool saved = CanReachPlayer() && KeysAllowed(std::ranges::all_of(entries, [](const auto& entry) { return IsKey(entry.first); })) &&
                           database_.Save(playerId_, entries);
        if (onSaved) onSaved(saved);
    });
}

void CloudSaveService::Load(std::set<std::string> keys, EntriesCallback onLoaded) {
    Answer([this, keys = std::move(keys), onLoaded] {
        std::optional<std::map<std::string, std::string>> found;
        if (CanReachPlayer() && KeysAllowed(std::ranges::all_of(keys, [](const std::string& key) { return IsKey(key); }))) {
            found = database_.Load(playerId_, keys);
        }
        // Success with an empty map means that none of the keys were found; a failure also passes
        // an empty map, so only the flag tells them apart.
        if (onLoaded) onLoaded(found.has_value(), found.value_or(std::map<std::string, std::string>()));
    });
}

void CloudSaveService::DeleteAll(ResultCallback onDeleted) {
    Answer([this, onDeleted] {
        // `playerId_` is kept, so the player stays signed in and can save again.
        const bool deleted = CanReachPlayer() && database_.DeleteAll(playerId_);
        if (onDeleted) onDeleted(deleted);
    });
}

}  // namespace sdk
