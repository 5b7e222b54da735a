#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "sdk/cloudsave/CloudSaveDatabase.h"

namespace engine {
class Task;
}

namespace sdk {

/// What the phone's game service hands an app to prove who its player is, passed on to the cloud
/// save service unchanged.
struct IdentityProof {
    std::string signature;
    std::string teamPlayerId;
    std::string publicKeyUrl;
    std::string salt;
    /// Milliseconds since 1970, when the proof was made.
    std::uint64_t timestamp = 0;
};

struct SignInOptions {
    /// Whether an identity the service has not seen becomes a new player, or fails to sign in.
    bool createAccount = true;
};

/// The cloud save SDK: a key-value store of texts per player, with anonymous sign-in and sign-in
/// by the game service's identity. The desktop has no such service: this stand-in keeps the
/// players' data in `CloudSaveDatabase`, in a folder that installs may share, and gives a device
/// that signs in anonymously a player id kept in the device's store, so it is the same player on
/// every start. It never reaches the network: an identity's proof is not checked against its key.
///
/// Every call answers once, on the main thread, `kAnswerFrames` frames later, and does its work
/// then, so calls land in the order they were made. Offline, every call fails; a call before the
/// start has answered, or one that needs a player before sign-in, fails too.
class CloudSaveService : public engine::Component {
public:
    static constexpr int kAnswerFrames = 3;
    /// The device store's key of the anonymous player's id.
    static constexpr const char* kPlayerIdKey = "CloudSave.PlayerId";
    /// Keys are 1 to this many letters, digits, '_' and '-'.
    static constexpr std::size_t kLongestKey = 255;

    using ResultCallback = std::function<void(bool success)>;
    /// The entries found, by key; empty on failure.
    using EntriesCallback = std::function<void(bool success, const std::map<std::string, std::string>& entries)>;

    CloudSaveService(std::filesystem::path folder, bool offline);

    void Initialize(ResultCallback onInitialized);
    [[nodiscard]] bool IsInitialized() const { return initialized_; }
    void SignInAnonymously(ResultCallback onSignedIn);
    void SignInWithIdentity(IdentityProof proof, SignInOptions options, ResultCallback onSignedIn);
    [[nodiscard]] bool IsSignedIn() const { return !playerId_.empty(); }
    /// The signed-in player's id; empty before sign-in.
    [[nodiscard]] const std::string& PlayerId() const { return playerId_; }
    /// Stores every entry in one go: all or none.
    void Save(std::map<std::string, std::string> entries, ResultCallback onSaved);
    void Load(std::set<std::string> keys, EntriesCallback onLoaded);
    void DeleteAll(ResultCallback onDeleted);

    [[nodiscard]] static bool IsKey(std::string_view key);

private:
    /// Runs `work` after `kAnswerFrames` frames.
    void Answer(std::function<void()> work);
    engine::Task Co_Answer(std::function<void()> work);
    /// Whether a call may reach the players' data now.
    [[nodiscard]] bool CanReachPlayer() const;
    [[nodiscard]] std::string AnonymousPlayerId() const;
    [[nodiscard]] bool SignInAs(const IdentityProof& proof, SignInOptions options);

    CloudSaveDatabase database_;
    bool offline_;
    bool initialized_ = false;
    std::string playerId_;
};

}  // namespace sdk
